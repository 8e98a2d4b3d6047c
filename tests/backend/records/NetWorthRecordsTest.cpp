/*
 * Checks how net worth histories and their points are read from JSON, compared, built empty and
 * summed up in a chart note. The decoding checks start from two small valid objects and edit
 * copies of them, so a case shows just the keys it changes. The other checks build histories in
 * memory from the empty value. Equality passes over some fields, so two equal histories may still
 * differ; the round trip therefore needs more than a plain comparison.
 */
#include "backend/records/NetWorthHistory.h"
#include "backend/records/RecordCodec.h"

#include "RecordJson.h"
#include "RoundTrip.h"

#include <gtest/gtest.h>

using namespace fenlark::records;
using namespace fenlark::records::testing;

namespace {

// Values are raw JSON text: a string carries its own quotes, while a number or flag is written
// bare.
const RecordJson pointJson({{"bucketKey", R"("2024-03-01")"}, {"label", R"("Mar 1")"}, {"coverage", R"("partial")"},
                            {"missingAccountNames", R"(["Brokerage"])"}});

const RecordJson historyJson({{"range", R"("3M")"}, {"asOf", R"("2024-03-15")"}, {"requestedStart", R"("2023-12-15")"},
                              {"excludedAccountNames", "[]"}, {"points", "[]"}, {"accountSeries", "[]"}});

TEST(NetWorthHistoryTest, Decoding)
{
    const auto history = decode<NetWorthHistory>(historyJson.text());
    ASSERT_TRUE(history.has_value());
    EXPECT_EQ(history->earliestEvidence, std::nullopt);
    EXPECT_EQ(history->historyPending, std::nullopt);
    // An empty list and a missing one are different here: "accountSeries" as [] decoded above, but
    // without the key the whole history fails.
    EXPECT_TRUE(decodeFailsAt<NetWorthHistory>(historyJson.with({{"accountSeries", std::nullopt}}).text(), DecodeReason::MissingKey,
                                               "accountSeries"));

    const auto point = decode<NetWorthHistoryPoint>(pointJson.text());
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->id(), "2024-03-01");
    // Tests presence, not size: a number sent as 0 would count as present and fail this line.
    EXPECT_FALSE(point->assets || point->debts || point->netWorth || point->availableNetWorth);
    EXPECT_TRUE(decodeFailsAt<NetWorthHistoryPoint>(pointJson.with({{"coverage", std::nullopt}}).text(), DecodeReason::MissingKey, "coverage"));
    EXPECT_TRUE(decodeFailsAt<NetWorthHistoryPoint>(pointJson.with({{"missingAccountNames", std::nullopt}}).text(),
                                                    DecodeReason::MissingKey, "missingAccountNames"));

    const std::string full = historyJson
                                 .with({{"earliestEvidence", R"("2023-11-15")"}, {"historyPending", "true"},
                                        {"points", "[" + pointJson.with({{"coverage", R"("mystery")"}, {"netWorth", "-12.5"}}).text() + "]"},
                                        {"accountSeries", R"([{"accountId":"acc_1","points":[{"bucketKey":"b","label":"B","balance":3}]}])"}})
                                 .text();
    const auto decoded = decode<NetWorthHistory>(full);
    ASSERT_TRUE(decoded.has_value());
    // Equality ignores historyPending and accountSeries, so the next line alone would not notice
    // their loss. The encoded texts and the separate historyPending check cover that.
    const NetWorthHistory back = roundTripped(*decoded); // also compares the encoded texts
    EXPECT_EQ(back, *decoded);
    EXPECT_EQ(back.points.front().coverage, "mystery");
    EXPECT_EQ(back.historyPending, true);
}

TEST(NetWorthHistoryTest, EqualityLeavesOutStartSeriesAndPending)
{
    NetWorthHistory a = NetWorthHistory::empty();
    a.asOf = "2024-03-15";
    // The values are positional. The four numbers in the middle would still compile if members of
    // the struct were reordered, but would land in other fields.
    a.points = {{"b1", "B1", 1, 2, -1, -1, "full", {}}, {"b2", "B2", {}, {}, {}, {}, "partial", {"Brokerage"}}};
    a.excludedAccountNames = {"Brokerage"};

    NetWorthHistory b = a;
    b.requestedStart = "2023-01-01";
    b.historyPending = true;
    b.accountSeries = {{"acc_1", {{"b1", "B1", 5}}}};
    EXPECT_EQ(a, b);

    NetWorthHistory swapped = a;
    std::swap(swapped.points[0], swapped.points[1]);
    EXPECT_NE(a, swapped);

    NetWorthHistory otherAsOf = a;
    otherAsOf.asOf = "2024-03-16";
    EXPECT_NE(a, otherAsOf);

    NetWorthHistory withEvidence = a;
    withEvidence.earliestEvidence = "2023-11-15";
    EXPECT_NE(a, withEvidence);

    // The second point starts with no numbers at all, so setting 0 shows that zero and absent are
    // unequal.
    NetWorthHistory otherPoint = a;
    otherPoint.points[1].availableNetWorth = 0;
    EXPECT_NE(a, otherPoint);
}

TEST(NetWorthHistoryTest, EmptyValue)
{
    const NetWorthHistory empty = NetWorthHistory::empty();
    EXPECT_EQ(empty.range, "3M");
    EXPECT_TRUE(empty.asOf.empty() && empty.requestedStart.empty());
    EXPECT_TRUE(empty.points.empty() && empty.accountSeries.empty() && empty.excludedAccountNames.empty());
    EXPECT_FALSE(empty.earliestEvidence || empty.firstCompleteBucketKey || empty.historyPending);
}

TEST(NetWorthHistoryTest, ChartNoteJoinsNamesAndAppendsDates)
{
    // The brackets prove that dates reach the note through this callback and are not pasted in as
    // raw keys.
    const auto label = [](const std::string &key) { return "<" + key + ">"; };
    struct Case
    {
        std::vector<Text> names;
        std::optional<std::string> firstComplete;
        std::optional<std::string> earliest;
        std::optional<std::string> note;
    };
    // The names decide whether there is a note: the first row has a date but no excluded name, so
    // it gives none. Each date then adds its own sentence if present, as the last row shows by
    // having only the earliest one.
    const Case cases[] = {
        {{}, "2024-03-01", {}, std::nullopt},
        {{"Brokerage"}, {}, {}, "The dashed line leaves out Brokerage until a balance is available."},
        {{"Brokerage", "House"}, {}, {}, "The dashed line leaves out Brokerage and House until a balance is available."},
        {{"A", "B", "C"}, {}, {}, "The dashed line leaves out A, B and C until a balance is available."},
        {{"A"}, "2024-03-01", "2023-11-15",
         "The dashed line leaves out A until a balance is available. Full history starts <2024-03-01>. "
         "Other accounts go back to <2023-11-15>."},
        {{"A"}, {}, "2023-11-15", "The dashed line leaves out A until a balance is available. Other accounts go back to <2023-11-15>."},
    };
    for (const auto &c : cases) {
        NetWorthHistory h = NetWorthHistory::empty();
        h.excludedAccountNames = c.names;
        h.firstCompleteBucketKey = c.firstComplete;
        h.earliestEvidence = c.earliest;
        EXPECT_EQ(h.chartNote(label), c.note);
    }
}

} // namespace
