/*
 * Decodes JSON text into a payload, writes it back and compares the values, which settles what may
 * be absent and what makes the whole decode fail. Valid text is put together by payload() from a
 * trend and a breakdown piece. The tests reach their cases by adding keys at its tail or by
 * replacing a stretch of its text. Those replacements look for exact text, so spacing and number
 * spelling in the pieces must stay in step with the searches.
 */
#include "backend/records/RecordCodec.h"
#include "features/insights/records/AnalyticsDashboardPayload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fenlark::insights {
namespace {

using records::decode;
using records::encode;

// The adjacent literals join into one object without any spaces. It is kept apart from the rest so
// that a test can pass in an altered copy.
const std::string kTrend = R"({"monthlyComparison":[{"month":"2025-02","monthName":"February","totalBudgeted":500,)"
                           R"("totalActual":450,"totalDifference":50}],)"
                           R"("categoryTrends":[{"categoryId":"c1","categoryName":"Food","trend":"up","percentChange":12.5,)"
                           R"("currentMonth":120.5,"previousMonth":107.1}],)"
                           R"("adherenceRate":[{"month":"2025-02","monthName":"February","onTrackCount":2,"totalCount":3,)"
                           R"("adherencePercent":66.7}]})";
// The figures agree with each other: 120.5 of 200 leaves 79.5 and uses 60.25 percent.
const std::string kBreakdown = R"([{"categoryId":"c1","categoryName":"Food","categoryType":"Expense","budgeted":200,)"
                               R"("actual":120.5,"difference":79.5,"percentUsed":60.25,"status":"under-budget"}])";

// A payload with `tail` (", ..." pieces) after the required keys, and `trend` as given.
std::string payload(const std::string &tail = "", const std::string &trend = kTrend)
{
    return R"({"selectedMonth":"2025-03","previousMonth":"2025-02","hasActivity":true,"availableMonths":["2025-02","2025-03"],)"
           R"("history":[{"month":"2025-02","monthName":"Feb","income":3000,"expenses":450,"netSpending":450,)"
           R"("cumulativeNetSpending":450}],"breakdown":)"
        + kBreakdown + R"(,"trend":)" + trend + tail + "}";
}

TEST(AnalyticsDashboardPayloadRecord, MissingAndNullOptionalsAreAbsentWhileAnEmptyBaselineIsPresent)
{
    const auto missing = decode<AnalyticsDashboardPayload>(payload());
    const auto null = decode<AnalyticsDashboardPayload>(payload(R"(,"paceBaseline":null,"historyPending":null)"));
    const auto empty = decode<AnalyticsDashboardPayload>(payload(R"(,"paceBaseline":[])"));
    // Stops the test here if a decode failed, since the lines below dereference all three results.
    ASSERT_TRUE(missing && null && empty);
    EXPECT_FALSE(missing->paceBaseline);
    EXPECT_FALSE(missing->historyPending);
    // A null and a missing key give equal values, so nothing after decoding can tell them apart.
    EXPECT_EQ(*missing, *null);
    ASSERT_TRUE(empty->paceBaseline);
    EXPECT_TRUE(empty->paceBaseline->empty());
    // An empty list is present and therefore differs from no list at all.
    EXPECT_NE(*missing, *empty);
    // Absent optionals are left out of the snapshot rather than written as null.
    EXPECT_EQ(encode(*missing).value().find("historyPending"), std::string::npos);
    EXPECT_EQ(encode(*missing).value().find("paceBaseline"), std::string::npos);
}

TEST(AnalyticsDashboardPayloadRecord, ASnapshotReadBackEqualsTheValueWritten)
{
    // Both optionals are filled so that they take part in the round trip. The unknown key is
    // accepted on reading and, as checked below, not written again.
    const auto decoded = decode<AnalyticsDashboardPayload>(
        payload(R"(,"paceBaseline":[{"month":"2025-02","spentThroughDay":210,"spentFullMonth":450}],"historyPending":false,"extra":1)"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->trend.categoryTrends.at(0).currentMonth, 120.5);
    const std::string written = encode(*decoded).value();
    EXPECT_EQ(written.find("extra"), std::string::npos);
    const auto again = decode<AnalyticsDashboardPayload>(written);
    ASSERT_TRUE(again);
    // Compares the values and not the texts, so the order of keys in the written text doesn't
    // matter.
    EXPECT_EQ(*again, *decoded);

    // Absent and false are different values of the pending flag.
    AnalyticsDashboardPayload pending = *decoded;
    // The flag was false and is now absent; equality has to see the difference.
    pending.historyPending.reset();
    EXPECT_NE(pending, *decoded);
}

TEST(AnalyticsDashboardPayloadRecord, CountsAreDecimals)
{
    // The whole number shows that a decimal field takes one, and 2.5 would lose its half if the
    // count were held as an integer.
    for (const std::string count : {"2", "2.5"}) {
        std::string trend = kTrend;
        // Replaces the key together with its digit, so the total count beside it is left as it
        // was.
        trend.replace(trend.find(R"("onTrackCount":2)"), std::string(R"("onTrackCount":2)").size(), R"("onTrackCount":)" + count);
        const auto decoded = decode<AnalyticsDashboardPayload>(payload("", trend));
        ASSERT_TRUE(decoded) << count;
        EXPECT_EQ(decoded->trend.adherenceRate.at(0).onTrackCount, std::stod(count));
    }
}

TEST(AnalyticsDashboardPayloadRecord, AMissingOrMistypedRequiredValueFailsTheWholePayload)
{
    // Takes the text by value, so each case alters its own copy. If the searched text isn't found,
    // replace() throws out_of_range, and a case can't quietly test an unaltered payload.
    const auto replaced = [](std::string text, const std::string &from, const std::string &to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Each entry departs from a valid payload in one place. The last two concern optional keys:
    // they may be absent or null, but once present with a value they must be well formed, or the
    // payload is refused like the others.
    const std::vector<std::string> bad = {
        replaced(payload(), R"(,"trend":)" + kTrend, ""),                                   // no trend
        payload("", replaced(kTrend, R"("categoryTrends")", R"("otherTrends")")),          // trend without categoryTrends
        payload("", replaced(kTrend, R"("currentMonth":120.5)", R"("currentMonth":"2025-03")")), // a month key for an amount
        replaced(payload(), R"("hasActivity":true)", R"("hasActivity":null)"),             // null for a required flag
        replaced(payload(), R"("availableMonths":["2025-02","2025-03"])", R"("availableMonths":{})"), // an object for a list
        payload(R"(,"paceBaseline":[{"month":"2025-02","spentThroughDay":1}])"),          // a baseline month lacking a key
        payload(R"(,"historyPending":"yes")"),
    };
    for (const std::string &json : bad)
        EXPECT_FALSE(decode<AnalyticsDashboardPayload>(json)) << json;
}

} // namespace
} // namespace fenlark::insights
