// One rebuild of the categories page's model: the groups of both sections, the lines' texts, the
// hero, the pills, the two-column layout and the hidden list. Goal: 2 ms for 300 categories.
#include "../support/CannedCalls.h"

#include "features/categories/page/CategoriesPageModel.h"
#include "features/categories/page/CategoriesPageServices.h"
#include "features/categories/store/CategoriesStore.h"

#include "backend/records/RecordType.h"
#include "platform/reactive/Factories.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <map>
#include <string>

using namespace fenlark;
using namespace fenlark::categories;

namespace {

// With 12 groups this comes to 25 categories in each, since a category's group is its number
// modulo kGroups.
constexpr int kCategories = 300;
constexpr int kGroups = 12;

using bench::CannedCalls;

// Answers the page from four containers that its constructor fills, so a rebuild waits on no
// backend. The actions have empty bodies, and deleteCategory never calls its Done.
class Household : public CategoriesPageServices
{
public:
    Household()
    {
        // Names run against the ids: g0 is "Group 12", g10 is "Group 2" and g11 is "Other". Input
        // order is therefore not name order.
        for (int g = 0; g < kGroups; ++g) {
            records::BudgetCategoryGroup group;
            group.id = "g" + std::to_string(g);
            group.name = g == kGroups - 1 ? std::string("Other") : "Group " + std::to_string(kGroups - g);
            group.type = g == 0 ? "Income" : "Expense";
            group.isActive = true;
            groups.push_back(group);
        }
        for (int c = 0; c < kCategories; ++c) {
            records::BudgetCategory category;
            category.id = "c" + std::to_string(c);
            // 7919 leaves 119 modulo 300 and shares no factor with it, so the 300 names are a
            // shuffle without duplicates: c1 gets 119, c2 gets 238, c3 gets 57. A kCategories
            // divisible by 7919 would give every category the same name.
            category.name = "Category " + std::to_string((c * 7919) % kCategories);
            // The test matches the one for g0, the single Income group, so a category and its
            // group agree on type: 25 are Income and 275 Expense.
            category.type = c % kGroups == 0 ? "Income" : "Expense";
            category.isActive = true;
            category.categoryGroupId = records::Text("g" + std::to_string(c % kGroups));
            category.color = records::Text("0EA5E9");
            cats.push_back(category);
            // Sixty categories get a recurring load. The map is keyed by the category's id, and
            // the id is repeated inside the value.
            if (c % 5 == 0)
                loads[category.id.str()] = {category.id, 25.0 + c, 2};
        }
    }
    // These getters hand out references to the members, so the Household must outlive whatever
    // holds them.
    const std::vector<records::BudgetCategory> &categories() const override { return cats; }
    const std::vector<records::BudgetCategoryGroup> &categoryGroups() const override { return groups; }
    const std::map<std::string, records::CategoryRecurringLoad> &recurringLoad() const override { return loads; }
    // Stays empty: the constructor adds no annual bills.
    const std::map<std::string, records::CategoryAnnualBill> &annualBills() const override { return bills; }
    bool isConnected() const override { return true; }
    bool isOffline() const override { return false; }
    bool isBootstrapping() const override { return false; }
    bool isReadOnly() const override { return false; }
    bool isAnyPanelOpen() const override { return false; }
    std::optional<QString> shownCategoryId() const override { return std::nullopt; }
    std::optional<PendingLink> pendingLink() const override { return std::nullopt; }
    void clearPendingLink() override {}
    void openCategory(const records::BudgetCategory &) override {}
    void editCategory(const records::BudgetCategory &) override {}
    void addCategory() override {}
    void deleteCategory(const std::string &, Done) override {}

    std::vector<records::BudgetCategory> cats;
    std::vector<records::BudgetCategoryGroup> groups;
    std::map<std::string, records::CategoryRecurringLoad> loads;
    std::map<std::string, records::CategoryAnnualBill> bills;
};

// Builds two JSON arrays in one pass, returning the budget rows and overwriting `rollovers` with
// the rollover rows.
std::string monthFeeds(std::string &rollovers)
{
    std::string rows = "[";
    rollovers = "[";
    for (int c = 0; c < kCategories; ++c) {
        const std::string id = "c" + std::to_string(c);
        // % and * bind equally, left to right, so the budget is 100 + (c % 50) * 10, from 100 to
        // 590. For c = 299 it is 590, and the actual is 40 + 897 % 700 = 237.
        rows += std::string(c ? "," : "") + R"({"categoryId":")" + id + R"(","scope":"joint","budgeted":)" + std::to_string(100 + c % 50 * 10)
              + R"(,"actual":)" + std::to_string(40 + c * 3 % 700) + "}";
        // Every fourth category has a rollover, 75 in all. Testing c for the comma works only
        // because c = 0 opens this array too; a filter that skipped 0 would start the array with a
        // comma.
        if (c % 4 == 0)
            rollovers += std::string(c ? "," : "") + R"({"policyId":"p)" + id + R"(","categoryId":")" + id
                       + R"(","categoryName":"x","scope":"joint","month":"2025-03","policyEnabled":true,"isEffective":true,)"
                         R"("effectiveMonth":"2025-01","openingBalance":0,"baseBudget":100,"carryIn":12.5,"available":0,)"
                         R"("actualExpense":0,"closingBalance":0,"lookbackMonths":1,"maxLookbackMonths":12})";
    }
    rollovers += "]";
    return rows + "]";
}

void rebuild(benchmark::State &state)
{
    int argc = 1;
    char name[] = "categories_page_bench";
    char *argv[] = {name};
    static QCoreApplication app(argc, argv);
    CannedCalls calls;
    std::string rollovers;
    // This call also fills `rollovers`, so it has to come before the summary answer below takes
    // that string.
    calls.answers["analytics:getCurrentMonthBudgetBreakdown"] = monthFeeds(rollovers);
    calls.answers["budgets:getBudgetsForMonth"] = "[]";
    calls.answers["budgetRollovers:getMonthlySummary"] = rollovers;
    calls.answers["categories:getCategories"] = "[]";
    // The page points to the household and the store, and the store to the calls. Locals are
    // destroyed in reverse order, so each is declared before its user.
    Household household;
    CategoriesStore store({nullptr, nullptr, {}, &calls});
    CategoriesPageModel page({&household, &store});
    page.setShown(true);
    page.setWindowWidth(1440);
    int round = 0;
    for (auto _ : state) {
        // Alternate between two searches so each round changes what the lists show.
        page.setSearchText(++round % 2 ? QStringLiteral("category") : QStringLiteral("categor"));
        benchmark::DoNotOptimize(page.expenseSection().firstModel().rowCount());
    }
    // Read after the loop, outside the timing. It adds both columns of the expense section; income
    // rows are not in it.
    state.counters["rows"] = page.expenseSection().firstModel().rowCount() + page.expenseSection().secondModel().rowCount();
}
BENCHMARK(rebuild)->Unit(benchmark::kMicrosecond);

} // namespace
