#pragma once

#include "backend/records/BudgetCategory.h"
#include "navigation/AuthenticatedSection.h"

#include <vector>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::insights {

// The world as the analytics page uses it: the facade (its calls for the page's feed, its
// categories, its connection), the navigator (a link's request for the trends, the sections it
// opens) and the side panel. One adapter implements it over the shell; tests fake it. Main
// thread only; the adapter tells the page model when any of it changed.
class AnalyticsPageServices
{
public:
    virtual ~AnalyticsPageServices() = default;

    // None: the feed arms nothing.
    virtual backend::BackendCalls *calls() const = 0;
    virtual bool isConnected() const = 0;
    virtual const std::vector<records::BudgetCategory> &categories() const = 0;

    // A link asked for the trends tab; letting that request go.
    virtual bool isTrendsRequested() const = 0;
    virtual void clearTrendsRequest() = 0;

    // The category's side panel.
    virtual void presentCategory(const records::BudgetCategory &category) = 0;
    virtual void openSection(navigation::AuthenticatedSection section) = 0;
    // The investments section on its overview, not on an account a link asked for before.
    virtual void openInvestments() = 0;
};

} // namespace fenlark::insights
