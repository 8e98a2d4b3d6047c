/*
 * Checks the rules behind the dashboard's spending rows and savings state by calling them with
 * literal input and comparing the results. The spending tests feed summary rows, breakdown items
 * and budget lines into one call, then look at merging, order and the cut to five. The savings
 * test passes pointers that may be null, where null means not loaded yet.
 */
#include "features/dashboard/rules/DashboardRules.h"

#include <gtest/gtest.h>

namespace fenlark::dashboard {
namespace {

using namespace DashboardRules;

records::CategoryBudgetBreakdownItem item(std::string id, std::string type, double budgeted, double actual)
{
    records::CategoryBudgetBreakdownItem i;
    i.categoryId = id;
    // The B prefix sets a breakdown name apart from a summary name, so a row tells which source
    // named it.
    i.categoryName = "B" + id;
    i.categoryType = std::move(type);
    i.budgeted = budgeted;
    i.actual = actual;
    return i;
}

std::vector<std::string> idsOf(const std::vector<SpendingRow> &rows)
{
    std::vector<std::string> out;
    for (const auto &r : rows)
        out.push_back(r.categoryId);
    return out;
}

TEST(SpendingRowsRule, MergesSummaryAndBreakdown)
{
    // Spending is negative here, so the refund of 20 gives no row. Of the two food entries the
    // first counts and the -999 is ignored.
    const std::vector<DashboardSummary::CategoryRow> summary = {
        {"food", "Food", -80, std::string("#111111"), std::nullopt},
        {"gift", "Gifts", -30, std::string("#222222"), std::string("gift")},
        {"refund", "Refunds", 20, std::nullopt, std::nullopt},
        {"food", "Food again", -999, std::nullopt, std::nullopt},
    };
    auto withColor = item("food", "EXPENSE", 100, 60);
    withColor.categoryIcon = "cart";
    // The food items differ in the case of their type and are still added up: spent 60 + 20 = 80,
    // budgeted 100 + 50 = 150. The item with nothing spent gives no row.
    const std::vector<records::CategoryBudgetBreakdownItem> breakdown = {withColor, item("food", "expense", 50, 20),
                                                                         item("rent", "Expense", 1000, 1000),
                                                                         item("none", "Expense", 10, 0)};
    BudgetLines lines;
    lines.personal = {{"rent", {400, 400, 0, 0}}};
    const auto rows = spendingRows(summary, breakdown, lines);
    ASSERT_EQ(idsOf(rows), (std::vector<std::string>{"rent", "food", "gift"}));
    // The budget line's 400 replaces the 1000 budgeted in the breakdown, while the 1000 spent
    // stays.
    EXPECT_EQ(rows[0], (SpendingRow{"rent", "Brent", std::nullopt, std::nullopt, 1000, 400, true}));
    EXPECT_EQ(rows[1], (SpendingRow{"food", "Bfood", std::string("#111111"), std::string("cart"), 80, 150, true}));
    EXPECT_EQ(rows[2], (SpendingRow{"gift", "Gifts", std::string("#222222"), std::string("gift"), 30, 0, false}));
}

TEST(SpendingRowsRule, KeepsTheFiveLargestOfSixOrMore)
{
    struct Case
    {
        int categories;
        std::size_t rows;
    };
    for (const auto &c : std::vector<Case>{{5, 5}, {6, 5}, {7, 5}, {2, 2}}) {
        std::vector<records::CategoryBudgetBreakdownItem> breakdown;
        for (int i = 0; i < c.categories; ++i)
            breakdown.push_back(item("c" + std::to_string(i), "Expense", 0, 10.0 + i));
        const auto rows = spendingRows({}, breakdown, {});
        ASSERT_EQ(rows.size(), c.rows) << c.categories;
        EXPECT_EQ(rows.front().categoryId, "c" + std::to_string(c.categories - 1));
        // The smallest amounts drop out: 7 categories spend 10 to 16, five rows stay, and the last
        // holds 10 + 7 - 5 = 12.
        EXPECT_DOUBLE_EQ(rows.back().actual, 10.0 + c.categories - double(c.rows));
    }
    // Ties keep the order in which the rows were built.
    const auto tied = spendingRows({{"x", "X", -5, {}, {}}, {"y", "Y", -5, {}, {}}}, {}, {});
    EXPECT_EQ(idsOf(tied), (std::vector<std::string>{"x", "y"}));
}

TEST(SavingsStateRule, LoadingEmptyOrReady)
{
    SavingsGoal goal;
    goal.isActive = true;
    const std::vector<SavingsGoal> none, one = {goal};
    SavingsGoalSummary zero, two;
    two.totalGoals = 2;
    using K = SavingsState::Kind;
    struct Case
    {
        const char *name;
        const std::vector<SavingsGoal> *goals;
        const SavingsGoalSummary *summary;
        SavingsState expected;
    };
    // An empty list counts as loaded: with a zero summary the state is empty, but a summary that
    // counts goals makes it ready.
    const std::vector<Case> cases = {
        {"both loaded, none", &none, &zero, {K::empty, false, false}},
        {"nothing loaded", nullptr, nullptr, {K::loading, false, false}},
        {"goal without summary", &one, nullptr, {K::ready, false, true}},
        {"summary with totals only", nullptr, &two, {K::ready, true, false}},
        {"summary without totals only", nullptr, &zero, {K::loading, false, false}},
        {"empty goals, summary counts", &none, &two, {K::ready, true, true}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(savingsState(c.goals, c.summary), c.expected) << c.name;
}

} // namespace
} // namespace fenlark::dashboard
