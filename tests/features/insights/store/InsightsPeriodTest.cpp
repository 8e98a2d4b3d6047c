// The shared month of the insights pages on an injected clock: what it starts on, the months it
// refuses, when it tells its readers, and the months the picker offers.
#include "features/insights/store/InsightsPeriod.h"

#include "../../../backend/facade/FacadeHarness.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::insights {
namespace {

using backend::testing::FacadeHarness;

// Test fixture with a clock the test can move. The lambda captures this and reads now on each
// call, so assigning now later changes what the period takes for today. now is declared before
// period, so it already has its value when period is constructed.
class InsightsPeriodTest : public ::testing::Test
{
protected:
    std::chrono::system_clock::time_point now = FacadeHarness::day(2025, 6, 15);
    InsightsPeriod period{[this] { return now; }};
};

TEST_F(InsightsPeriodTest, StartsOnTodaysMonthAndRefusesOnlyTheFuture)
{
    EXPECT_EQ(period.month(), "2025-06");
    EXPECT_TRUE(period.knownMonths().isEmpty());
    QSignalSpy changed(&period, &InsightsPeriod::monthChanged);
    const struct
    {
        const char *month;
        const char *selected;
        // Running total of monthChanged since the spy was made, not a count for one row. The rows
        // share one period and must stay in this order: the last one notifies only because the row
        // before it left "1999-13" selected.
        int notified;
    } rows[] = {
        {"2025-06", "2025-06", 0}, // the selected month again
        {"2025-07", "2025-06", 0}, // after today's month
        {"2025-02", "2025-02", 1},
        {"1999-13", "1999-13", 2}, // sorts before today's: taken as it stands
        {"2025-06", "2025-06", 3},
    };
    for (const auto &r : rows) {
        period.selectMonth(QString::fromLatin1(r.month));
        EXPECT_EQ(period.month(), r.selected) << r.month;
        EXPECT_EQ(changed.count(), r.notified) << r.month;
    }
    // The same kind of future month that selectMonth refused above; only the selecting call
    // compares with today.
    period.setMonth(QStringLiteral("2026-01"));
    EXPECT_EQ(period.month(), "2026-01") << "a direct assignment refuses nothing";
}

TEST_F(InsightsPeriodTest, KnownMonthsNotifyOnlyForAnotherList)
{
    QSignalSpy known(&period, &InsightsPeriod::knownMonthsChanged);
    QSignalSpy options(&period, &InsightsPeriod::monthOptionsChanged);
    period.setKnownMonths({"2025-02", "2025-03"});
    period.setKnownMonths({"2025-02", "2025-03"});
    EXPECT_EQ(known.count(), 1);
    // The comparison is by order as well as content, so swapping two months counts as another list
    // and announces the options again too.
    period.setKnownMonths({"2025-03", "2025-02"});
    EXPECT_EQ(known.count(), 2) << "the same texts in another order";
    EXPECT_EQ(options.count(), 2);
    EXPECT_EQ(period.knownMonths(), QStringList({"2025-03", "2025-02"})) << "kept as written";
}

TEST_F(InsightsPeriodTest, MonthOptionsNewestFirst)
{
    const struct
    {
        const char *row;
        // An empty list brings the run of six months. A list with entries is only joined by
        // today's month and the selected one: in the second row July 2025 is dropped, February
        // appears once and June is added as today's.
        QStringList known;
        const char *month;
        QStringList expected;
    } rows[] = {
        {"none known: six months to today's", {}, "2025-06",
         {"2025-06", "2025-05", "2025-04", "2025-03", "2025-02", "2025-01"}},
        {"a known list: no earlier months added, the future dropped, duplicates once",
         {"2024-11", "2025-07", "2025-02", "2025-02"}, "2025-02", {"2025-06", "2025-02", "2024-11"}},
        {"the selected month always, even after today's", {}, "2025-09",
         {"2025-09", "2025-06", "2025-05", "2025-04", "2025-03", "2025-02", "2025-01"}},
        {"a selected month far back", {"2025-05"}, "2023-01", {"2025-06", "2025-05", "2023-01"}},
    };
    for (const auto &r : rows) {
        period.setKnownMonths(r.known);
        period.setMonth(QString::fromLatin1(r.month));
        EXPECT_EQ(period.monthOptions(), r.expected) << r.row;
    }
}

TEST_F(InsightsPeriodTest, ANewMonthWhileRunningJoinsTheOptionsAtOnce)
{
    period.setKnownMonths({"2025-05", "2025-06"});
    // Only the clock moves here; nothing is called on the period. July is neither known nor
    // selected, so it can reach the options only if they are worked out from the clock when asked
    // for.
    now = FacadeHarness::day(2025, 7, 1);
    EXPECT_EQ(period.month(), "2025-06") << "the selection never moves by itself";
    EXPECT_EQ(period.monthOptions(), QStringList({"2025-07", "2025-06", "2025-05"}));
    // Accepted now because the clock stands in July; with the clock in June the same text is
    // refused.
    period.selectMonth(QStringLiteral("2025-07"));
    EXPECT_EQ(period.month(), "2025-07");
}

} // namespace
} // namespace fenlark::insights
