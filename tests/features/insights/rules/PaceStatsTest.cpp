/*
 * Checks the month-end projection, the comparison with a usual month, and the median behind the
 * projection. Both calculations read the same baseline of earlier months, each holding its spend
 * up to the day reached and its full spend, and both skip months without spending.
 */
#include "features/insights/rules/PaceStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace fenlark::insights {
namespace {

using Tense = AnalyticsMonthTense;
using Basis = AnalyticsPaceBasis;

// Baseline months whose rest of the month (full less through-day) is each of `rests`.
PaceBaseline withRests(const std::vector<double> &rests)
{
    PaceBaseline months;
    for (double rest : rests)
        months.push_back({"2025-01", 100, 100 + rest});
    return months;
}

TEST(PaceStats, ProjectionByTenseAndBaseline)
{
    struct Case
    {
        const char *name;
        Tense tense;
        int throughDay;
        PaceBaseline baseline;
        double spent;
        double budget;
        AnalyticsPaceStats expected;
    };
    // One month with spending and two without: three entries, but a single usable one, too few for
    // a pattern.
    PaceBaseline zeros = withRests({200});
    zeros.push_back({"2025-02", 0, 0});
    zeros.push_back({"2025-03", 0, 0});
    // With three usable months, the projection is the amount spent plus the median rest: 250 + 200
    // = 450, even on day 5. Otherwise it is linear from day 10, 200 / 10 * 30 = 600, and before
    // that there is no projection. A budget of 0 gives a utilization of 0 instead of a division by
    // zero.
    const std::vector<Case> cases = {
        {"past", Tense::Past, 30, {}, 450, 500, {450, Basis::Actual, 0, 90, 90}},
        {"past without a budget", Tense::Past, 30, {}, 450, 0, {450, Basis::Actual, 0, 0, 0}},
        {"future", Tense::Future, 1, withRests({100, 200}), 80, 400, {0, Basis::Plan, 0, 20, 0}},
        {"day 9, no baseline", Tense::InProgress, 9, {}, 90, 300, {std::nullopt, Basis::TooEarly, 0, 30, std::nullopt}},
        {"day 10 of 30", Tense::InProgress, 10, {}, 200, 400, {600, Basis::Linear, 0, 50, 150}},
        {"pattern median", Tense::InProgress, 5, withRests({100, 300, 200}), 250, 0, {450, Basis::Pattern, 3, 0, 0}},
        {"zero months ignored", Tense::InProgress, 12, zeros, 120, 0, {300, Basis::Linear, 0, 0, 0}},
        // Nine usable months: the last six (rests 4..9 hundred) give a median of 650.
        {"last six", Tense::InProgress, 3, withRests({100, 200, 300, 400, 500, 600, 700, 800, 900}), 0, 0,
         {650, Basis::Pattern, 6, 0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AnalyticsPaceStats::make(c.tense, c.throughDay, 30, c.baseline, c.spent, c.budget), c.expected) << c.name;
}

TEST(PaceStats, UsualMonthIsTheMeanOfTheUsableMonths)
{
    // February has no full spend and is left out even when only the through-day figures are
    // compared. A past month is held against (200 + 400) / 2 = 300, a month in progress against
    // (90 + 110) / 2 = 100.
    const PaceBaseline baseline = {{"2025-01", 90, 200}, {"2025-02", 110, 0}, {"2025-03", 110, 400}};
    const auto past = AnalyticsUsualComparison::make(Tense::Past, baseline, 240);
    ASSERT_TRUE(past);
    EXPECT_EQ(*past, (AnalyticsUsualComparison{300, 2, -20}));
    const auto now = AnalyticsUsualComparison::make(Tense::InProgress, baseline, 120);
    ASSERT_TRUE(now);
    EXPECT_EQ(*now, (AnalyticsUsualComparison{100, 2, 20}));

    EXPECT_FALSE(AnalyticsUsualComparison::make(Tense::Future, baseline, 120));
    EXPECT_FALSE(AnalyticsUsualComparison::make(Tense::Past, {}, 120));
    // Through-day spends of 0 make a mean of 0, which is no usual month.
    EXPECT_FALSE(AnalyticsUsualComparison::make(Tense::InProgress, {{"2025-01", 0, 100}, {"2025-02", 0, 50}}, 120));
}

TEST(PaceStats, MedianOfOddAndEvenCounts)
{
    EXPECT_EQ(medianOf({3, 1, 2}), 2);
    // The input is unsorted, and an even count takes the mean of the two middle values, 2 and 3.
    EXPECT_EQ(medianOf({4, 1, 3, 2}), 2.5);
}

} // namespace
} // namespace fenlark::insights
