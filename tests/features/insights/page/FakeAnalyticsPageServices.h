/*
 * Answers the page's queries from a session pointer and from plain public fields that a test sets
 * beforehand, and appends the page's navigation requests to vectors the test reads afterwards. The
 * connection state and the calls come from the session at the moment of asking, so they change
 * with it.
 */
#pragma once

#include "backend/facade/BackendCalls.h"
#include "backend/facade/BackendSession.h"
#include "features/insights/page/AnalyticsPageServices.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::insights::testing {

// The analytics page's services over a facade (its calls and connection), with what the page
// asked of the navigator and the side panel written down.
class FakeAnalyticsPageServices : public AnalyticsPageServices
{
public:
    // The pointer is kept without ownership and isConnected dereferences it, so the session must
    // be non-null and outlive this object.
    explicit FakeAnalyticsPageServices(backend::BackendSession *facade)
        : facade(facade)
    {
    }

    backend::BackendCalls *calls() const override { return backend::callsOf(facade); }
    bool isConnected() const override { return facade->isConnected(); }
    const std::vector<records::BudgetCategory> &categories() const override { return cats; }
    bool isTrendsRequested() const override { return trendsRequested; }
    void clearTrendsRequest() override { trendsRequested = false; }
    void presentCategory(const records::BudgetCategory &category) override { presented.push_back(category.id.str()); }
    void openSection(navigation::AuthenticatedSection section) override { sections.push_back(section); }
    // Lands in the same list as openSection, so the record doesn't tell the two routes apart.
    void openInvestments() override { sections.push_back(navigation::AuthenticatedSection::Investments); }

    backend::BackendSession *facade;
    std::vector<records::BudgetCategory> cats;
    bool trendsRequested = false;
    std::vector<std::string> presented;
    std::vector<navigation::AuthenticatedSection> sections;
};

} // namespace fenlark::insights::testing
