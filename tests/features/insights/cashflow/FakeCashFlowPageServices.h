#pragma once

#include "features/insights/cashflow/page/CashFlowPageServices.h"

#include <QStringList>

namespace fenlark::insights::testing {

// The cash-flow page's services with a connection, recurring series and category names the test
// sets, and the links the page opened written down.
class FakeCashFlowPageServices : public CashFlowPageServices
{
public:
    records::BackendConnectionState::Kind connectionState() const override { return state; }
    const std::optional<std::vector<records::RecurringSeriesItem>> &recurringSeries() const override { return series; }
    QStringList expenseCategoryNames() const override { return expenseNames; }
    void openLink(const QString &path) override { links.push_back(path); }
    void openRecurring() override { ++recurringOpened; }

    records::BackendConnectionState::Kind state = records::BackendConnectionState::Kind::Connected;
    std::optional<std::vector<records::RecurringSeriesItem>> series;
    QStringList expenseNames;
    QStringList links;
    int recurringOpened = 0;
};

} // namespace fenlark::insights::testing
