#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/CategoryAnnualBill.h"
#include "backend/records/CategoryRecurringLoad.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::categories {

// The world as the categories page uses it: the facade's categories, groups and per-category
// maps and its connection, the side panels, the navigator's pending link, and the page's one
// write. One adapter implements it over the shell; tests fake it. Main thread only; the adapter
// tells the page model when any of it changed.
class CategoriesPageServices
{
public:
    virtual ~CategoriesPageServices() = default;

    virtual const std::vector<records::BudgetCategory> &categories() const = 0;
    virtual const std::vector<records::BudgetCategoryGroup> &categoryGroups() const = 0;
    virtual const std::map<std::string, records::CategoryRecurringLoad> &recurringLoad() const = 0;
    virtual const std::map<std::string, records::CategoryAnnualBill> &annualBills() const = 0;
    virtual bool isConnected() const = 0;
    virtual bool isOffline() const = 0;
    virtual bool isBootstrapping() const = 0;
    // The member may only look at the household.
    virtual bool isReadOnly() const = 0;

    // Any side panel is open, the window's or a page's.
    virtual bool isAnyPanelOpen() const = 0;
    // The category whose detail panel is shown, if any.
    virtual std::optional<QString> shownCategoryId() const = 0;

    // What a link asked the page to show; letting the page's link go.
    struct PendingLink
    {
        std::optional<QString> categoryId;
        std::optional<QString> filter;
    };
    virtual std::optional<PendingLink> pendingLink() const = 0;
    virtual void clearPendingLink() = 0;

    virtual void openCategory(const records::BudgetCategory &category) = 0;
    virtual void editCategory(const records::BudgetCategory &category) = 0;
    virtual void addCategory() = 0;
    // Hides the category; `done` gets no text on success, else the text to show.
    using Done = std::function<void(std::optional<QString> failure)>;
    virtual void deleteCategory(const std::string &categoryId, Done done) = 0;
};

} // namespace fenlark::categories
