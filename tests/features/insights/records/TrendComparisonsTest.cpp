/*
 * Checks the decoding and encoding of trend windows, each comparing a date range with another one.
 * window() writes one window as JSON with replaceable points and merchants, and reply() joins
 * windows into the text that decode takes. The tests cover which parts are required, which may
 * stay absent through a round trip, and how equality treats order and null values.
 */
#include "backend/records/RecordCodec.h"
#include "features/insights/records/TrendComparisons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fenlark::insights {
namespace {

using records::decode;
using records::encode;

const std::string kTrendTotals = R"({"income":100,"spend":80,"netIncome":20,"transactionCount":12})";

// Both arguments are raw JSON, so a test can pass a value of the wrong kind. The merchants text
// carries its own leading comma and key; passing an empty text therefore removes the member and
// still leaves valid JSON.
std::string window(const std::string &key, const std::string &points = R"([{"label":"Mar 1"}])",
                   const std::string &merchants = R"(,"merchants":[{"name":"Cafe","current":12,"comparison":8,"currentCount":3,"comparisonCount":2}])")
{
    return R"({"key":")" + key + R"(","bucketSize":"day","range":{"startDate":"2025-03-01","endDate":"2025-03-31",)"
           R"("comparisonStartDate":"2025-02-01","comparisonEndDate":"2025-02-28"},"current":)"
        + kTrendTotals + R"(,"comparison":)" + kTrendTotals + R"(,"points":)" + points
        + R"(,"categories":[{"categoryId":"c1","categoryName":"Food","type":"Expense","current":50,"comparison":40,"categoryColor":null}])"
        + merchants + "}";
}

std::string reply(const std::vector<std::string> &windows)
{
    // The comma goes in only once the list has text, so one window gives no separator and an empty
    // vector gives an empty array.
    std::string list;
    for (const auto &w : windows)
        list += (list.empty() ? "" : ",") + w;
    return R"({"windows":[)" + list + "]}";
}

TEST(TrendComparisonsRecord, WindowsAreRequiredAndMayBeEmpty)
{
    // An empty list is a valid answer with nothing in it, whereas a missing or null list is a
    // failure. Callers can thus tell the two apart.
    const auto empty = decode<TrendComparisons>(R"({"windows":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->windows.empty());
    EXPECT_FALSE(decode<TrendComparisons>("{}"));
    EXPECT_FALSE(decode<TrendComparisons>(R"({"windows":null})"));
}

TEST(TrendComparisonsRecord, APointWithOnlyItsLabelKeepsItsAmountsAbsentThroughASnapshot)
{
    const auto decoded = decode<TrendComparisons>(reply({window("mtd:prior")}));
    ASSERT_TRUE(decoded);
    const TrendWindowData &w = decoded->windows.at(0);
    EXPECT_EQ(w.current.transactionCount, 12);
    EXPECT_FALSE(w.points.at(0).spend);
    EXPECT_FALSE(w.points.at(0).comparisonLabel);
    // Absent amounts must leave no trace in the text. If they were written as 0, a point without
    // data would come back as a point with zero spending.
    EXPECT_EQ(encode(w.points.at(0)).value(), R"({"label":"Mar 1"})");
    // A null colour equals a missing one.
    TrendCategory missingColour = w.categories.at(0);
    missingColour.categoryColor.reset();
    EXPECT_EQ(missingColour, w.categories.at(0));

    // Comparing whole records after the round trip covers the fields that are not checked one by
    // one above.
    const auto again = decode<TrendComparisons>(encode(*decoded).value());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *decoded);
}

TEST(TrendComparisonsRecord, OneIncompleteWindowFailsTheWholeReply)
{
    // Two complete windows decode, so the failures below come from the one part changed in each
    // text.
    EXPECT_TRUE(decode<TrendComparisons>(reply({window("mtd:prior"), window("4w:prior")})));
    const std::vector<std::string> bad = {
        reply({window("mtd:prior"), window("4w:prior", R"([{"label":"W1"}])", "")}), // merchants missing
        reply({window("mtd:prior", R"([{"label":"W1","spend":"12"}])")}),           // a text for an amount
        reply({window("mtd:prior", R"({"label":"W1"})")}),                          // an object for a list
        reply({window("mtd:prior", R"([{"comparisonLabel":"W1"}])")}),              // a point without its label
    };
    for (const auto &json : bad)
        EXPECT_FALSE(decode<TrendComparisons>(json)) << json;
}

TEST(TrendComparisonsRecord, WindowOrderCountsAndUnknownKeysAreDropped)
{
    // The same two windows in another order make a different record, so a change of order alone
    // counts as a change of data.
    const auto ab = decode<TrendComparisons>(reply({window("a"), window("b")}));
    const auto ba = decode<TrendComparisons>(reply({window("b"), window("a")}));
    ASSERT_TRUE(ab && ba);
    EXPECT_NE(*ab, *ba);

    // Position 1 is just behind the opening brace, and the inserted text ends in a comma, so the
    // object starts with the unknown member followed by "key" and stays valid JSON.
    std::string extra = window("a");
    extra.insert(1, R"("unknown":{"deep":[1]},)");
    const auto decoded = decode<TrendComparisons>(reply({extra}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(encode(*decoded).value().find("unknown"), std::string::npos);
}

} // namespace
} // namespace fenlark::insights
