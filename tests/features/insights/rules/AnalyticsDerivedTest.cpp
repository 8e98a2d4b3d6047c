/*
 * Checks the figures and sentences that AnalyticsDerived works out for one selected month from
 * category rows, a spending history and a trend analysis. Most tests go through derive(), which
 * fixes the other inputs, so a case varies only the rows, the month, the trend or today's date.
 * The date matters because it decides whether the month is past, in progress or still to come, and
 * with that which watch items and fallback insights appear. Expected values are exact texts and
 * amounts, so rounding and wording are part of what is held fixed.
 */
#include "features/insights/rules/AnalyticsDerived.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fenlark::insights {
namespace {

using records::CategoryBudgetBreakdownItem;
using Tense = AnalyticsMonthTense;

const QDate kToday(2025, 3, 15); // the month in progress is 2025-03, 16 days left

// A budget of 0 stands for no budget in these tests. The type is matched without regard to case,
// as rows with "Expense" and "Income" further down show.
CategoryBudgetBreakdownItem row(const std::string &id, double actual, double budgeted = 0, const char *type = "expense")
{
    CategoryBudgetBreakdownItem item;
    item.categoryId = id;
    item.categoryName = "Cat " + id;
    item.categoryType = type;
    item.actual = actual;
    item.budgeted = budgeted;
    return item;
}

// The history is empty and a default baseline is passed, so no test using this helper reaches the
// path that derives the usual spending from history. The comparison month stays at 2025-02 even
// when that is also the selected month.
AnalyticsDerived derive(const BreakdownRows &rows, const std::string &month = "2025-03",
                        const std::optional<AnalyticsTrendAnalysis> &trend = std::nullopt, QDate today = kToday)
{
    return AnalyticsDerived::make({}, PaceBaseline{}, rows, trend, month, std::string("2025-02"), today);
}

// `count` spending categories of 10 each, all unbudgeted and below the watch threshold.
BreakdownRows spenders(int count)
{
    // Amounts rise by one, so spenders(8) runs from 10 for c0 to 17 for c7, each against a budget
    // of 5. The rows come in ascending order, which lets a test see that the breakdown sorts them
    // the other way.
    BreakdownRows rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(row("c" + std::to_string(i), 10 + i, 5));
    return rows;
}

TEST(AnalyticsDerived, SevenCategoriesAndTheRestAsOneAggregate)
{
    const auto seven = derive(spenders(7));
    EXPECT_EQ(seven.categoryBreakdown.size(), 7u);
    EXPECT_FALSE(seven.categoryBreakdown.back().isAggregate);

    // With eight rows, c7 to c1 keep their own slices and c0 alone goes into the aggregate. The
    // count in its name is the number of categories folded in, so even a single one is folded
    // rather than shown as an eighth slice.
    const auto eight = derive(spenders(8));
    ASSERT_EQ(eight.categoryBreakdown.size(), 8u);
    const AnalyticsCategorySlice &other = eight.categoryBreakdown.back();
    EXPECT_TRUE(other.isAggregate);
    EXPECT_EQ(other.categoryId, "__other__");
    EXPECT_EQ(other.categoryName, u"Other (1)");
    EXPECT_EQ(other.amount, 10); // the smallest, sorted last
    EXPECT_EQ(other.budgeted, 5);
    EXPECT_EQ(eight.categoryBreakdown.front().categoryId, "c7");
}

TEST(AnalyticsDerived, TotalsMergeAndTypes)
{
    // The budget is 200 - 10 = 190, so a negative budget lowers the sum. The slice keeps the
    // unrounded 150.004, while the share divides by 150 rather than by the total of 110: the
    // refund in b does not shrink the divisor, and the share comes to just over 100 percent.
    const auto derived = derive({row("a", 100.004, 200, "Expense"), row("a", 50, -10), row("b", -40), row("i", 3000, 0, "income")});
    EXPECT_EQ(derived.totalExpenseActual, 110); // 100.00 + 50.00 - 40.00 in cents
    EXPECT_EQ(derived.totalExpenseBudget, 190);
    ASSERT_EQ(derived.categoryBreakdown.size(), 1u); // merged, and the refund gets none
    EXPECT_DOUBLE_EQ(derived.categoryBreakdown[0].amount, 150.004);
    EXPECT_DOUBLE_EQ(derived.categoryBreakdown[0].shareOfSpend, 150.004 / 150 * 100);

    // Income alone counts as activity but adds nothing to spending. The month therefore gets a
    // steady insight rather than the one for no activity, and its title depends on whether the
    // month is still running.
    const auto incomeOnly = derive({row("i", 3000, 0, "Income")});
    EXPECT_TRUE(incomeOnly.hasActivity);
    EXPECT_EQ(incomeOnly.totalExpenseActual, 0);
    EXPECT_TRUE(incomeOnly.categoryBreakdown.empty());
    ASSERT_EQ(incomeOnly.insights.size(), 1u);
    EXPECT_EQ(incomeOnly.insights[0].title, u"Steady so far");
    EXPECT_EQ(derive({row("i", 3000, 0, "Income")}, "2025-01").insights.at(0).title, u"Steady month");
}

TEST(AnalyticsDerived, WatchItems)
{
    struct Case
    {
        const char *name;
        BreakdownRows rows;
        QDate today;
        std::vector<std::pair<QString, QString>> items; // title, note
    };
    // An overage that rounds to 0 percent reads "just over": 100.40 of 100 is 0.4 percent, 101 of
    // 100 is 1. A close budget is reported only while days remain, so March 28 leaves 3 and March
    // 31 reports nothing. An unbudgeted category starts to count at 50, and its share is 50 of
    // 150, or 33 percent. In the last case the close category has the largest amount and comes
    // first in the input, yet it ends up behind both that are over.
    const std::vector<Case> cases = {
        {"just over", {row("a", 100.40, 100)}, kToday, {{"Cat a just over", "$100.40 of $100.00"}}},
        {"one percent over", {row("a", 101, 100)}, kToday, {{"Cat a 1% over", "$101.00 of $100.00"}}},
        {"close, days left", {row("a", 95, 100)}, QDate(2025, 3, 28), {{"Cat a at 95%", "$5.00 left with 3 days to go"}}},
        {"close, one day", {row("a", 95, 100)}, QDate(2025, 3, 30), {{"Cat a at 95%", "$5.00 left with 1 day to go"}}},
        {"close, last day", {row("a", 95, 100)}, QDate(2025, 3, 31), {}},
        {"below fifty unbudgeted", {row("a", 49.99), row("b", 20, 100)}, kToday, {}},
        {"fifty unbudgeted",
         {row("a", 50), row("b", 100, 1000)},
         kToday,
         {{"Cat a has no budget", "$50.00, 33% of March spending"}}},
        {"over outranks caution by overage",
         {row("big", 900, 1000), row("x", 120, 100), row("y", 300, 200)},
         kToday,
         {{"Cat y 50% over", "$300.00 of $200.00"}, {"Cat x 20% over", "$120.00 of $100.00"}, {"Cat big at 90%", "$100.00 left with 16 days to go"}}},
    };
    for (const Case &c : cases) {
        const auto derived = derive(c.rows, "2025-03", std::nullopt, c.today);
        ASSERT_EQ(derived.watchItems.size(), c.items.size()) << c.name;
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(derived.watchItems[i].title, c.items[i].first) << c.name;
            EXPECT_EQ(derived.watchItems[i].note, c.items[i].second) << c.name;
        }
        // With a watch item there is no fallback insight.
        EXPECT_EQ(derived.insights.empty(), !c.items.empty()) << c.name;
    }

    // Seven rows qualify but five are kept. The overages run from 1 to 6, so o6 to o2 stay, while
    // o1 and the merely close category drop out.
    BreakdownRows sixOver;
    for (int i = 1; i <= 6; ++i)
        sixOver.push_back(row("o" + std::to_string(i), 100 + i, 100));
    sixOver.push_back(row("close", 95, 100));
    const auto five = derive(sixOver).watchItems;
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five.front().categoryId, "o6");
    EXPECT_EQ(five.back().categoryId, "o2");
    EXPECT_EQ(five.back().tone, AnalyticsTone::Risk);
    EXPECT_TRUE(derive({row("a", 95, 100)}, "2025-02").watchItems.empty()); // a past month has no days left
}

TEST(AnalyticsDerived, FallbackInsightByTenseAndActivity)
{
    struct Case
    {
        const char *month;
        BreakdownRows rows;
        QString title;
        QString note;
    };
    // The April row is at five times its budget and still gives the text for a month that has not
    // started, so the tense is decided before the rows count. For an empty month the tense only
    // changes the note, not the title.
    const std::vector<Case> cases = {
        {"2025-03", {}, "No activity to analyze yet", "Transactions recorded in March will appear here as they land."},
        {"2025-01", {}, "No activity to analyze yet", "No transactions were recorded in January."},
        {"2025-04", {row("a", 500, 100)}, "April hasn't started",
         "Nothing to report yet. Set budgets now and you'll see how the month tracks once it opens."},
        {"2025-01", {row("a", 10, 100)}, "Steady month",
         "No category finished over its budget, and nothing large went unbudgeted in January."},
    };
    for (const Case &c : cases) {
        const auto derived = derive(c.rows, c.month);
        ASSERT_EQ(derived.insights.size(), 1u) << c.month;
        EXPECT_EQ(derived.insights[0].title, c.title);
        EXPECT_EQ(derived.insights[0].note, c.note);
    }
    EXPECT_TRUE(derive({row("a", 500, 100)}, "2025-04").watchItems.empty());
}

TEST(AnalyticsDerived, StreakVarianceAndTrends)
{
    const auto month = [](const char *key, double budgeted, double actual) {
        return AnalyticsMonthlyComparison{key, key, budgeted, actual, budgeted - actual};
    };
    AnalyticsTrendAnalysis trend;
    // September to February give the streak of 6. August ends it with 120 of 100, and December
    // counts because spending exactly the budget is still within it. Nine months lie at or before
    // February, but the variance keeps the last six, starting at September.
    trend.monthlyComparison = {month("2024-06", 0, 0), month("2024-07", 100, 90), month("2024-08", 100, 120),
                               month("2024-09", 100, 90), month("2024-10", 100, 90), month("2024-11", 100, 80),
                               month("2024-12", 100, 100), month("2025-01", 100, 60), month("2025-02", 100, 70),
                               month("2025-04", 100, 500)};
    trend.categoryTrends = {{"c0", "Cat c0", "up", 10, 10, 9}, {"c0", "Cat c0", "down", -50, 10, 20}};
    const auto derived = derive({row("c0", 10, 5)}, "2025-02", trend);
    EXPECT_EQ(derived.disciplineStreak, 6); // the April month lies after the selected one
    ASSERT_EQ(derived.recentVariance.size(), 6u);
    EXPECT_EQ(derived.recentVariance.front().month, "2024-09");
    ASSERT_TRUE(derived.categoryBreakdown.at(0).change);
    EXPECT_EQ(derived.categoryBreakdown[0].change->trend, "up"); // the first trend of the id
    EXPECT_EQ(derived.comparisonMonth, "2025-02");

    // March is added behind April, so the list is no longer in date order. With March selected and
    // nothing spent in it, the streak is 0 although the six months before it kept their budgets.
    trend.monthlyComparison.push_back(month("2025-03", 100, 0));
    EXPECT_EQ(derive({row("c0", 10, 5)}, "2025-03", trend).disciplineStreak, 0);
}

TEST(AnalyticsDerived, EmptyDerivationOfToday)
{
    // Day 9 is still too early for a pace and day 10, checked at the end, is the first with a
    // linear one. Without any spending that projection is 0, not absent.
    const auto early = AnalyticsDerived::empty(QDate(2025, 3, 9));
    EXPECT_EQ(early.monthTense, Tense::InProgress);
    EXPECT_FALSE(early.hasActivity);
    EXPECT_EQ(early.throughDayLabel, u"March 9");
    {
        // The German text is asked for while this object lives; the inner block ends it before the
        // remaining checks.
        const fenlark::testing::GermanLocale german;
        EXPECT_EQ(AnalyticsDerived::empty(QDate(2025, 3, 9)).throughDayLabel, u"9. März");
    }
    EXPECT_EQ(early.paceStats.basis, AnalyticsPaceBasis::TooEarly);
    ASSERT_EQ(early.insights.size(), 1u);
    EXPECT_EQ(early.insights[0].kind, AnalyticsInsightKind::Empty);
    const auto later = AnalyticsDerived::empty(QDate(2025, 3, 10));
    EXPECT_EQ(later.paceStats.basis, AnalyticsPaceBasis::Linear);
    EXPECT_EQ(later.paceStats.projectedSpend, 0);
}

TEST(AnalyticsDerived, PastMonthsWithoutABaselineUseTheHistory)
{
    std::vector<AnalyticsHistoricalPoint> history;
    // July and February hold 9000 and the other months 100. July lies just outside the six months,
    // August to January, and February is the selected month itself, so an average that took in
    // either would rise above 100. The 150 spent is then 50 percent over the usual. Comparing with
    // a std::string compares the characters, not the pointers.
    for (const char *key : {"2024-07", "2024-08", "2024-09", "2024-10", "2024-11", "2024-12", "2025-01", "2025-02", "2025-03"})
        history.push_back({key, key, 0, key == std::string("2024-07") || key == std::string("2025-02") ? 9000.0 : 100.0, 0, 0});
    const auto derived = AnalyticsDerived::make(history, std::nullopt, {row("a", 150, 0)}, std::nullopt, "2025-02", std::nullopt, kToday);
    ASSERT_TRUE(derived.usual);
    // The last six months before February, each whole.
    EXPECT_EQ(derived.usual->months, 6);
    EXPECT_EQ(derived.usual->usualSpend, 100);
    EXPECT_EQ(derived.usual->percentChange, 50);
    EXPECT_FALSE(derived.comparisonMonth);
}

} // namespace
} // namespace fenlark::insights
