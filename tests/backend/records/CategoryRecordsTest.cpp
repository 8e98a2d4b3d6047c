/*
 * Checks how categories and category groups decode, how they are told apart as income or expense,
 * and how groups are offered and sorted. The decoding tests vary a complete JSON sample key by
 * key, while the rule tests set just the fields a rule reads on default-built records. Comparisons
 * differ in strictness: a category's income test is exact, whereas a group's kind and its name
 * order ignore case.
 */
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/RecordCodec.h"

#include "RecordJson.h"
#include "RoundTrip.h"
#include "TransactionSamples.h"

#include <gtest/gtest.h>

using namespace fenlark::records;
using namespace fenlark::records::testing;

namespace {

// Has no isSystem key, which must decode to no value rather than to false.
const RecordJson groupJson({{"_id", R"("grp_1")"}, {"name", R"("Living")"}, {"type", R"("Expense")"}, {"sortOrder", "3"},
                            {"isDefault", "true"}, {"isActive", "true"}});

TEST(BudgetCategoryTest, OnlyTheFourRequiredKeysAreNeeded)
{
    const auto category = decode<BudgetCategory>(categoryJson().text());
    ASSERT_TRUE(category.has_value());
    // The six empty braces are the optional fields. The encoding below leaves them out instead of
    // writing null.
    EXPECT_EQ(*category, (BudgetCategory{"cat_groceries", "Groceries", "Expense", true, {}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(encode(*category), R"({"_id":"cat_groceries","name":"Groceries","type":"Expense","isActive":true})");

    const std::string list = jsonArray({categoryJson(), categoryJson().with({{"isActive", std::nullopt}})});
    EXPECT_TRUE(decodeFailsAt<std::vector<BudgetCategory>>(list, DecodeReason::MissingKey, "[1].isActive"));
}

TEST(BudgetCategoryTest, RoundTripKeepsEveryFieldAndTheUnknownType)
{
    // The type is neither Income nor Expense. It must survive as text, and every optional field is
    // set so that a dropped one would break the equality.
    const BudgetCategory full{"c", "Side hustle", "Business", false, true, false, "g", "parent", "#A1B2C3", "💼"};
    EXPECT_EQ(roundTripped(full), full);
    EXPECT_FALSE(full.isIncome()); // listed with the expense categories

    BudgetCategory noColor = full;
    noColor.color.reset();
    EXPECT_EQ(encode(noColor)->find("\"color\""), std::string::npos);
    EXPECT_EQ(roundTripped(noColor), noColor);
    EXPECT_NE(noColor, full);
}

TEST(BudgetCategoryTest, OnlyExactlyIncomeIsIncome)
{
    // The trailing space and the lower-case form must both fail, so the type is compared as it
    // stands, without trimming or folding.
    for (const auto &[type, income] : std::vector<std::pair<std::string, bool>>{
             {"Income", true}, {"income", false}, {"Expense", false}, {"Income ", false}, {"", false}}) {
        BudgetCategory c;
        c.type = type;
        EXPECT_EQ(c.isIncome(), income) << type;
    }
}

TEST(BudgetCategoryGroupTest, DecodingRules)
{
    const auto group = decode<BudgetCategoryGroup>(groupJson.text());
    ASSERT_TRUE(group.has_value());
    EXPECT_EQ(group->sortOrder, 3.0);
    EXPECT_EQ(group->isSystem, std::nullopt);
    EXPECT_EQ(roundTripped(*group), *group);

    EXPECT_TRUE(decodeFailsAt<BudgetCategoryGroup>(groupJson.with({{"isDefault", std::nullopt}}).text(), DecodeReason::MissingKey, "isDefault"));
    EXPECT_TRUE(decodeFailsAt<BudgetCategoryGroup>(groupJson.with({{"sortOrder", std::nullopt}}).text(), DecodeReason::MissingKey, "sortOrder"));
    // A number in quotes is not converted; it fails as the wrong kind, unlike an absent key.
    EXPECT_TRUE(decodeFailsAt<BudgetCategoryGroup>(groupJson.with({{"sortOrder", R"("3")"}}).text(), DecodeReason::WrongKind, "sortOrder"));
}

struct OfferCase
{
    std::string type;
    bool isActive;
    std::optional<bool> isSystem;
    const char *kind;
    bool offered;
};

TEST(BudgetCategoryGroupTest, OfferedForActiveNonSystemGroupsOfTheKindIgnoringCase)
{
    // A missing isSystem counts like false. "Incomes" shows that the whole type has to match and
    // not only its beginning.
    const OfferCase cases[] = {
        {"income", true, {}, "Income", true},
        {"INCOME", true, false, "Income", true},
        {"Expense", true, {}, "Expense", true},
        {"Expense", true, {}, "Income", false},
        {"Income", true, true, "Income", false},
        {"Income", false, {}, "Income", false},
        {"Incomes", true, {}, "Income", false},
    };
    for (const auto &c : cases) {
        BudgetCategoryGroup g;
        g.type = c.type;
        g.isActive = c.isActive;
        g.isSystem = c.isSystem;
        EXPECT_EQ(g.isOfferedFor(c.kind), c.offered) << c.type << " for " << c.kind;
    }
}

TEST(BudgetCategoryGroupTest, SortedBySortOrderThenNameIgnoringCase)
{
    const auto group = [](std::string name, double sortOrder) {
        BudgetCategoryGroup g;
        // The id copies the name before the next line moves it away; in the other order the id
        // would read a moved-from string.
        g.id = name;
        g.name = std::move(name);
        g.sortOrder = sortOrder;
        return g;
    };
    // sortOrder decides first, so Cherry with 0.5 leads and Zeta with 2 comes last. The three
    // groups with 1 are then ordered by name. The locale is passed in, so the order does not hang
    // on the machine's settings.
    const auto sorted = BudgetCategoryGroup::sortedForDisplay(
        {group("Zeta", 2), group("banana", 1), group("Apple", 1), group("apple", 1), group("Cherry", 0.5)}, "en_US");
    std::vector<std::string> names;
    for (const auto &g : sorted)
        names.push_back(g.name);
    // "Apple" and "apple" are equal ignoring case and keep their order.
    EXPECT_EQ(names, (std::vector<std::string>{"Cherry", "Apple", "apple", "banana", "Zeta"}));

    // A plain byte comparison would put "Banana" first, because upper-case letters precede
    // lower-case ones in ASCII.
    const auto lowerFirst = BudgetCategoryGroup::sortedForDisplay({group("Banana", 1), group("apple", 1)}, "en_US");
    EXPECT_EQ(lowerFirst.front().name, "apple");
}

} // namespace
