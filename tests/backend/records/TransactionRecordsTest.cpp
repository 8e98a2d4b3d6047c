/*
 * Checks transaction rows in three respects: the title they show, the sentence explaining their
 * categorization, and the sharing of repeated values between rows of one decoded list. The first
 * two are tables of inputs and expected texts run against records built directly. The sharing
 * tests decode JSON lists and look at both identity, through sharesWith(), and ordinary equality.
 * They also check that sharing hides no decoding fault and lets no edit spread to another row.
 */
#include "TransactionSamples.h"

#include "backend/records/BudgetTransaction.h"
#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

using namespace fenlark::records;
using namespace fenlark::records::testing;

namespace {

// One row of the title table: the two stored names and the title expected when the description is
// "CORNER 123".
struct TitleCase
{
    std::optional<std::string> displayName;
    std::optional<std::string> displayNameOverride;
    std::string expected;
};

TEST(BudgetTransactionTest, ResolvedTitlePrefersANonBlankDisplayNameAsStored)
{
    // Blankness only decides whether displayName is used; a name that is used keeps its outer
    // spaces, as the first row shows. displayNameOverride has no say in the result: with
    // displayName unset, the last row gets the description and not "Override".
    const TitleCase cases[] = {
        {"  Corner Market ", {}, "  Corner Market "},
        {"Corner Market", "Override", "Corner Market"},
        {"   ", {}, "CORNER 123"},
        {"", {}, "CORNER 123"},
        {" \n\t\r", {}, "CORNER 123"},
        {"\u00A0\u3000\u2028", {}, "CORNER 123"}, // Unicode spaces and line separators count as blank
        {"\u200B", {}, "\u200B"},                 // a zero-width space is not white space
        {{}, "Override", "CORNER 123"},
    };
    for (const auto &c : cases) {
        BudgetTransaction t;
        t.description = "CORNER 123";
        t.displayName = c.displayName;
        t.displayNameOverride = c.displayNameOverride;
        EXPECT_EQ(t.resolvedTitle(), c.expected) << c.displayName.value_or("<none>");
    }
}

// One row of the explanation table. An expected value of std::nullopt means that the decision has
// no sentence to show.
struct ExplanationCase
{
    std::int64_t version;
    const char *source;
    const char *resolution;
    std::optional<std::string> expected;
};

TEST(TransactionCategorizationDecisionTest, ExplanationFollowsSourceAndResolution)
{
    // Only version 1 is explained, so versions 0 and 2 give nothing even with a known source. For
    // explicit_rule and household_history, the exact resolution "automatic" gives "Categorized",
    // and other values, such as "Automatic" or an empty one, give "Suggested". A starter decision
    // reads "Suggested" even when automatic, and bank_confident reads "Categorized" even when
    // suggested. Sources are case-sensitive, and an unknown one gives nothing.
    const ExplanationCase cases[] = {
        {1, "explicit_rule", "automatic", "Categorized by your rule"},
        {1, "explicit_rule", "suggested", "Suggested by your rule"},
        {1, "explicit_rule", "Automatic", "Suggested by your rule"},
        {1, "household_history", "automatic", "Categorized from your past choices"},
        {1, "household_history", "", "Suggested from your past choices"},
        {1, "starter", "automatic", "Suggested from the payment description"},
        {1, "starter", "other", "Suggested from the payment description"},
        {1, "bank", "automatic", "Suggested from transaction details"},
        {1, "bank_confident", "suggested", "Categorized from your bank's details"},
        {1, "Explicit_Rule", "automatic", std::nullopt},
        {1, "magic", "automatic", std::nullopt},
        {2, "explicit_rule", "automatic", std::nullopt},
        {0, "bank", "automatic", std::nullopt},
    };
    for (const auto &c : cases) {
        const TransactionCategorizationDecision decision{c.version, c.source, c.resolution};
        EXPECT_EQ(decision.explanationText(), c.expected) << c.version << " " << c.source << " " << c.resolution;
    }
}

// Rows that repeat a value hold one copy of it; the copy behaves as a value of each row's own.
TEST(BudgetTransactionTest, RowsShareTheValuesTheyRepeat)
{
    const std::string rent = categoryJson().with({{"_id", R"("cat_rent")"}, {"name", R"("Rent")"}});
    // The rows are laid out so that each check below has its pair: the second keeps the first
    // one's category, the third has its own category and date, and the second and third carry the
    // same tag.
    const auto rows = decode<std::vector<BudgetTransaction>>(jsonArray({
        transactionJson(),
        transactionJson().with({{"_id", R"("txn_2")"}, {"tags", jsonArray({R"({"_id":"t1","name":"Trip","color":"#FF0000"})"})}}),
        transactionJson().with({{"_id", R"("txn_3")"}, {"category", rent}, {"date", R"("2024-03-06")"},
                                {"tags", jsonArray({R"({"_id":"t1","name":"Trip","color":"#FF0000"})"})}}),
    }));
    // The streamed message is evaluated only when the check fails, so error() is not called on a
    // successful result.
    ASSERT_TRUE(rows.has_value()) << rows.error().message();
    const BudgetTransaction &first = (*rows)[0];
    const BudgetTransaction &second = (*rows)[1];
    const BudgetTransaction &third = (*rows)[2];
    EXPECT_TRUE(first.account.sharesWith(third.account));
    EXPECT_TRUE(first.category.sharesWith(second.category));
    EXPECT_TRUE(first.type.sharesWith(third.type));
    EXPECT_TRUE(first.accountId.sharesWith(third.accountId));
    EXPECT_TRUE(first.month.sharesWith(third.month));
    EXPECT_TRUE(second.tags.at(0).sharesWith(third.tags.at(0)));
    EXPECT_FALSE(first.category.sharesWith(third.category));
    EXPECT_FALSE(first.date.sharesWith(third.date));
    EXPECT_EQ(third.category->name, "Rent");
    EXPECT_EQ(third.date, "2024-03-06");

    // Equal values compare equal whether or not they share a copy.
    BudgetTransaction copy = first;
    // Building a new BudgetCategory from the value gives the copy its own instance with equal
    // contents, which the next checks need in order to tell equality from sharing.
    copy.category = BudgetCategory(*first.category);
    copy.type = std::string("Expense");
    EXPECT_FALSE(copy.category.sharesWith(first.category));
    EXPECT_EQ(copy, first);

    // A change of one row's value never reaches the rows that shared it.
    copy.category.edit().name = "Food";
    EXPECT_EQ(copy.category->name, "Food");
    EXPECT_EQ(first.category->name, "Groceries");
    EXPECT_EQ(second.category->name, "Groceries");
    EXPECT_NE(copy, first);
}

// A shared value is decoded as strictly as any other: a fault in it fails the row, with its path.
TEST(BudgetTransactionTest, ASharedValueIsDecodedStrictly)
{
    // The first row holds a complete account and the second lacks last4. Having just read a valid
    // account must not let the incomplete one through, and the path points at the second row.
    const auto row = decode<std::vector<BudgetTransaction>>(jsonArray({
        transactionJson(),
        transactionJson().with({{"account", accountJson().with({{"last4", std::nullopt}})}}),
    }));
    ASSERT_FALSE(row.has_value());
    EXPECT_EQ(row.error().reason, DecodeReason::MissingKey);
    EXPECT_EQ(row.error().path, "[1].account.last4");
    // The edit puts a bare number where text is expected. The row is decoded on its own here, so
    // the path has no index in front.
    const auto type = decode<BudgetTransaction>(transactionJson().with({{"type", "7"}}).text());
    ASSERT_FALSE(type.has_value());
    EXPECT_EQ(type.error().reason, DecodeReason::WrongKind);
    EXPECT_EQ(type.error().path, "type");
}

} // namespace
