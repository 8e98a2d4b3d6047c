/*
 * Builds small month payloads in memory, passes them to MonthAnalytics::make with a fixed today,
 * and compares the figures that come back with values worked out by hand. The helpers form a
 * chain: line() makes one breakdown row, monthSpenders() makes a descending series of them, and
 * payloadOf() wraps rows in a payload whose trend part stays empty until a test fills it. Tests of
 * streaks, adherence and category changes therefore set payload.trend themselves before calling
 * make. Expected values are mostly exact, so the inputs are chosen to come out without rounding
 * noise.
 */
#include "features/insights/rules/MonthAnalytics.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace fenlark::insights {
namespace {

using records::CategoryBudgetBreakdownItem;
using Tense = AnalyticsMonthTense;

// A fixed today keeps tense, day labels and pace independent of the clock. It makes 2025-03 the
// month in progress, with 15 of its 31 days reached.
const QDate kMidMarch(2025, 3, 15);

CategoryBudgetBreakdownItem line(const std::string &id, double actual, double budgeted = 0, const char *type = "expense")
{
    CategoryBudgetBreakdownItem item;
    item.categoryId = id;
    item.categoryName = "Cat " + id;
    item.categoryType = type;
    item.actual = actual;
    item.budgeted = budgeted;
    return item;
}

// The month argument sets only selectedMonth; previousMonth stays 2025-02 whatever is passed. A
// caller that changes the month has to hand the same key to make.
AnalyticsDashboardPayload payloadOf(BreakdownRows rows, const std::string &month = "2025-03")
{
    AnalyticsDashboardPayload payload;
    payload.selectedMonth = month;
    payload.previousMonth = "2025-02";
    payload.hasActivity = true;
    payload.breakdown = std::move(rows);
    return payload;
}

// Amounts fall by one per row (c0 is 100, c7 is 93), so row order is also rank order and a test
// can tell from the name which categories were folded. Keep count at 100 or below, or the last
// amounts turn into credits.
BreakdownRows monthSpenders(int count)
{
    BreakdownRows rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(line("c" + std::to_string(i), 100 - i, 200));
    return rows;
}

// Seven categories keep a slice each. From the eighth on, the first seven stay and the others
// share one aggregate slice, so twelve categories give eight slices ending in "Other (5)". Even a
// single leftover is folded, as "Other (1)".
TEST(MonthAnalytics, SlicesFoldFromTheEighthCategory)
{
    struct Case
    {
        int categories;
        std::size_t slices;
        QString lastName;
    };
    for (const Case &c : std::vector<Case>{{7, 7, "Cat c6"}, {8, 8, "Other (1)"}, {12, 8, "Other (5)"}}) {
        const auto a = MonthAnalytics::make(payloadOf(monthSpenders(c.categories)), "2025-03", kMidMarch);
        ASSERT_EQ(a.slices.size(), c.slices) << c.categories;
        EXPECT_EQ(a.slices.back().categoryName, c.lastName);
        EXPECT_EQ(a.slices.back().isAggregate, c.categories > 7);
        const double shares = std::accumulate(a.slices.begin(), a.slices.end(), 0.0, [](double s, const auto &x) { return s + x.shareOfSpend; });
        // The shares are quotients and may not add up exactly, hence the tolerance. Folding must
        // not lose any share of the total.
        EXPECT_NEAR(shares, 100, 1e-9);
    }
    const auto twelve = MonthAnalytics::make(payloadOf(monthSpenders(12)), "2025-03", kMidMarch);
    // The folded rows are c7 to c11, whose amounts add up to 455 and whose budgets add up to 1000.
    EXPECT_EQ(twelve.slices.back().amount, 93 + 92 + 91 + 90 + 89);
    EXPECT_EQ(twelve.slices.back().budgeted, 5 * 200);
    EXPECT_FALSE(twelve.slices.back().change);
}

// Unlike the slices, the stack does not fold one leftover. With a limit of 5, six categories give
// six named segments, while seven give five named ones plus a rest segment that stands for two.
TEST(MonthAnalytics, SpendStackNamesASingleLeftover)
{
    struct Case
    {
        int categories;
        std::size_t segments;
        bool rest;
    };
    for (const Case &c : std::vector<Case>{{5, 5, false}, {6, 6, false}, {7, 6, true}, {12, 6, true}}) {
        const auto stack = MonthAnalytics::makeSpendStack(monthSpenders(c.categories), 5);
        ASSERT_EQ(stack.size(), c.segments) << c.categories;
        EXPECT_EQ(stack.back().isRest, c.rest) << c.categories;
        const double shares = std::accumulate(stack.begin(), stack.end(), 0.0, [](double s, const auto &x) { return s + x.share; });
        EXPECT_NEAR(shares, 100, 1e-9);
    }
    EXPECT_EQ(MonthAnalytics::makeSpendStack(monthSpenders(7), 5).back().name, u"Everything else");
    // A category with a net credit has no width to draw, so a list holding nothing else gives an
    // empty stack.
    EXPECT_TRUE(MonthAnalytics::makeSpendStack({line("r", -40)}, 5).empty());
}

// One row per kind of amount. Net expense is 260 + 75 + 150 - 40 = 445, and gross spend leaves the
// refund out at 485. The 50 left under budget in "under" does not offset the 60 overrun in "over".
// The transfer enters no total, and "EXPENSE" shows that the type is matched without regard to
// case.
TEST(MonthAnalytics, TotalsCreditsAndExposure)
{
    const auto a = MonthAnalytics::make(payloadOf({line("over", 260, 200), line("free", 75, 0), line("under", 150, 200),
                                                   line("refund", -40, 0, "EXPENSE"), line("pay", 5000, 0, "income"),
                                                   line("move", 999, 0, "transfer")}),
                                        "2025-03", kMidMarch);
    EXPECT_EQ(a.totalExpenseActual, 445);
    EXPECT_EQ(a.grossSpend, 485);
    EXPECT_EQ(a.creditTotal, -40);
    EXPECT_EQ(a.totalExpenseBudget, 400);
    EXPECT_EQ(a.totalIncomeActual, 5000);
    EXPECT_EQ(a.overrunExposure, 60);
    EXPECT_EQ(a.unbudgetedSpend, 75);
    EXPECT_EQ(a.savingsRate, (5000.0 - 445) / 5000 * 100);
    EXPECT_EQ(a.slices.size(), 3u); // the refund has none
    EXPECT_EQ(a.spendStack.size(), 3u);

    // The rate is (income - spend) / income in percent, so 2000 earned and 2600 spent gives -30.
    // Zero income gives 0 instead of a division by zero.
    struct Rate
    {
        double income;
        double spend;
        double rate;
    };
    for (const Rate &r : std::vector<Rate>{{5000, 3500, 30}, {2000, 2600, -30}, {0, 100, 0}})
        EXPECT_EQ(MonthAnalytics::make(payloadOf({line("e", r.spend), line("i", r.income, 0, "Income")}), "2025-03", kMidMarch).savingsRate,
                  r.rate);
}

TEST(MonthAnalytics, AmountsNoLedgerHoldsCountAsNothing)
{
    // Each of these overflowed the conversion to cents and left the totals undefined.
    const auto a = MonthAnalytics::make(payloadOf({line("a", 100, 50), line("nan", std::nan(""), std::nan("")),
                                                   line("huge", 1e300, std::numeric_limits<double>::infinity()),
                                                   line("pay", -std::numeric_limits<double>::infinity(), 0, "income")}),
                                        "2025-03", kMidMarch);
    EXPECT_EQ(a.totalExpenseActual, 100);
    EXPECT_EQ(a.creditTotal, 0);
    EXPECT_EQ(a.totalExpenseBudget, 50);
    EXPECT_EQ(a.totalIncomeActual, 0);

    // Sums that pass the 64-bit range stay at its end instead of wrapping to the other sign.
    BreakdownRows large;
    // Each amount is 9e17 cents and fits in 64 bits on its own. The eleventh brings the sum to
    // 9.9e18, past the limit of about 9.22e18, so twelve rows are sure to reach it.
    for (int i = 0; i < 12; ++i)
        large.push_back(line("l" + std::to_string(i), 9e15));
    const auto held = MonthAnalytics::make(payloadOf(large), "2025-03", kMidMarch);
    EXPECT_EQ(held.totalExpenseActual, double(std::numeric_limits<long long>::max()) / 100);
}

// The streak is counted backwards from the selected month: March and February are under budget and
// January is over, which gives 2. If April were read, its overrun would end the streak at 0.
TEST(MonthAnalytics, StreakVarianceAndAdherenceStopAtTheSelectedMonth)
{
    auto payload = payloadOf({line("a", 10, 100)}, "2025-03");
    const auto month = [](const char *key, double budgeted, double actual) {
        return AnalyticsMonthlyComparison{key, key, budgeted, actual, budgeted - actual};
    };
    // Under, under, over, under, under (oldest first), then a later month.
    payload.trend.monthlyComparison = {month("2024-11", 100, 80), month("2024-12", 100, 90), month("2025-01", 100, 130),
                                       month("2025-02", 100, 90), month("2025-03", 100, 10), month("2025-04", 100, 500)};
    payload.trend.adherenceRate = {{"2024-10", "", 1, 2, 10}, {"2024-11", "", 1, 2, 50}, {"2024-12", "", 0, 0, 99},
                                   {"2025-01", "", 2, 2, 100}, {"2025-04", "", 1, 1, 0}};
    const auto a = MonthAnalytics::make(payload, "2025-03", kMidMarch);
    EXPECT_EQ(a.disciplineStreak, 2);
    EXPECT_EQ(a.recentVariance.size(), 5u);
    // October had no spending, December no categories, April lies ahead.
    EXPECT_EQ(a.adherenceMonths, 2);
    // The mean of November's 50 and January's 100, the two months left after the exclusions.
    EXPECT_EQ(a.adherenceAvg, 75);
    EXPECT_EQ(a.previousMonth, "2025-02");

    // Without a payload, make still returns a usable value: zero totals, empty lists, unset
    // optionals and one Empty insight.
    const auto none = MonthAnalytics::make(std::nullopt, "2025-03", kMidMarch);
    EXPECT_EQ(none.totalExpenseActual, 0);
    EXPECT_TRUE(none.slices.empty());
    EXPECT_TRUE(none.spendStack.empty());
    EXPECT_EQ(none.disciplineStreak, 0);
    EXPECT_EQ(none.adherenceMonths, 0);
    EXPECT_FALSE(none.previousMonth);
    EXPECT_FALSE(none.usual);
    EXPECT_EQ(none.insights.at(0).kind, AnalyticsInsightKind::Empty);
}

TEST(MonthAnalytics, DayReachedAndPace)
{
    const auto now = MonthAnalytics::make(payloadOf({line("a", 300, 400)}), "2025-03", kMidMarch);
    EXPECT_EQ(now.throughDayLabel, u"March 15");
    EXPECT_EQ(now.paceStats.basis, AnalyticsPaceBasis::Linear);
    // With no baseline months the pace is linear: 300 over 15 days is 20 a day, or 620 over 31
    // days.
    EXPECT_EQ(now.paceStats.projectedSpend, 300.0 / 15 * 31);
    const auto past = MonthAnalytics::make(payloadOf({line("a", 300, 400)}, "2025-02"), "2025-02", kMidMarch);
    EXPECT_FALSE(past.throughDayLabel);
    EXPECT_EQ(past.paceStats.basis, AnalyticsPaceBasis::Actual);
    EXPECT_EQ(asOfDayOfMonth("2025-03", kMidMarch), 15);
    EXPECT_FALSE(asOfDayOfMonth("2025-02", kMidMarch));
    // The German locale is in force from here to the end of the scope, so the English label has to
    // be checked above this line.
    const fenlark::testing::GermanLocale german;
    EXPECT_EQ(MonthAnalytics::make(payloadOf({line("a", 300, 400)}), "2025-03", kMidMarch).throughDayLabel, u"15. März");
}

TEST(MonthAnalytics, ChangesAndTheirChips)
{
    auto payload = payloadOf({line("a", 120, 100), line("b", 50, 100)});
    // Category a is listed twice, and the first entry wins: the change is 20 percent, not 99. A
    // trend holds the current amount before the previous one, while AnalyticsChange holds the
    // previous one first.
    payload.trend.categoryTrends = {{"a", "Cat a", "up", 20, 120, 100}, {"a", "Cat a", "up", 99, 1, 1}, {"b", "Cat b", "new", 100, 50, 0}};
    const auto a = MonthAnalytics::make(payload, "2025-03", kMidMarch);
    ASSERT_TRUE(a.slices.at(0).change);
    EXPECT_EQ(*a.slices[0].change, (AnalyticsChange{20, 100, 120, false}));
    ASSERT_TRUE(a.slices.at(1).change);
    EXPECT_TRUE(a.slices[1].change->isNew);

    struct Case
    {
        AnalyticsChange change;
        std::optional<AnalyticsChangeChip> chip;
    };
    const QString vs = QStringLiteral("vs February");
    // A change of 4.9 percent is too small for a chip, while 5 percent in either direction's size
    // is shown. Falls are put in parentheses without a sign, rises get a plus, and 12.5 is rounded
    // up to 13. A new category shows "New" and no percentage.
    const std::vector<Case> cases = {
        {{0, 0, 50, true}, AnalyticsChangeChip{"New", true, "No spending vs February"}},
        {{4.9, 100, 104.9, false}, std::nullopt},
        {{-5, 100, 95, false}, AnalyticsChangeChip{"(5%)", false, "(5%) vs February: $100.00 to $95.00"}},
        {{12.5, 100, 112.5, false}, AnalyticsChangeChip{"+13%", true, "+13% vs February: $100.00 to $112.50"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AnalyticsChangeChip::make(c.change, vs), c.chip) << c.change.percentChange;
    EXPECT_FALSE(AnalyticsChangeChip::make(std::nullopt, vs));
}

} // namespace
} // namespace fenlark::insights
