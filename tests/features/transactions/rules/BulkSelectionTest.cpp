/*
 * Checks the rules for acting on many transactions at once: toggling the visible rows, fitting
 * categories to the selected types, and enabling the bar's buttons. The rules get plain sets,
 * lists, counts and flags and answer with a value, so the tests share no state beyond the
 * bulkCategory builder. Categories go through assignableCategories first and are then narrowed by
 * categoriesInScope.
 */
#include "features/transactions/rules/BulkSelection.h"

#include <gtest/gtest.h>

namespace fenlark::transactions::bulk {
namespace {

records::BudgetCategory bulkCategory(const char *id, const char *type, bool active = true, bool system = false)
{
    records::BudgetCategory c;
    c.id = id;
    c.name = id;
    c.type = type;
    c.isActive = active;
    // Set just for a system category; otherwise the field keeps the value a new record starts
    // with.
    if (system)
        c.isSystem = true;
    return c;
}

TEST(BulkSelectionTest, VisibleToggleKeepsSelectionOutsideTheFeed)
{
    const IdSet selectable{"a", "b"};
    // With nothing selectable the answer is false, not vacuously true, and the toggle leaves x
    // alone.
    EXPECT_FALSE(allSelected({"x"}, {}));
    EXPECT_EQ(toggledVisible({"x"}, {}), (IdSet{"x"}));
    // A partly selected feed is completed, not cleared: b is added, and x stays although it is not
    // selectable.
    EXPECT_EQ(toggledVisible({"a", "x"}, selectable), (IdSet{"a", "b", "x"}));
    EXPECT_TRUE(allSelected({"a", "b", "x"}, selectable));
    EXPECT_EQ(toggledVisible({"a", "b", "x"}, selectable), (IdSet{"x"}));
}

TEST(BulkSelectionTest, CategoriesFitTheSelectedTypes)
{
    EXPECT_EQ(scopeForTypes({"Income"}), CategoryScope::Income);
    EXPECT_EQ(scopeForTypes({"Expense"}), CategoryScope::Expense);
    EXPECT_EQ(scopeForTypes({"Refund/Return"}), CategoryScope::Expense);
    // Both types alone give Expense, yet together they give All: mixing types widens the scope
    // even when their scopes agree.
    EXPECT_EQ(scopeForTypes({"Expense", "Refund/Return"}), CategoryScope::All);
    EXPECT_EQ(scopeForTypes({"Expense", "Income"}), CategoryScope::All);
    EXPECT_EQ(scopeForTypes({}), CategoryScope::All);

    const std::vector<records::BudgetCategory> all{bulkCategory("salary", "Income"), bulkCategory("food", "Expense"),
                                                   bulkCategory("old", "Expense", false), bulkCategory("sys", "Expense", true, true)};
    const auto assignable = assignableCategories(all);
    // Two of four remain: old is inactive and sys is a system category.
    ASSERT_EQ(assignable.size(), 2u);
    EXPECT_EQ(categoriesInScope(assignable, CategoryScope::Income).front().id, "salary");
    EXPECT_EQ(categoriesInScope(assignable, CategoryScope::Expense).front().id, "food");
    EXPECT_EQ(categoriesInScope(assignable, CategoryScope::All).size(), 2u);
}

TEST(BulkSelectionTest, BarButtonsFollowTheBusyFlagsAndTheLimit)
{
    EXPECT_TRUE(canUpdateCategory(true, false, false));
    EXPECT_FALSE(canUpdateCategory(false, false, false));
    EXPECT_FALSE(canUpdateCategory(true, true, false));
    EXPECT_FALSE(canUpdateCategory(true, false, true));
    // 100 is the last count allowed; either flag alone blocks even a single row.
    EXPECT_TRUE(canMarkTransfers(100, false, false));
    EXPECT_FALSE(canMarkTransfers(101, false, false));
    EXPECT_FALSE(canMarkTransfers(1, true, false));
    EXPECT_FALSE(canMarkTransfers(1, false, true));
    EXPECT_TRUE(isFixedCategoryType("Loan Payment"));
    EXPECT_FALSE(isFixedCategoryType("Expense"));
}

} // namespace
} // namespace fenlark::transactions::bulk
