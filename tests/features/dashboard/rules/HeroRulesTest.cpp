/*
 * Covers the numbers behind the dashboard's main figure: what is left, short or over for the
 * month, the percentage used, the burn-down line, the split of the amount into two pieces of text,
 * and the month record. These are plain functions of their arguments, so most tests are tables of
 * inputs and expected results. A recurring theme is telling data that has not loaded from data
 * that is zero or empty.
 */
#include "features/dashboard/rules/HeroAmountText.h"
#include "features/dashboard/rules/DashboardRules.h"
#include "features/dashboard/rules/DashMonth.h"
#include "ui/MoneyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fenlark::dashboard {
namespace {

using State = HeroFigure::State;
using records::UpcomingRecurringItem;

UpcomingRecurringItem bill(double amount, std::string due, std::string direction = "outflow")
{
    UpcomingRecurringItem item;
    // The id is built before the due date is moved into the item; afterwards the string could no
    // longer be relied on.
    item.seriesId = "s-" + due;
    item.direction = std::move(direction);
    item.amount = amount;
    item.dueDate = std::move(due);
    return item;
}

TEST(HeroFigureRule, FollowsTheTableOfCases)
{
    const std::vector<UpcomingRecurringItem> dueThisMonth = {bill(150, "2026-03-20"), bill(300, "2026-03-31")};
    const std::vector<UpcomingRecurringItem> mixed = {
        bill(100, "2026-03-31"),           // due on the last day: counts
        bill(100, "2026-04-01"),           // next month: does not
        bill(40, "2026-03-02"),            // overdue from earlier this month: counts
        bill(500, "2026-03-10", "inflow"), // not an outflow
        bill(-60, "2026-03-15"),           // a negative amount counts by its size
        bill(70, "2026-03-16", "Outflow"), // direction compared exactly
    };
    // An empty list means the bills have loaded and there are none, whereas a null pointer in the
    // cases means they have not loaded.
    const std::vector<UpcomingRecurringItem> empty;
    struct Case
    {
        const char *name;
        std::optional<double> budget, spent, net;
        const std::vector<UpcomingRecurringItem> *upcoming;
        HeroFigure expected;
    };
    // A budget of 0 means none is set and switches to the net figure, while an absent budget means
    // still loading. In the third case 1000 - 600 - 450 is 50 below zero, reported as short by a
    // positive 50. The bills that count in the mixed list are 100 + 40 + 60 = 200. A missing net
    // does no harm as long as there is a budget, as the last case shows.
    const std::vector<Case> cases = {
        {"over while upcoming not loaded", 1000, 1200, 0, nullptr, HeroFigure::ready(State::over, 200)},
        {"refunds count as nothing spent", 1000, -50, 0, &empty, HeroFigure::ready(State::safe, 1000)},
        {"bills exceed what is left", 1000, 600, 0, &dueThisMonth, HeroFigure::ready(State::short_, 50)},
        {"no budget uses net", 0, 0, 800, &mixed, HeroFigure::ready(State::safe, 800 - 200)},
        {"no budget total", std::nullopt, 100, 800, &empty, HeroFigure::loading()},
        {"no spent", 1000, std::nullopt, 800, &empty, HeroFigure::loading()},
        {"upcoming not loaded and not over", 1000, 200, 800, nullptr, HeroFigure::loading()},
        {"no budget and no net", 0, 100, std::nullopt, &empty, HeroFigure::loading()},
        {"exactly on budget is safe zero", 1000, 1000, std::nullopt, &empty, HeroFigure::ready(State::safe, 0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DashboardRules::heroFigure(c.budget, c.spent, c.net, c.upcoming, "2026-03-31"), c.expected) << c.name;
}

TEST(HeroFigureRule, PercentUsed)
{
    struct Percent
    {
        double spent, budget;
        std::int64_t expected;
    };
    // A budget of zero or less gives 0 instead of a division, negative spending also gives 0, and
    // half a percent rounds up to 1. A ratio too large for a double is capped at 10^15.
    for (const auto &c : std::vector<Percent>{{50, 0, 0}, {50, -10, 0}, {1350, 1000, 135}, {-20, 100, 0}, {0.5, 100, 1},
                                             {1e300, 1e-300, 1000000000000000}})
        EXPECT_EQ(heroPercentUsed(c.spent, c.budget), c.expected) << c.spent << " of " << c.budget;
}

TEST(HeroFigureRule, BurnDownSeriesCarriesDaysForward)
{
    const std::vector<DailySpendPoint> points = {{"2026-03-01", 10, 10, 8}, {"2026-03-03", 5, 15, 12}};
    using Series = std::vector<std::pair<int, double>>;
    // The last figure of each point, the net running total, is used when present: 8 and 12, not 10
    // and 15. Day 2 has no point and repeats day 1.
    EXPECT_EQ(burnDownSeries(points, 4, std::nullopt), (Series{{1, 8}, {2, 8}, {3, 12}, {4, 12}}));
    // The third argument replaces the value of the last day and is rounded to cents; an infinite
    // one is ignored, as the check further down shows.
    EXPECT_EQ(burnDownSeries(points, 4, 123.456), (Series{{1, 8}, {2, 8}, {3, 12}, {4, 123.46}}));
    EXPECT_EQ(burnDownSeries(points, 0, 5.0), Series{});
    EXPECT_EQ(burnDownSeries(points, 2, std::numeric_limits<double>::infinity()), (Series{{1, 8}, {2, 8}}));

    // One point without a net figure switches the whole series to the gross one; later
    // points of the same day win; unreadable days and negative values are dropped to zero.
    const std::vector<DailySpendPoint> mixed = {{"2026-03-01", 0, -5, -7}, {"2026-03-02", 0, 20, std::nullopt},
                                                {"2026-03-02", 0, 25, 3}, {"2026-03-x", 0, 99, 1}};
    // Day 2 is 25 and not 3, because one point of that day has no net figure and the whole series
    // therefore uses gross totals. The -5 of day 1 and the final -4 both become 0.
    EXPECT_EQ(burnDownSeries(mixed, 3, -4.0), (Series{{1, 0}, {2, 25}, {3, 0}}));
}

TEST(HeroAmountTextSplit, SplitsAtTheLocalesDecimalSeparator)
{
    const ui::MoneyFormatter us("en_US", "USD");
    const ui::MoneyFormatter german("de_DE", "EUR");
    EXPECT_EQ(monetaryDecimalSeparator("en_US"), ".");
    EXPECT_EQ(monetaryDecimalSeparator("de_DE"), ",");

    struct Case
    {
        const char *name;
        double value;
        std::optional<std::string> suffix;
        const ui::MoneyFormatter *formatter;
        std::string separator;
        HeroAmountText expected;
    };
    // The cut falls before the separator, so the second piece starts with it and also takes a
    // trailing currency sign and the suffix. If the separator does not occur, the whole text stays
    // in the first piece and the second is the separator followed by 00.
    const std::vector<Case> cases = {
        {"us with suffix", 1234.5, "over", &us, ".", {"$1,234", ".50 over"}},
        {"us below half a cent", 0.004, std::nullopt, &us, ".", {"$0", ".00"}},
        {"german keeps its group dots", 1234.5, "short", &german, ",", {"1.234", ",50\u00A0\u20AC short"}},
        {"no separator in the text", 12, std::nullopt, &us, "#", {"$12.00", "#00"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HeroAmountText::make(c.value, c.suffix, *c.formatter, c.separator), c.expected) << c.name;
}

TEST(DashMonthRecord, KnowsTheDaysAndTheLastDayOfItsMonth)
{
    struct Case
    {
        QDate date;
        DashMonth expected;
    };
    // The expected values are the day, the number of days, the last day, the month's name and its
    // key. February covers the leap-year rule: 2024 and 2000 have 29 days, but 1900 has 28, since
    // a century is a leap year only when divisible by 400.
    const std::vector<Case> cases = {
        {QDate(2024, 2, 10), {10, 29, "2024-02-29", "February", "2024-02"}},
        {QDate(2026, 2, 28), {28, 28, "2026-02-28", "February", "2026-02"}},
        {QDate(2000, 2, 29), {29, 29, "2000-02-29", "February", "2000-02"}},
        {QDate(1900, 2, 1), {1, 28, "1900-02-28", "February", "1900-02"}},
        {QDate(2026, 3, 31), {31, 31, "2026-03-31", "March", "2026-03"}},
        {QDate(2026, 4, 30), {30, 30, "2026-04-30", "April", "2026-04"}},
        {QDate(2025, 12, 31), {31, 31, "2025-12-31", "December", "2025-12"}},
        {QDate(2026, 9, 5), {5, 30, "2026-09-30", "September", "2026-09"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DashMonth::from(c.date), c.expected) << c.date.toString(Qt::ISODate).toStdString();
}

} // namespace
} // namespace fenlark::dashboard
