#include "features/dashboard/burndown/rules/BurnDownGeometry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fenlark::dashboard::burndown;

namespace {

std::vector<QPointF> series(std::initializer_list<double> amounts)
{
    std::vector<QPointF> points;
    int day = 1;
    for (double amount : amounts)
        points.emplace_back(day++, amount);
    return points;
}

BurnDownGeometry geometry(const std::vector<QPointF> &points, double budget, int day, int days, double width = 300)
{
    return burnDownGeometry({points, budget, day, days, width});
}

} // namespace

TEST(BurnDownGeometry, ScalesFollowTheLastPointAndTheBudget)
{
    // Under budget: T = 1.08 × budget; day 1 on the left edge, the 31st on the right edge.
    const auto points = series({10, 20, 40});
    const BurnDownGeometry g = geometry(points, 1000, 3, 31);
    EXPECT_DOUBLE_EQ(g.topValue, 1080);
    EXPECT_DOUBLE_EQ(g.last, 40);
    EXPECT_FALSE(g.overBudget);
    EXPECT_DOUBLE_EQ(g.crossX, 300);
    EXPECT_DOUBLE_EQ(g.todayX, 20);
    EXPECT_DOUBLE_EQ(g.dayDomainMax, 31);
    EXPECT_DOUBLE_EQ(burnDownX(31, 31, 300), 300);
    EXPECT_DOUBLE_EQ(burnDownY(0, g.topValue), 140);
    EXPECT_DOUBLE_EQ(burnDownY(g.topValue, g.topValue), 12);
    EXPECT_DOUBLE_EQ(g.dotY, 140 - 128 * 40 / 1080.0);

    // The last amount above every earlier one and the budget: T = 1.08 × last.
    const BurnDownGeometry over = geometry(series({100, 600, 1200}), 1000, 3, 31);
    EXPECT_DOUBLE_EQ(over.topValue, 1.08 * 1200);
    EXPECT_NEAR(over.dotY, 140 - 128 / 1.08, 1e-9);
    EXPECT_NEAR(over.dotY, 21.5, 0.05);
}

TEST(BurnDownGeometry, NoBudgetAndNothingSpent)
{
    const BurnDownGeometry g = geometry(series({0, 0, 0, 0}), 0, 4, 30);
    EXPECT_DOUBLE_EQ(g.topValue, 1.08);
    EXPECT_DOUBLE_EQ(g.dotY, 140);
    EXPECT_FALSE(g.overBudget);
    EXPECT_FALSE(g.crossingDay.has_value());
    EXPECT_FALSE(g.crossingLabelFraction.has_value());
    // No budget is never over, however much is spent.
    EXPECT_FALSE(geometry(series({5000}), 0, 1, 30).overBudget);
    // No points at all.
    const BurnDownGeometry empty = geometry({}, 500, 1, 30);
    EXPECT_DOUBLE_EQ(empty.last, 0);
    EXPECT_DOUBLE_EQ(empty.topValue, 540);
}

TEST(BurnDownGeometry, CrossingIsInterpolatedBetweenDays)
{
    // Budget 100 met a quarter of the way from day 2 (50) to day 3 (250).
    const auto points = series({0, 50, 250, 300});
    const BurnDownGeometry g = geometry(points, 100, 4, 31, 300);
    ASSERT_TRUE(g.overBudget);
    EXPECT_EQ(g.crossingDay, 3);
    EXPECT_DOUBLE_EQ(g.crossX, 10 + 0.25 * 10);

    // Flat at the crossing (a1 not above a0) cannot happen with a0 ≤ budget < a1, but a jump
    // from exactly the budget crosses at the earlier day.
    const BurnDownGeometry atBudget = geometry(series({100, 180}), 100, 2, 31, 300);
    EXPECT_DOUBLE_EQ(atBudget.crossX, 0);
    EXPECT_EQ(atBudget.crossingDay, 2);
}

TEST(BurnDownGeometry, FirstPointAlreadyOver)
{
    const auto points = series({500, 600, 700});
    const BurnDownGeometry g = geometry(points, 100, 3, 31);
    EXPECT_TRUE(g.overBudget);
    EXPECT_EQ(g.crossingDay, 1);
    EXPECT_DOUBLE_EQ(g.crossX, 0);
    // tf = 2/30 clamps to 0.1; tf − 0.3 < 0.2: no crossing label before mid-month.
    EXPECT_FALSE(g.crossingLabelFraction.has_value());

    // From the middle of the month on (tf − 0.3 ≥ 0.2) it is shown, at 0.2.
    std::vector<QPointF> longer;
    for (int d = 1; d <= 16; ++d)
        longer.emplace_back(d, 500 + d);
    const BurnDownGeometry mid = geometry(longer, 100, 16, 31);
    ASSERT_TRUE(mid.crossingLabelFraction.has_value());
    EXPECT_NEAR(*mid.crossingLabelFraction, 0.2, 1e-12);
}

TEST(BurnDownGeometry, TodayAndCrossingLabelPositions)
{
    struct Case
    {
        int day;
        int days;
        int crossingDay; // 0: never over
        double todayFraction;
        std::optional<double> crossingFraction;
        bool lastDay;
    };
    const Case cases[] = {
        {1, 31, 0, 0.1, std::nullopt, false},              // the 1st clamps to 10 %
        {31, 31, 0, 0.9, std::nullopt, true},              // the last day clamps to 90 %
        {21, 31, 11, 20.0 / 30, 10.0 / 30, false},         // crossing well left of today
        {21, 31, 19, 20.0 / 30, 20.0 / 30 - 0.3, false},   // kept 0.3 left of today's label
        {9, 31, 4, 0.8 / 3, std::nullopt, false},          // would be left of 0.2: dropped
        {1, 1, 0, 0.1, std::nullopt, true},                // a one-day month: no division by zero
    };
    for (const Case &c : cases) {
        std::vector<QPointF> points;
        for (int d = 1; d <= c.day; ++d)
            points.emplace_back(d, c.crossingDay && d >= c.crossingDay ? 200.0 : 50.0);
        const BurnDownGeometry g = geometry(points, 100, c.day, c.days);
        EXPECT_NEAR(g.todayFraction, c.todayFraction, 1e-12) << "day " << c.day;
        EXPECT_EQ(g.todayIsLastDay, c.lastDay) << "day " << c.day;
        ASSERT_EQ(g.crossingLabelFraction.has_value(), c.crossingFraction.has_value()) << "day " << c.day;
        if (c.crossingFraction) {
            EXPECT_NEAR(*g.crossingLabelFraction, *c.crossingFraction, 1e-12) << "day " << c.day;
        }
    }
    // Today the 1st: the today line and dot on the left edge.
    const BurnDownGeometry first = geometry(series({12}), 100, 1, 30);
    EXPECT_DOUBLE_EQ(first.todayX, 0);
    // The last day: on the right edge.
    EXPECT_DOUBLE_EQ(geometry(series({1, 2}), 100, 30, 30).todayX, 300);
}

TEST(BurnDownGeometry, CrossingLabelKeepsClearOfTheDayLabelsOnANarrowPlot)
{
    // Over on the 5th of a 31-day month, today the 19th (0.6 of the width): the fractions put the
    // crossing's centre at 0.2. The 1st's label is 36 across, today's 40, the crossing's 150.
    struct Case
    {
        const char *name;
        double width;
        int day;
        std::optional<double> centre; // pixels; none: left out
    };
    const Case cases[] = {
        {"wide: where the fractions put it", 900, 19, 180},
        {"side panel open: right of the 1st", 420, 19, 36 + kDayLabelGap + 75},
        {"no room before today", 300, 19, std::nullopt},
        // The last day: the end's "today · Dec 31" (90 across) bounds it instead.
        {"last day, just room", 36 + 150 + 90 + 2 * kDayLabelGap, 31, 36 + kDayLabelGap + 75},
        {"last day, no room", 36 + 150 + 90 + 2 * kDayLabelGap - 1, 31, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QPointF> points;
        for (int d = 1; d <= c.day; ++d)
            points.emplace_back(d, d >= 5 ? 200.0 : 50.0);
        BurnDownInput input{points, 100, c.day, 31, c.width};
        input.startLabelWidth = 36;
        input.todayLabelWidth = 40;
        input.endLabelWidth = 90;
        input.crossingLabelWidth = 150;
        const BurnDownGeometry g = burnDownGeometry(input);
        ASSERT_EQ(g.crossingLabelFraction.has_value(), c.centre.has_value());
        if (c.centre) {
            EXPECT_NEAR(*g.crossingLabelFraction * c.width, *c.centre, 1e-9);
        }
    }
}

TEST(BurnDownGeometry, OverBadgeSitsLeftOfTodayUnderTheDot)
{
    const auto points = series({50, 150, 250});
    const BurnDownGeometry g = geometry(points, 100, 3, 31, 300);
    EXPECT_DOUBLE_EQ(g.badgeRight, 20 - 8);
    EXPECT_DOUBLE_EQ(g.badgeTop, g.dotY + 14);
    // Near the left edge the box cannot go below zero width.
    EXPECT_DOUBLE_EQ(geometry(series({250}), 100, 1, 31, 300).badgeRight, 0);
}
