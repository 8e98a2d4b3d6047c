// The groups of a type section: which groups and categories, search, order, and the balance of
// two columns.
#include "features/categories/rules/CategoryGroups.h"

#include "backend/calls/LocalizedNameCollator.h"

#include <gtest/gtest.h>

namespace fenlark::categories {
namespace {

using records::BudgetCategory;
using records::BudgetCategoryGroup;

BudgetCategoryGroup makeGroup(const char *id, const char *name, const char *type = "Expense", bool active = true)
{
    BudgetCategoryGroup g;
    g.id = id;
    g.name = name;
    g.type = type;
    g.isActive = active;
    return g;
}

// The category is always active and always has a group id, so in this fixture a category can be
// left out only through its group, its type or the search.
BudgetCategory makeCategory(const char *id, const char *name, const char *group, const char *type = "Expense")
{
    BudgetCategory c;
    c.id = id;
    c.name = name;
    c.type = type;
    c.isActive = true;
    c.categoryGroupId = records::Text(group);
    return c;
}

// Flattens the result to one string per group so that order, membership and scopes are compared at
// once. Names are copied as they are, so the blanks around " Other\t" must appear in the expected
// text too.
std::vector<std::string> layout(const std::vector<CategoryGroup> &groups)
{
    std::vector<std::string> out;
    for (const auto &g : groups) {
        std::string text = g.name + ":";
        for (const auto &l : g.lines)
            text += " " + l.category.name.str() + (l.scope ? "/" + *l.scope : "");
        out.push_back(text);
    }
    return out;
}

class CategoryGroupsTest : public ::testing::Test
{
protected:
    // The sources are assembled on each call from the fixture's current members, so a test may
    // change those first and then call this.
    std::vector<std::string> groupsFor(const char *type, const QString &query = {})
    {
        const CategorySources sources{groups, categories, lines, loads, bills};
        return layout(makeCategoryGroups(type, sources, query, collator));
    }

    // The names are chosen for the ordering: lower-case "food" must sort between Dining and
    // Travel, and both " Other\t" and "other" must go last despite blanks and case. The inactive
    // "Off" takes its category "Gone" with it.
    std::vector<BudgetCategoryGroup> groups{makeGroup("dining", "Dining"), makeGroup("other", " Other\t"), makeGroup("travel", "Travel"),
                                            makeGroup("food", "food"), makeGroup("other2", "other"), makeGroup("off", "Off", "Expense", false),
                                            makeGroup("pay", "Pay", "income")};
    std::vector<BudgetCategory> categories{
        makeCategory("rest", "Restaurants", "dining"), makeCategory("coffee", "Coffee", "dining"), makeCategory("bread", "Bakery", "food"),
        makeCategory("sandw", "Sandwich din", "food"),  makeCategory("misc", "Misc", "other"),     makeCategory("hidden", "Gone", "off"),
        makeCategory("salary", "Salary", "pay", "Income")};
    BudgetLines lines;
    std::map<std::string, records::CategoryRecurringLoad> loads;
    std::map<std::string, records::CategoryAnnualBill> bills;
    backend::LocalizedNameCollator collator{"en_US"};
};

TEST_F(CategoryGroupsTest, GroupsByNameWithOtherLastAndLinesByName)
{
    EXPECT_EQ(groupsFor("Expense"), (std::vector<std::string>{"Dining: Coffee Restaurants", "food: Bakery Sandwich din", "Travel:",
                                                              " Other\t: Misc", "other:"}));
    EXPECT_EQ(groupsFor("Income"), (std::vector<std::string>{"Pay: Salary"})) << "the group's type ignoring case";
}

TEST_F(CategoryGroupsTest, ASearchKeepsAGroupThatMatchesWhole)
{
    // "din" occurs in the name Dining, so that group keeps Coffee and Restaurants although neither
    // contains it. "food" does not match by name and keeps just its matching line. Travel, listed
    // while empty without a search, now disappears.
    EXPECT_EQ(groupsFor("Expense", "din"), (std::vector<std::string>{"Dining: Coffee Restaurants", "food: Sandwich din"}));
    EXPECT_EQ(groupsFor("Expense", "zzz"), (std::vector<std::string>{}));
    EXPECT_EQ(groupsFor("Expense", "caf\u00E9"), (std::vector<std::string>{})) << "accents are not folded";
}

TEST_F(CategoryGroupsTest, PersonalBudgetsGiveAJointAndAPersonalLine)
{
    // The flag alone gives each category a joint line, budget or not; a personal line is added
    // where the personal map has an entry, here for "rest". That makes the lines Coffee/joint,
    // Restaurants/joint and Restaurants/personal, hence index 2 below.
    lines.hasPersonalBudgets = true;
    lines.personal["rest"] = {10, 10, 0, 2};
    loads["rest"] = {"rest", 30, 1};
    const CategorySources sources{groups, categories, lines, loads, bills};
    const auto made = makeCategoryGroups("Expense", sources, {}, collator);
    EXPECT_EQ(layout(made).front(), "Dining: Coffee/joint Restaurants/joint Restaurants/personal");
    const CategoryLine &personal = made.front().lines[2];
    EXPECT_EQ(personal.baseBudget, 10);
    ASSERT_TRUE(personal.recurringLoad);
    EXPECT_EQ(personal.recurringLoad->monthlyCommitted, 30) << "both scope lines carry the note";
}

TEST(BalancedSplitTest, TheMostEvenSplitTheSmallerOnTies)
{
    const struct
    {
        std::vector<double> heights;
        std::size_t expected;
    } cases[] = {
        {{64, 64, 86, 75, 64}, 3}, {{200, 100}, 1}, {{100, 100}, 1}, {{75}, 1}, {{}, 0}, {{0, 0, 0}, 3}, {{10, 10, 10, 10}, 2},
    };
    // The index is the number of groups in the first column. For the five heights, 3 gives 214
    // against 139, a gap of 75, while 2 gives 128 against 225, a gap of 97. A single group goes in
    // the first column, and heights that are all 0 leave everything there.
    for (const auto &c : cases)
        EXPECT_EQ(balancedSplitIndex(c.heights), c.expected) << c.heights.size();

    CategoryLine budgeted;
    budgeted.baseBudget = 50;
    budgeted.recurringLoad = records::CategoryRecurringLoad{"c", 5, 1};
    // A line with a base budget and a recurring load is estimated at 97, an empty one at 64. A
    // group adds 42 to the sum of its lines, 203 for these two.
    EXPECT_EQ(estimatedRowHeight(budgeted), 97);
    EXPECT_EQ(estimatedRowHeight(CategoryLine{}), 64);
    EXPECT_EQ(estimatedGroupHeight({"g", "G", {budgeted, CategoryLine{}}}), 42 + 97 + 64);
}

} // namespace
} // namespace fenlark::categories
