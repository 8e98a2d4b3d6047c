/*
 * Supplies the categories page with services held in memory, plus short builders for the records
 * they return. Getters hand out the public members below, so a test sets the page's world by
 * assignment and tells the model to look again. Actions change little: they note an id or a count
 * for later checks, and a deletion also parks its callback until the test calls it.
 */
#pragma once

// The categories page's services as a test sets them, and the records its fixtures are made of.
#include "features/categories/page/CategoriesPageServices.h"

namespace fenlark::categories::testing {

using records::BudgetCategory;
using records::BudgetCategoryGroup;

inline BudgetCategory category(const char *id, const char *name, const char *group, const char *type = "Expense")
{
    // Categories are active unless a test changes the record afterwards, and the group is given by
    // id, so it must match a group that the test also lists.
    BudgetCategory c;
    c.id = id;
    c.name = name;
    c.type = type;
    c.isActive = true;
    c.categoryGroupId = records::Text(group);
    return c;
}

inline BudgetCategoryGroup group(const char *id, const char *name, const char *type)
{
    BudgetCategoryGroup g;
    g.id = id;
    g.name = name;
    g.type = type;
    g.isActive = true;
    return g;
}

// Services whose data the test sets and whose calls it records.
class FakeServices : public CategoriesPageServices
{
public:
    const std::vector<BudgetCategory> &categories() const override { return cats; }
    const std::vector<BudgetCategoryGroup> &categoryGroups() const override { return groups; }
    const std::map<std::string, records::CategoryRecurringLoad> &recurringLoad() const override { return loads; }
    const std::map<std::string, records::CategoryAnnualBill> &annualBills() const override { return bills; }
    bool isConnected() const override { return connected; }
    bool isOffline() const override { return offline; }
    // Fixed, so the bootstrapping state cannot be reached through this fake.
    bool isBootstrapping() const override { return false; }
    bool isReadOnly() const override { return readOnly; }
    bool isAnyPanelOpen() const override { return panelOpen; }
    std::optional<QString> shownCategoryId() const override { return shown; }
    std::optional<PendingLink> pendingLink() const override { return link; }
    // Really empties the member, so a test can see from link whether the page has consumed it.
    void clearPendingLink() override { link.reset(); }
    void openCategory(const BudgetCategory &c) override { opened.push_back(c.id.str()); }
    void editCategory(const BudgetCategory &c) override { edited.push_back(c.id.str()); }
    void addCategory() override { ++adds; }
    void deleteCategory(const std::string &id, Done done) override
    {
        // The category stays in cats: a test that wants it gone removes it and notifies the page.
        deleted.push_back(id);
        pendingDone = std::move(done);
    }

    std::vector<BudgetCategory> cats;
    std::vector<BudgetCategoryGroup> groups;
    std::map<std::string, records::CategoryRecurringLoad> loads;
    std::map<std::string, records::CategoryAnnualBill> bills;
    // The defaults describe a connected user who may edit, with no panel open.
    bool connected = true, offline = false, readOnly = false, panelOpen = false;
    std::optional<QString> shown;
    std::optional<PendingLink> link;
    std::vector<std::string> opened, edited, deleted;
    int adds = 0;
    // Holds the latest deletion's callback only; a second deletion replaces it. It is empty until
    // the first one, and calling an empty std::function throws.
    Done pendingDone;
};

} // namespace fenlark::categories::testing
