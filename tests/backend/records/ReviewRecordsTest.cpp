/*
 * Runs JSON texts through the codec for review items, pages, counts, rules and transfer
 * suggestions, then checks the derived helpers on the resulting records. Each JSON fixture is one
 * valid document, and a test states its own variation as edits to that base, so a failing row
 * differs from a good one only in the edited keys. Failure checks compare both the reason and the
 * exact path, which pins where the decoder stops as well as that it stops. Round-trip checks
 * encode a record, decode the text and compare the result with the start. Tests of helpers such as
 * resolvedTitle() skip JSON and set fields on a default-constructed record.
 */
#include "backend/records/RecordCodec.h"
#include "backend/records/ReviewCounts.h"
#include "backend/records/ReviewQueueItem.h"
#include "backend/records/ReviewQueuePage.h"
#include "backend/records/ReviewRule.h"
#include "backend/records/TransferSuggestion.h"

#include "RecordJson.h"
#include "RoundTrip.h"

#include <gtest/gtest.h>

using namespace fenlark::records;
using namespace fenlark::records::testing;

namespace {

// Values are raw JSON, so a string carries its own quotes inside the raw literal. This account and
// the category below are embedded in the item, rule and suggestion fixtures, so a key changed here
// changes those documents too.
const RecordJson reviewAccountJson({{"_id", R"("acc_1")"}, {"name", R"("Everyday")"}, {"type", R"("Checking")"}, {"last4", R"("4821")"}});
const RecordJson reviewCategoryJson({{"_id", R"("cat_1")"}, {"name", R"("Dining")"}, {"type", R"("Expense")"}});

// Builds a fresh item without the optional keys, such as displayName, flags and suggestedCategory;
// tests add the ones they need. The nested account and category become JSON text through
// RecordJson's conversion to std::string.
RecordJson itemJson()
{
    return RecordJson({{"_id", R"("txn_1")"}, {"accountId", R"("acc_1")"}, {"type", R"("Expense")"}, {"amount", "-18.25"},
                       {"categoryId", R"("cat_1")"}, {"description", R"("SQ *BLUE BOTTLE")"}, {"date", R"("2024-03-05")"},
                       {"month", R"("2024-03")"}, {"account", reviewAccountJson}, {"category", reviewCategoryJson}});
}

TEST(ReviewQueueItemTest, DisplayNameKeyFillsDisplayTitle)
{
    // Both keys are sent with different values to show which one is read. An unknown key such as
    // displayTitle is skipped and does not fail the decode.
    const auto item = decode<ReviewQueueItem>(itemJson().with({{"displayName", R"("Blue Bottle")"}, {"displayTitle", R"("ignored")"}}).text());
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->displayTitle, "Blue Bottle");
    EXPECT_EQ(item->flags, std::nullopt);
    // The member is displayTitle but its JSON key is displayName, so the encoder has to write the
    // key and never the member's name.
    const std::string text = encode(*item).value();
    EXPECT_NE(text.find(R"("displayName":"Blue Bottle")"), std::string::npos);
    EXPECT_EQ(text.find("displayTitle"), std::string::npos);

    // With displayName gone the field stays unset, which shows that displayTitle is not a fallback
    // key either.
    const auto plain = decode<ReviewQueueItem>(itemJson().with({{"displayTitle", R"("ignored")"}}).text());
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->displayTitle, std::nullopt);
}

// Fills the optional fields that the base item leaves out, then checks the start of the text as
// well as equality. Equality alone would not notice a change in key order.
TEST(ReviewQueueItemTest, EncodesIdAndSplitLinesFirstAndRoundTrips)
{
    ReviewQueueItem item = decode<ReviewQueueItem>(itemJson().text()).value();
    // The two lines add up to the item's amount: -10 + -8.25 = -18.25.
    item.categoryLines = std::vector<TransactionCategoryLine>{{"cat_1", -10}, {"cat_2", -8.25}};
    // The second flag has no label in flagLabel(), yet it must survive encoding and decoding
    // unchanged.
    item.flags = std::vector<Text>{"possible_duplicate", "brand_new_flag"};
    item.plaidCategory = std::vector<Text>{};
    item.suggestedCategory = ReviewCategorySummary{"cat_2", "Coffee", "Expense", "#6F4E37", "☕"};
    item.categorizationDecision = TransactionCategorizationDecision{1, "bank", "suggested"};
    item.isPending = false;
    const std::string text = encode(item).value();
    EXPECT_TRUE(text.starts_with(R"({"_id":"txn_1","categoryLines":[{"categoryId":"cat_1")")) << text;
    const ReviewQueueItem back = roundTripped(item);
    EXPECT_EQ(back, item);
    EXPECT_EQ(back.plaidCategory, std::vector<Text>{}); // empty stays distinct from absent
    EXPECT_EQ(back.flags, (std::vector<Text>{"possible_duplicate", "brand_new_flag"}));
}

TEST(ReviewQueueItemTest, NestedFailuresFailTheWholePage)
{
    // The item is placed as the only element of the page, so each path expected for an item fault
    // begins with page[0].
    const auto page = [](const std::string &item) {
        return R"({"page":[)" + item + R"(],"isDone":false,"continueCursor":"next"})";
    };
    EXPECT_TRUE(decodeFailsAt<ReviewQueuePage>(page(itemJson().with({{"account", reviewAccountJson.with({{"last4", std::nullopt}})}})),
                                               DecodeReason::MissingKey, "page[0].account.last4"));
    // suggestedCategory may be absent, as in the base item, but once it is present it must be
    // complete. Dropping its name therefore fails the page and does not just leave the suggestion
    // unset.
    EXPECT_TRUE(decodeFailsAt<ReviewQueuePage>(
        page(itemJson().with({{"suggestedCategory", reviewCategoryJson.with({{"name", std::nullopt}})}})), DecodeReason::MissingKey,
        "page[0].suggestedCategory.name"));
    EXPECT_TRUE(decodeFailsAt<ReviewQueuePage>(page(itemJson().with({{"category", std::nullopt}})), DecodeReason::MissingKey,
                                               "page[0].category"));
    // The array itself has the right kind and its element does not, so the path goes one step
    // further, to flags[0].
    EXPECT_TRUE(decodeFailsAt<ReviewQueuePage>(page(itemJson().with({{"flags", "[1]"}})), DecodeReason::WrongKind, "page[0].flags[0]"));

    // The last page still has to send continueCursor, even with nothing to continue. The check
    // after it drops the key and expects a failure.
    const auto last = decode<ReviewQueuePage>(R"({"page":[],"isDone":true,"continueCursor":""})");
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(last->isDone);
    EXPECT_TRUE(decodeFailsAt<ReviewQueuePage>(R"({"page":[],"isDone":true})", DecodeReason::MissingKey, "continueCursor"));
}

TEST(ReviewQueueItemTest, ResolvedTitle)
{
    // Columns are displayTitle, merchantName and the expected title. An empty title gives way to
    // the merchant name, which is returned trimmed: "  Blue Bottle\n" becomes "Blue Bottle". A
    // title of two spaces is not empty, so it wins and comes back untouched. A blank merchant name
    // falls through to the description.
    const std::tuple<std::optional<std::string>, std::optional<std::string>, std::string> cases[] = {
        {"", "  Blue Bottle\n", "Blue Bottle"},
        {"  ", "Blue Bottle", "  "},
        {{}, {}, "SQ *BLUE BOTTLE"},
        {{}, "   ", "SQ *BLUE BOTTLE"},
        {"Coffee", "Blue Bottle", "Coffee"},
    };
    for (const auto &[title, merchant, expected] : cases) {
        ReviewQueueItem item;
        item.description = "SQ *BLUE BOTTLE";
        item.displayTitle = title;
        item.merchantName = merchant;
        EXPECT_EQ(item.resolvedTitle(), expected);
    }
}

TEST(ReviewQueueItemTest, SoftReviewFlagsAndLabels)
{
    using Flags = std::optional<std::vector<Text>>;
    // Absent and empty flags both count as soft. One flag outside the soft set is enough to make
    // the answer false, wherever it stands in the list. Matching is case-sensitive, so
    // "Amount_outlier" is not recognised as soft.
    const std::pair<Flags, bool> cases[] = {
        {std::nullopt, true},
        {std::vector<Text>{}, true},
        {std::vector<Text>{"amount_outlier"}, true},
        {std::vector<Text>{"new_merchant_large", "amount_outlier"}, true},
        {std::vector<Text>{"possible_duplicate"}, false},
        {std::vector<Text>{"amount_outlier", "possible_duplicate"}, false},
        {std::vector<Text>{"Amount_outlier"}, false},
    };
    for (const auto &[flags, soft] : cases) {
        ReviewQueueItem item;
        item.flags = flags;
        EXPECT_EQ(item.hasOnlySoftReviewFlags(), soft);
    }
    EXPECT_EQ(ReviewQueueItem::flagLabel("possible_duplicate"), "Possible duplicate");
    EXPECT_EQ(ReviewQueueItem::flagLabel("new_merchant_large"), "Large, new merchant");
    EXPECT_EQ(ReviewQueueItem::flagLabel("amount_outlier"), "Unusual amount");
    // A flag without a label gives no value, so a caller has to handle that case itself.
    EXPECT_EQ(ReviewQueueItem::flagLabel("brand_new_flag"), std::nullopt);
}

TEST(ReviewQueueItemTest, ProposedCategory)
{
    const ReviewCategorySummary uncategorized{"cat_u", "Uncategorized", "Expense", {}, {}};
    ReviewQueueItem item;
    item.suggestedCategory = uncategorized;
    item.category = ReviewCategorySummary{"cat_1", "Dining", "Expense", {}, {}};
    EXPECT_EQ(item.proposedCategory(), uncategorized); // a suggestion wins whatever it is
    // The suggestion has to go before the loop; left in place it would win in every row and the
    // category's name would never be looked at.
    item.suggestedCategory.reset();

    // The flag says whether the item's own category is proposed. The name is compared with
    // "uncategorized" ignoring case and outer spaces and tabs. A trailing newline is not stripped,
    // so "Uncategorized\n" counts as a real category, and so does a name with an inner space.
    const std::pair<std::string, bool> names[] = {
        {" Uncategorized", false}, {"\tUNCATEGORIZED  ", false}, {"uncategorized", false},
        {"Uncategorized\n", true}, {"Dining", true},              {"Un categorized", true},
    };
    for (const auto &[name, proposed] : names) {
        item.category.name = name;
        EXPECT_EQ(item.proposedCategory().has_value(), proposed) << name;
        if (proposed) {
            // The whole category is returned, id and type included, with its name as stored.
            EXPECT_EQ(item.proposedCategory(), item.category);
        }
    }
}

TEST(ReviewCountsTest, AllFourAreRequiredNumbers)
{
    const auto counts = decode<ReviewCounts>(R"({"pending":3,"flagged":1,"transferSuggestions":2,"total":6})");
    ASSERT_TRUE(counts.has_value());
    // The initializer follows member order: total comes fourth and the two optional counts follow
    // it. In the JSON below those two keys stand before total, which makes no difference to
    // decoding.
    EXPECT_EQ(*counts, (ReviewCounts{3.0, 1.0, 2.0, 6.0, std::nullopt, std::nullopt}));
    EXPECT_EQ(roundTripped(*counts), *counts);
    // A backend that counts every lane sends the recurring and set-aside suggestions too.
    const auto every = decode<ReviewCounts>(
        R"({"pending":3,"flagged":1,"transferSuggestions":2,"recurringSuggestions":4,"setAsideSuggestions":1,"total":10})");
    ASSERT_TRUE(every.has_value());
    EXPECT_EQ(*every, (ReviewCounts{3.0, 1.0, 2.0, 10.0, 4.0, 1.0}));
    EXPECT_EQ(roundTripped(*every), *every);
    EXPECT_TRUE(decodeFailsAt<ReviewCounts>(R"({"pending":3,"flagged":1,"transferSuggestions":2})", DecodeReason::MissingKey, "total"));
}

// Copies reviewCategoryJson while the file's constants are initialized, so it must stay below that
// definition. Constants in one source file are initialized from top to bottom.
const RecordJson ruleJson({{"_id", R"("rule_1")"}, {"matchType", R"("merchant")"}, {"matchValue", R"("Blue Bottle")"},
                           {"priority", "10"}, {"source", R"("user")"}, {"hitCount", "0"}, {"createdAt", "1709251200000"},
                           {"category", reviewCategoryJson}});

TEST(ReviewRuleTest, Decoding)
{
    const auto rule = decode<ReviewRule>(ruleJson.text());
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(rule->priority, 10.0);
    EXPECT_EQ(rule->hitCount, 0.0);
    EXPECT_EQ(rule->lastAppliedAt, std::nullopt);
    // An unset optional is left out of the text altogether and is not written as null.
    EXPECT_EQ(encode(*rule)->find("lastAppliedAt"), std::string::npos);
    EXPECT_EQ(roundTripped(*rule), *rule);

    // The first rule is valid and the second sends hitCount as the string "4". Strings are not
    // converted to numbers, and the path names the faulty element by its index, [1].
    EXPECT_TRUE(decodeFailsAt<std::vector<ReviewRule>>(jsonArray({ruleJson, ruleJson.with({{"hitCount", R"("4")"}})}),
                                                       DecodeReason::WrongKind, "[1].hitCount"));
    EXPECT_TRUE(decodeFailsAt<ReviewRule>(ruleJson.with({{"category", reviewCategoryJson.with({{"type", std::nullopt}})}}).text(),
                                          DecodeReason::MissingKey, "category.type"));
    // Removes one required key at a time from an otherwise valid rule. At the top level the path
    // is just the key, so the same variable serves as edit and expectation.
    for (const char *key : {"source", "hitCount", "createdAt", "category"}) {
        EXPECT_TRUE(decodeFailsAt<ReviewRule>(ruleJson.with({{key, std::nullopt}}).text(), DecodeReason::MissingKey, key));
    }
    // matchType is kept as free text, so an unfamiliar value decodes and merely has no
    // description. A null for action or accountId does not fail the rule.
    const auto unknown = decode<ReviewRule>(ruleJson.with({{"matchType", R"("regex")"}, {"action", "null"}, {"accountId", "null"}}).text());
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->matchType, "regex");
    EXPECT_EQ(ReviewRule::matchTypeDescription("regex"), std::nullopt);
}

TEST(ReviewRuleTest, DepositEffectAndDescriptions)
{
    // Columns are action, inflowKind and the expected text. A refund action decides alone,
    // whatever inflowKind holds, and the category and transfer actions give no text. Only without
    // an action does inflowKind matter, and it is case-sensitive: "income" gives "deposits as
    // income" while "Income" gives nothing.
    const std::tuple<std::optional<std::string>, std::optional<std::string>, std::string> cases[] = {
        {{}, "income", "deposits as income"},
        {{}, "refund", "deposits as refunds"},
        {"refund", "income", "deposits only"},
        {"refund", {}, "deposits only"},
        {"category", "income", ""},
        {"transfer", {}, ""},
        {{}, {}, ""},
        {{}, "Income", ""},
    };
    for (const auto &[action, inflowKind, text] : cases) {
        ReviewRule rule;
        rule.action = action;
        rule.inflowKind = inflowKind;
        EXPECT_EQ(rule.depositEffectText(), text);
    }
    EXPECT_EQ(ReviewRule::matchTypeDescription("amount"), "Matches charges and deposits of exactly this amount, to the cent");
    EXPECT_EQ(ReviewRule::actionDescription("transfer"),
              "Money moving between your own accounts or people. It won\u2019t count as spending or income.");
    EXPECT_EQ(ReviewRule::actionDescription("Refund"), std::nullopt);
}

// The two accounts differ only in _id, which is enough here because the tests look at labels, ids
// and missing keys.
RecordJson suggestionJson()
{
    return RecordJson({{"outflowTxnId", R"("txn_out")"}, {"inflowTxnId", R"("txn_in")"}, {"amount", "250"},
                       {"outflowDate", R"("2024-03-01")"}, {"inflowDate", R"("2024-03-02")"}, {"description", R"("Card payment")"},
                       {"suggestedLabel", R"("Credit Card Payment")"}, {"fromAccount", reviewAccountJson},
                       {"toAccount", reviewAccountJson.with({{"_id", R"("acc_2")"}})}});
}

TEST(TransferSuggestionTest, DecodingIdentityAndKind)
{
    const auto list = decode<std::vector<TransferSuggestion>>(
        jsonArray({suggestionJson(), suggestionJson().with({{"inflowTxnId", R"("txn_other")"}, {"suggestedLabel", R"("Transfer")"}})}));
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    // The suggestions have the same outflow transaction but different inflow transactions and
    // labels, and their ids still match. Code that must notice such a change has to compare whole
    // suggestions, as the next check does.
    EXPECT_EQ((*list)[0].id(), (*list)[1].id());
    EXPECT_NE((*list)[0], (*list)[1]);
    EXPECT_TRUE((*list)[0].isCardPayment());
    EXPECT_FALSE((*list)[1].isCardPayment());
    EXPECT_EQ(roundTripped(*list), *list);

    TransferSuggestion lower = (*list)[0];
    // The label is matched exactly: lower case is enough to stop it counting as a card payment.
    lower.suggestedLabel = "credit card payment";
    EXPECT_FALSE(lower.isCardPayment());

    EXPECT_TRUE(decodeFailsAt<TransferSuggestion>(suggestionJson().with({{"toAccount", std::nullopt}}).text(), DecodeReason::MissingKey,
                                                  "toAccount"));
}

} // namespace
