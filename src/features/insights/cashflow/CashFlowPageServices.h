#pragma once

#include "backend/records/BackendConnectionState.h"

#include <QString>

namespace fenlark::insights {

// The world as the cash-flow page uses it: the facade's connection and the navigator's links.
// One adapter implements it over the shell; tests fake it. Main thread only; the adapter tells
// the page model when the connection changed.
class CashFlowPageServices
{
public:
    virtual ~CashFlowPageServices() = default;

    virtual records::BackendConnectionState::Kind connectionState() const = 0;
    // An in-app link path ("/categories?categoryId=c1").
    virtual void openLink(const QString &path) = 0;
    virtual void openRecurring() = 0;
};

} // namespace fenlark::insights
