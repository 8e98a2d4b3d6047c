#pragma once

#include "backend/records/BackendConnectionState.h"
#include "backend/records/RecurringSeriesItem.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fenlark::insights {

// The world as the cash-flow page uses it: the facade's connection, the household's recurring
// series and category names, and the navigator's links. One adapter implements it over the
// shell; tests fake it. Main thread only; the adapter tells the page model when any of them
// changed.
class CashFlowPageServices
{
public:
    virtual ~CashFlowPageServices() = default;

    virtual records::BackendConnectionState::Kind connectionState() const = 0;
    // None until the list first arrives; the this-month section tells likely refunds by them.
    virtual const std::optional<std::vector<records::RecurringSeriesItem>> &recurringSeries() const = 0;
    // The names of the household's expense categories, hidden ones included.
    virtual QStringList expenseCategoryNames() const = 0;
    // An in-app link path ("/categories?categoryId=c1").
    virtual void openLink(const QString &path) = 0;
    virtual void openRecurring() = 0;
};

} // namespace fenlark::insights
