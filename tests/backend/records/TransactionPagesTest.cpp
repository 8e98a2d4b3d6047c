/*
 * Covers the records that carry lists of transactions, and the summary of totals. Pages and
 * summaries are encoded as well as decoded, while the search records are decode-only, which the
 * static assertions enforce at build time. The tests put sample transactions into hand-written
 * JSON envelopes and check cursors, optional keys and the path reported for a fault inside a list.
 */
#include "backend/records/CategoryTransactionsPage.h"
#include "backend/records/RecordCodec.h"
#include "backend/records/TransactionPage.h"
#include "backend/records/TransactionSearchPage.h"
#include "backend/records/TransactionSearchResponse.h"
#include "backend/records/TransactionSummary.h"

#include "RecordJson.h"
#include "RoundTrip.h"
#include "TransactionSamples.h"

#include <gtest/gtest.h>

using namespace fenlark::records;
using namespace fenlark::records::testing;

namespace {

static_assert(EncodableValue<TransactionPage> && EncodableValue<CategoryTransactionsPage> && EncodableValue<TransactionSummary>);
// Giving one of these search types an encoder stops the build here. The vector is listed too
// because a list must not count as encodable when its element type is not.
static_assert(!EncodableValue<TransactionSearchPage> && !EncodableValue<TransactionSearchResponse> &&
              !EncodableValue<TransactionSearchMatchedCategory> && !EncodableValue<std::vector<TransactionSearchMatchedCategory>>);

TEST(TransactionPagesTest, CategoryPageHasThePageJson)
{
    // Both transactions come from the same sample and differ only in _id, so the check on the
    // second id also shows that order is kept.
    const std::string json = R"({"page":)" + jsonArray({transactionJson(), transactionJson().with({{"_id", R"("txn_2")"}})}) +
                             R"(,"isDone":true,"continueCursor":""})";
    const auto page = decode<CategoryTransactionsPage>(json);
    ASSERT_TRUE(page.has_value());
    ASSERT_EQ(page->page.size(), 2u);
    EXPECT_EQ(page->page[1].id, "txn_2");
    EXPECT_TRUE(page->isDone);
    const auto text = encode(*page);
    ASSERT_TRUE(text.has_value());
    // The nine characters compared are exactly {"page":[ and so pin page as the first key.
    EXPECT_EQ(text->substr(0, 9), R"({"page":[)");
    EXPECT_NE(text->find(R"(],"isDone":true,"continueCursor":""})"), std::string::npos);
    EXPECT_EQ(decode<CategoryTransactionsPage>(*text)->page, page->page);

    // A null in a required key is reported as NullValue, which is distinct from the MissingKey
    // given when the key is absent.
    EXPECT_TRUE(decodeFailsAt<CategoryTransactionsPage>(R"({"page":[],"isDone":true,"continueCursor":null})",
                                                        DecodeReason::NullValue, "continueCursor"));
}

const RecordJson matchedCategory({{"_id", R"("cat_1")"}, {"name", R"("Coffee")"}, {"icon", R"("☕")"}});

TEST(TransactionPagesTest, SearchPageCursorAbsentOrNullMeansNoFurtherPage)
{
    // The fragment is spliced in before the closing brace, so each pass yields a complete
    // document; the second one sends the cursor as an explicit null.
    for (const char *cursor : {"", R"(,"nextCursor":null)"}) {
        const std::string json = R"({"transactions":[],"matchedCategories":[],"scope":"last 90 days")" + std::string(cursor) + "}";
        const auto page = decode<TransactionSearchPage>(json);
        ASSERT_TRUE(page.has_value()) << json;
        EXPECT_EQ(page->nextCursor, std::nullopt);
        EXPECT_EQ(page->scope, "last 90 days");
    }
    // This document leaves scope out, so it also shows that scope is not required.
    const auto more = decode<TransactionSearchPage>(
        R"({"transactions":[)" + transactionJson().text() + R"(],"matchedCategories":[)" + matchedCategory.text() +
        R"(],"nextCursor":"older"})");
    ASSERT_TRUE(more.has_value());
    EXPECT_EQ(more->nextCursor, "older");
    EXPECT_EQ(more->matchedCategories, (std::vector<TransactionSearchMatchedCategory>{{"cat_1", "Coffee", "☕"}}));
    EXPECT_TRUE(decodeFailsAt<TransactionSearchPage>(R"({"transactions":[]})", DecodeReason::MissingKey, "matchedCategories"));
}

TEST(TransactionPagesTest, SearchResponseKeepsIdsAsSentAndFailsOnABadCategory)
{
    // The ids in categoryMatchIds are kept as plain text exactly as they arrive. The category is
    // sent without its icon, which stays unset and does not fail the response.
    const auto response = decode<TransactionSearchResponse>(
        R"({"transactions":[)" + transactionJson().text() + R"(],"categoryMatchIds":["txn_elsewhere"],"matchedCategories":[)" +
        matchedCategory.with({{"icon", std::nullopt}}).text() + "]}");
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->categoryMatchIds, std::vector<Text>{"txn_elsewhere"});
    EXPECT_EQ(response->matchedCategories.front().icon, std::nullopt);

    // The valid category in front does not save the response: one faulty element fails the whole
    // decode, and the index in the path is that of the second element.
    EXPECT_TRUE(decodeFailsAt<TransactionSearchResponse>(
        R"({"transactions":[],"categoryMatchIds":[],"matchedCategories":[)" + matchedCategory.text() + "," +
            matchedCategory.with({{"name", std::nullopt}}).text() + "]}",
        DecodeReason::MissingKey, "matchedCategories[1].name"));
    EXPECT_TRUE(decodeFailsAt<TransactionSearchResponse>(R"({"transactions":[],"categoryMatchIds":[1],"matchedCategories":[]})",
                                                         DecodeReason::WrongKind, "categoryMatchIds[0]"));
}

TEST(TransactionPagesTest, SummaryWithoutOptionalTotals)
{
    // The summary has no field for expensesByCategory. The decoder skips the key, and the encoded
    // text further down does not contain it.
    const std::string json = R"({"totalIncome":5200,"totalExpenses":3100.45,"netChange":2099.55,"transactionCount":87,)"
                             R"("expensesByCategory":[{"name":"Rent","amount":1800}]})";
    const auto first = decode<TransactionSummary>(json);
    const auto second = decode<TransactionSummary>(json);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->netExpenses, std::nullopt);
    EXPECT_EQ(first->allocatedToSavings, std::nullopt);
    EXPECT_EQ(*first, *second);
    // Compares the complete text, which fixes key order, the absence of unset totals, and number
    // form: 5200 is written without a decimal part.
    EXPECT_EQ(encode(*first), R"({"totalIncome":5200,"totalExpenses":3100.45,"netChange":2099.55,"transactionCount":87})");

    TransactionSummary withNet = *first;
    // Setting one optional total must make the records unequal, even though its value matches
    // totalExpenses; a set value never equals an unset one.
    withNet.netExpenses = 3100.45;
    EXPECT_NE(withNet, *first);
    EXPECT_EQ(roundTripped(withNet), withNet);
}

} // namespace
