// This month's signals: the six rows from the month's figures and its month-to-date window,
// their tones at the edges the rows turn on, the figures that cannot be shown as whole numbers,
// the rows that open the categories page, and the running-total chart beside them.
#include "features/insights/trends/page/TrendSignalsModel.h"

#include "TrendChartFixtures.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace fenlark::insights {
namespace {

using std::nullopt;
using ui::PageTone;
using Style = TrendSignalValueStyle;

// June so far: $1,180.40 spent of a $2,000 budget, on pace for $2,540.10 (127 %), $95 over in
// the categories with budgets, $40 without one, a usual June of $1,000 by the 14th.
TrendSignalsInput signalsJune()
{
    TrendSignalsInput input;
    MonthAnalytics &a = input.analytics;
    a.monthKey = "2025-06";
    a.totalExpenseActual = 1180.4;
    a.totalExpenseBudget = 2000;
    a.hasActivity = true;
    a.overrunExposure = 95;
    a.unbudgetedSpend = 40;
    // The 18.04 is the percentage change that belongs to the 1,180.40 spent. The row works its own
    // change out from the spending shown, so a test that changes the spending can leave this
    // figure behind.
    a.usual = AnalyticsUsualComparison{1000, 6, 18.04};
    a.throughDayLabel = QString("Jun 14");
    a.disciplineStreak = 3;
    a.adherenceAvg = 66.5;
    a.adherenceMonths = 2;
    a.paceStats.projectedSpend = 2540.1;
    // This matches the two amounts: 2,540.10 ÷ 2,000 = 127.005 %. A case that changes the budget
    // or the projection does not update it, because the row uses the percentage as given.
    a.paceStats.projectedUtilization = 127.005;
    input.monthName = "June";
    input.previousMonthName = "May";
    // The window has to exist before the lines below can write through it.
    input.monthToDate = TrendWindowData{};
    input.monthToDate->current.spend = 1180.4;
    input.monthToDate->comparison.spend = 1000;
    // The "all month" figure is the sum of the comparison spend over all points, skipping absent
    // days: 1,500 + 821.75 = 2,321.75. The current points add up to 10 only, so a pace row showing
    // $1,180.40 must have read the window's total and not its points.
    input.monthToDate->points = {fixtures::point("Jun 1", "May 1", 10, 1500), fixtures::point("Jun 2", "May 2", nullopt, nullopt),
                                 fixtures::point("Jun 3", "May 3", nullopt, 821.75)};
    return input;
}

TEST(TrendSignals, SixRowsReadTheMonthInOrder)
{
    const std::vector<TrendSignalRow> rows = trendSignalRows(signalsJune());
    // Of the two flags that end each row, the first is set for the over-budget and unbudgeted
    // rows, the same two that open the categories page.
    const std::vector<TrendSignalRow> expected{
        {"pace", "vs May", "$1,180.40 spent vs $1,000.00 by the same day", PageTone::Warning, "+18%", Style::Toned,
         "$2,321.75 all month", false, true},
        {"usual", "vs your usual", "So far vs $1,000.00 by Jun 14", PageTone::Warning, "+18%", Style::Toned, "", false, true},
        {"projection", "Projected to spend", "Budget $2,000.00 · on pace for 127%", PageTone::Negative, "$2,540.10",
         Style::Plain, "", false, true},
        {"overBudget", "Over budget", "Across categories with budgets", PageTone::Warning, "$95.00", Style::Plain, "", true, true},
        {"unbudgeted", "Unbudgeted spend", "Spending without a category budget", PageTone::Warning, "$40.00", Style::Plain, "",
         true, true},
        {"streak", "On-budget streak", "Within budget 67% of the time (last 2 months)", PageTone::Muted, "3 months",
         Style::Plain, "", false, false},
    };
    // Compares the whole list, so the order counts too. Other tests pick rows by position and
    // depend on it.
    EXPECT_EQ(rows, expected);
}

// The month's spending the page shows leads: the comparison with the usual month and the
// projection are worked from it, whatever the month's categorised figures say.
TEST(TrendSignals, TheComparisonAndTheProjectionFollowTheSpendingShown)
{
    TrendSignalsInput input = signalsJune();
    input.monthToDate->current.spend = 10762.44;
    input.analytics.totalExpenseActual = 5723;
    // The stored change of −44.93 was worked from the categorised 5,723: (5,723 − 10,391.71) ÷
    // 10,391.71. A row that showed it would read as far under the usual month while the spending
    // shown is above it.
    input.analytics.usual = AnalyticsUsualComparison{10391.71, 6, -44.93};
    // Set below the 10,762.44 already spent, so the row must take the larger of the two.
    input.analytics.paceStats.projectedSpend = 9982.67;
    input.analytics.totalExpenseBudget = 20000;
    input.analytics.paceStats.projectedUtilization = 49.9;
    const std::vector<TrendSignalRow> rows = trendSignalRows(input);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1].value, "+4%") << "(10,762.44 − 10,391.71) ÷ 10,391.71";
    EXPECT_EQ(rows[1].tone, PageTone::Warning);
    EXPECT_EQ(rows[2].value, "$10,762.44") << "never below what is spent";

    // Now the spending is below both figures. The change is (9,000 − 10,391.71) ÷ 10,391.71 =
    // −13.4 %, and the projection of 9,982.67 is the larger amount again.
    input.monthToDate->current.spend = 9000;
    const std::vector<TrendSignalRow> under = trendSignalRows(input);
    // The sign is a true minus and not a hyphen, so a search or comparison typed with a hyphen
    // will not match.
    EXPECT_EQ(under[1].value, "−13%");
    EXPECT_EQ(under[1].tone, PageTone::Positive);
    EXPECT_EQ(under[2].value, "$9,982.67");
}

TEST(TrendSignals, RowsTurnAtTheirEdges)
{
    // Neither value can be shown as a whole percent, yet their tones differ. Every comparison with
    // not-a-number is false, so that row does not count as over 100 and stays positive, while
    // infinity is over 100 and turns negative.
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const auto inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *name;
        // Each case changes only what it names and inherits the rest of June, including figures
        // that no longer agree with the change. With the budget at 0 the utilisation is still
        // 127.005, and the tone stays positive because there is no budget to exceed.
        std::function<void(TrendSignalsInput &)> change;
        // Counts in display order from 0: pace, usual, projection, over budget, unbudgeted,
        // streak.
        std::size_t row;
        // Tones are decided on the exact figure and texts on the rounded one. Spending of 1,000.01
        // against 1,000 reads "0%" but warns. A change of 19.9 reads "+20%" and still only warns,
        // while exactly 20 turns negative. A utilisation of 100 is positive, and 100.5 is negative
        // and reads 101%.
        TrendSignalRow expected;
    } cases[] = {
        {"no month-to-date window yet", [](TrendSignalsInput &i) { i.monthToDate.reset(); }, 0,
         {"pace", "vs May", "Loading…", PageTone::Muted, "—", Style::Strong, "", false, true}},
        {"nothing spent last month by the same day",
         [](TrendSignalsInput &i) { i.monthToDate->comparison.spend = 0; }, 0,
         {"pace", "vs May", "$1,180.40 spent vs $0.00 by the same day", PageTone::Muted, "—", Style::Strong,
          "$2,321.75 all month", false, true}},
        {"spending equal to last month's", [](TrendSignalsInput &i) { i.monthToDate->current.spend = 1000; }, 0,
         {"pace", "vs May", "$1,000.00 spent vs $1,000.00 by the same day", PageTone::Positive, "0%", Style::Toned,
          "$2,321.75 all month", false, true}},
        {"one cent more", [](TrendSignalsInput &i) { i.monthToDate->current.spend = 1000.01; }, 0,
         {"pace", "vs May", "$1,000.01 spent vs $1,000.00 by the same day", PageTone::Warning, "0%", Style::Toned,
          "$2,321.75 all month", false, true}},
        // The change is worked from the spending shown: (this − usual) ÷ usual.
        {"usual change of exactly 20", [](TrendSignalsInput &i) { i.monthToDate->current.spend = 1200; }, 1,
         {"usual", "vs your usual", "So far vs $1,000.00 by Jun 14", PageTone::Negative, "+20%", Style::Toned, "", false, true}},
        {"usual change of 19.9", [](TrendSignalsInput &i) { i.monthToDate->current.spend = 1199; }, 1,
         {"usual", "vs your usual", "So far vs $1,000.00 by Jun 14", PageTone::Warning, "+20%", Style::Toned, "", false, true}},
        {"usual change of 0, no through-day",
         [](TrendSignalsInput &i) {
             // Equal spending gives a change of 0, which counts as positive. The missing label is
             // a separate edge in the same case: the caption falls back to "by this point".
             i.monthToDate->current.spend = 1000;
             i.analytics.throughDayLabel.reset();
         },
         1, {"usual", "vs your usual", "So far vs $1,000.00 by this point", PageTone::Positive, "0%", Style::Toned, "", false, true}},
        {"no usual month", [](TrendSignalsInput &i) { i.analytics.usual.reset(); }, 1,
         {"usual", "vs your usual", "Not enough history yet", PageTone::Muted, "—", Style::Strong, "", false, true}},
        {"no activity hides the usual month", [](TrendSignalsInput &i) { i.analytics.hasActivity = false; }, 1,
         {"usual", "vs your usual", "Not enough history yet", PageTone::Muted, "—", Style::Strong, "", false, true}},
        {"no budget never sets the over-pace flag", [](TrendSignalsInput &i) { i.analytics.totalExpenseBudget = 0; }, 2,
         {"projection", "Projected to spend", "No budget set", PageTone::Positive, "$2,540.10", Style::Plain, "", false, true}},
        {"utilisation of exactly 100", [](TrendSignalsInput &i) { i.analytics.paceStats.projectedUtilization = 100; }, 2,
         {"projection", "Projected to spend", "Budget $2,000.00 · on pace for 100%", PageTone::Positive, "$2,540.10",
          Style::Plain, "", false, true}},
        {"utilisation of 100.5", [](TrendSignalsInput &i) { i.analytics.paceStats.projectedUtilization = 100.5; }, 2,
         {"projection", "Projected to spend", "Budget $2,000.00 · on pace for 101%", PageTone::Negative, "$2,540.10",
          Style::Plain, "", false, true}},
        {"no utilisation", [](TrendSignalsInput &i) { i.analytics.paceStats.projectedUtilization.reset(); }, 2,
         {"projection", "Projected to spend", "Budget $2,000.00", PageTone::Positive, "$2,540.10", Style::Plain, "", false, true}},
        {"too early to project", [](TrendSignalsInput &i) { i.analytics.paceStats.projectedSpend.reset(); }, 2,
         {"projection", "Spent so far", "Budget $2,000.00 · on pace for 127%", PageTone::Muted, "$1,180.40", Style::Plain, "",
          false, true}},
        // A figure that is not a number is never turned into a whole percent.
        {"utilisation not a number", [nan](TrendSignalsInput &i) { i.analytics.paceStats.projectedUtilization = nan; }, 2,
         {"projection", "Projected to spend", "Budget $2,000.00", PageTone::Positive, "$2,540.10", Style::Plain, "", false, true}},
        {"utilisation infinite", [inf](TrendSignalsInput &i) { i.analytics.paceStats.projectedUtilization = inf; }, 2,
         {"projection", "Projected to spend", "Budget $2,000.00", PageTone::Negative, "$2,540.10", Style::Plain, "", false, true}},
        {"no activity: over budget muted", [](TrendSignalsInput &i) { i.analytics.hasActivity = false; }, 3,
         {"overBudget", "Over budget", "Across categories with budgets", PageTone::Muted, "—", Style::Plain, "", true, true}},
        {"nothing over budget", [](TrendSignalsInput &i) { i.analytics.overrunExposure = 0; }, 3,
         {"overBudget", "Over budget", "Across categories with budgets", PageTone::Positive, "$0.00", Style::Plain, "", true, true}},
        {"no activity: unbudgeted still warns", [](TrendSignalsInput &i) { i.analytics.hasActivity = false; }, 4,
         {"unbudgeted", "Unbudgeted spend", "Spending without a category budget", PageTone::Warning, "—", Style::Plain, "",
          true, true}},
        {"nothing unbudgeted", [](TrendSignalsInput &i) { i.analytics.unbudgetedSpend = 0; }, 4,
         {"unbudgeted", "Unbudgeted spend", "Spending without a category budget", PageTone::Muted, "$0.00", Style::Plain, "",
          true, true}},
        {"a streak of 1", [](TrendSignalsInput &i) { i.analytics.disciplineStreak = 1; }, 5,
         {"streak", "On-budget streak", "Within budget 67% of the time (last 2 months)", PageTone::Muted, "1 month",
          Style::Plain, "", false, false}},
        {"a streak of 0 without adherence months",
         [](TrendSignalsInput &i) {
             // Zero takes the plural "0 months", and only 1 gives "1 month". With no adherence
             // months there is no share to report, so the caption falls back to the general text,
             // as it does when the average is not a number.
             i.analytics.disciplineStreak = 0;
             i.analytics.adherenceMonths = 0;
         },
         5, {"streak", "On-budget streak", "Months in a row at or under plan", PageTone::Muted, "0 months", Style::Plain, "",
             false, false}},
        {"adherence not a number", [nan](TrendSignalsInput &i) { i.analytics.adherenceAvg = nan; }, 5,
         {"streak", "On-budget streak", "Months in a row at or under plan", PageTone::Muted, "3 months", Style::Plain, "",
          false, false}},
    };
    for (const auto &c : cases) {
        // A fresh June for each case, so that no change leaks into the next one.
        TrendSignalsInput input = signalsJune();
        c.change(input);
        // Reading by position relies on six rows being returned for every input. A signal without
        // data keeps its row and shows a dash instead of dropping out.
        EXPECT_EQ(trendSignalRows(input)[c.row], c.expected) << c.name;
    }
}

TEST(TrendSignals, RowsWithoutTheWindowStillShowTheirValues)
{
    TrendSignalsInput input = signalsJune();
    // Without the window the spending falls back to the month's own total. Both are 1,180.40 in
    // this June, and that is why the usual and projection rows can come out the same.
    input.monthToDate.reset();
    const std::vector<TrendSignalRow> without = trendSignalRows(input);
    const std::vector<TrendSignalRow> with = trendSignalRows(signalsJune());
    // Starts at the second row because the pace row does change, to "Loading…". The comparison
    // reads as many rows from the second list as from the first, so both must have the full six.
    EXPECT_TRUE(std::equal(with.begin() + 1, with.end(), without.begin() + 1));
}

TEST(TrendSignalsModel, OnlyTheBudgetRowsOpenTheCategories)
{
    TrendSignalsModel model;
    // Attached while the list is still empty, so it checks the first fill as well as the later
    // update. In fatal mode a broken model rule aborts the run at the point where it happens.
    QAbstractItemModelTester tester(model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setSignals(signalsJune());
    ASSERT_EQ(model.rows()->count(), 6);
    QSignalSpy opened(&model, &TrendSignalsModel::categoriesOpened);
    // The last key belongs to no row and must be ignored in the same way as the rows that open
    // nothing.
    for (const char *key : {"pace", "usual", "projection", "streak", "nothing"})
        model.activate(key);
    EXPECT_EQ(opened.count(), 0);
    model.activate("overBudget");
    model.activate("unbudgeted");
    EXPECT_EQ(opened.count(), 2);

    // A new month's figures update the rows in place.
    TrendSignalsInput later = signalsJune();
    later.analytics.unbudgetedSpend = 0;
    model.setSignals(later);
    // Row 4 is the unbudgeted one. With the amount at 0 its tone drops from warning to muted, so
    // both the text and the tone have to reach the list.
    EXPECT_EQ(model.rows()->value(4, "value").toString(), "$0.00");
    EXPECT_EQ(model.rows()->value(4, "tone").toInt(), int(PageTone::Muted));
}

TEST(TrendSignalsModel, TheRunningTotalChartsSpendingAgainstLastMonthWithTheBudget)
{
    TrendSignalsModel model;
    // Before any figures have been set there is no window either, so a view that binds early hides
    // the running total.
    EXPECT_FALSE(model.hasMonthToDate());
    TrendSignalsInput input = signalsJune();
    // Replaces the three hand-made days with the window that the hero's test charts too.
    input.monthToDate = fixtures::monthToDateWindow();
    model.setSignals(input);
    EXPECT_TRUE(model.hasMonthToDate());
    EXPECT_EQ(model.title(), "June so far");
    EXPECT_EQ(model.chartTitle(), "June \u00B7 running total");
    EXPECT_EQ(model.currentLegend(), "June spending");
    // The comparison line runs over the whole of May while June stops at today, and the legend
    // says so.
    EXPECT_EQ(model.comparisonLegend(), "May, full month");
    const TrendComparisonChartInput &chart = model.chart()->chart();
    EXPECT_EQ(chart.points, input.monthToDate->points);
    EXPECT_EQ(chart.metric, TrendMetric::Spend);
    EXPECT_TRUE(chart.cumulative);
    // The chart is named by its months here, where the hero uses the two date ranges. These names
    // are what its tooltip lines show.
    EXPECT_EQ(chart.currentName, "June");
    EXPECT_EQ(chart.comparisonName, "May");
    // The reference is the month's total expense budget, which signalsJune sets to 2,000.
    EXPECT_EQ(chart.referenceValue, 2000);
    EXPECT_EQ(chart.referenceLabel, QString("Budget"));

    // A budget of zero still goes in, and the chart leaves the line out.
    input.analytics.totalExpenseBudget = 0;
    model.setSignals(input);
    // The input keeps the 0 as it was given. Hiding the line is left to the chart, which shows a
    // reference only above zero and within its scale.
    EXPECT_EQ(model.chart()->chart().referenceValue, 0);
    EXPECT_FALSE(model.chart()->showsReference());
}

} // namespace
} // namespace fenlark::insights
