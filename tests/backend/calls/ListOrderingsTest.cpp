/*
 * Checks the orders of accounts, categories, category groups, transactions and account detail
 * models, and the plain text comparison. The sorting tests pass a mixed-up list, have it sorted in
 * place and compare names, ids or original positions. Names that differ only in case count as
 * equal and must stay in the order they arrived, so these sorts have to be stable.
 */
#include "CallsTestSupport.h"

#include "backend/calls/ListOrderings.h"

#include <gtest/gtest.h>

#include <chrono>

namespace fenlark::backend {
namespace {

using testing::ids;
using testing::row;
using Names = std::vector<std::string>;

struct Account
{
    std::string name;
    // Position in the unsorted list, which makes ties visible: Ally (1) has to stay ahead of ally
    // (3).
    int delivered = 0;
};

Names namesOf(const auto &items)
{
    Names names;
    for (const auto &item : items)
        names.push_back(item.name);
    return names;
}

records::BudgetCategory category(std::string type, std::string name)
{
    records::BudgetCategory value;
    // Copied before name is moved from below; the other way round the id would be taken from a
    // moved-from string.
    value.id = name;
    value.type = std::move(type);
    value.name = std::move(name);
    return value;
}

records::BudgetCategoryGroup group(std::string name, double sortOrder = 0)
{
    records::BudgetCategoryGroup value;
    value.id = name;
    value.name = std::move(name);
    value.sortOrder = sortOrder;
    return value;
}

TEST(ListOrderingsTest, AccountsByNameIgnoringCaseKeepingTies)
{
    // The same order is expected under each locale. By plain character codes Zeta would come
    // before bank, and the accented name after all the others.
    for (const char *locale : {"en_US", "en_US_POSIX", "de_DE"}) {
        SCOPED_TRACE(locale);
        std::vector<Account> accounts = {{"bank", 0}, {"Ally", 1}, {"chase", 2}, {"ally", 3}, {"\u00c9pargne", 4}, {"Zeta", 5}};
        sortByAccountsOrder(accounts, locale);
        std::vector<int> order;
        for (const Account &a : accounts)
            order.push_back(a.delivered);
        EXPECT_EQ(order, (std::vector<int>{1, 3, 0, 2, 4, 5}));
    }
    std::vector<Account> none;
    sortByAccountsOrder(none, "en_US");
    EXPECT_TRUE(none.empty());
}

// The type is compared with case, the name without: "expense" is a type of its own and sorts after
// "Income", so Aardvark comes last.
TEST(ListOrderingsTest, CategoriesByTypeThenName)
{
    std::vector<records::BudgetCategory> categories = {
        category("Income", "salary"), category("Expense", "rent"),  category("expense", "Aardvark"),
        category("Expense", "Food"),  category("Income", "Bonus"), category("Expense", "food")};
    sortByCategoriesOrder(categories, "en_US");
    EXPECT_EQ(namesOf(categories), (Names{"Food", "food", "rent", "Bonus", "salary", "Aardvark"}));
}

// Only the whole name, in whatever case, is a catch-all, so "Other spending" sorts among the
// ordinary groups. Bills comes first despite its sortOrder of 9.
TEST(ListOrderingsTest, CategoryGroupsWithCatchAllLastIgnoringSortOrder)
{
    std::vector<records::BudgetCategoryGroup> groups = {group("Other", 0), group("Bills", 9), group("other", 1),
                                                        group("Food", 3),  group("Other spending", 2), group("OTHER", 0)};
    sortByCategoryGroupsOrder(groups, "en_US");
    EXPECT_EQ(namesOf(groups), (Names{"Bills", "Food", "Other spending", "Other", "other", "OTHER"}));
    EXPECT_TRUE(isCatchAllGroupName("oTHeR"));
    EXPECT_FALSE(isCatchAllGroupName("Others"));
}

TEST(ListOrderingsTest, TransactionsNewestFirstThenByIdDescending)
{
    std::vector<records::BudgetTransaction> rows = {row("a", "2025-02-28"), row("b", "2025-03-02"), row("c", "2025-03-02"),
                                                    row("B", "2025-03-02"), row("x", "2025-01-31")};
    sortByTransactionsOrder(rows);
    // Ids compare with case, and capitals have the lower codes, so B follows b in descending
    // order.
    EXPECT_EQ(ids(rows), (Names{"c", "b", "B", "a", "x"}));
}

TEST(ListOrderingsTest, PlainTextOrderIsCaseSensitiveAndCanonical)
{
    EXPECT_TRUE(plainTextLess("Z", "a"));
    EXPECT_TRUE(plainTextLess("Expense", "Income"));
    // One accented character and a plain letter with a combining accent are the same text, so
    // neither is less than the other.
    EXPECT_FALSE(plainTextLess("caf\u00e9", "cafe\u0301"));
    EXPECT_FALSE(plainTextLess("cafe\u0301", "caf\u00e9"));
    EXPECT_TRUE(plainTextLess("2025-02-28", "2025-03-01"));
}

TEST(ListOrderingsTest, AccountDetailModelsMostRecentlyPresentedFirst)
{
    using namespace std::chrono;
    struct Model
    {
        std::string id;
        system_clock::time_point lastPresentedAt;
    };
    const auto at = [](int hour, int minute) { return system_clock::time_point(hours(hour) + minutes(minute)); };
    std::vector<Model> models = {{"ten", at(10, 0)}, {"tenPastFive", at(10, 5)}, {"nine", at(9, 0)}};
    // The time is read through the function passed in, so a model type needs no particular member.
    sortByAccountDetailRecency(models, [](const Model &m) { return m.lastPresentedAt; });
    EXPECT_EQ(models[0].id, "tenPastFive");
    EXPECT_EQ(models[1].id, "ten");
    EXPECT_EQ(models[2].id, "nine");
}

} // namespace
} // namespace fenlark::backend
