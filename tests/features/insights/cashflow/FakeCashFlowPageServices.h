#pragma once

#include "features/insights/cashflow/CashFlowPageServices.h"

#include <QStringList>

namespace fenlark::insights::testing {

// The cash-flow page's services with a connection the test sets and the links the page opened
// written down.
class FakeCashFlowPageServices : public CashFlowPageServices
{
public:
    records::BackendConnectionState::Kind connectionState() const override { return state; }
    void openLink(const QString &path) override { links.push_back(path); }
    void openRecurring() override { ++recurringOpened; }

    records::BackendConnectionState::Kind state = records::BackendConnectionState::Kind::Connected;
    QStringList links;
    int recurringOpened = 0;
};

} // namespace fenlark::insights::testing
