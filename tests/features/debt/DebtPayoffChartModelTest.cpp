// The payoff chart's model: the scaled count axis, the month labels' step and the hover.
#include "features/debt/page/DebtPayoffChartModel.h"

#include <gtest/gtest.h>

namespace fenlark::debt {
// Named, not anonymous: the test files share one translation unit.
namespace chartmodel {

// Feeds hand-made simulations to the payoff chart's model and checks the axes, labels and hover it
// derives from them. The first helper builds a run in which equal debts fall in a straight line to
// zero, and the second reduces the tick maps to their x positions. Each test applies a simulation
// first and then reads the model, since points, scale and hover follow from the last one applied.
DebtSimulation monthsOf(int count, int debts = 1)
{
    DebtSimulation s;
    s.totalMonthsToPay = count;
    s.totalInterestPaid = 12.5;
    for (int m = 1; m <= count; ++m) {
        DebtSimulation::Month month;
        month.month = m;
        for (int d = 0; d < debts; ++d) {
            DebtSimulation::MonthDebt row;
            // With four months a debt stands at 750, 500, 250 and 0. Month 1's balance plus its
            // 250 of principal gives the 1000 it started from.
            row.balance = 1000.0 * (count - m) / count;
            row.principalPaid = 1000.0 / count;
            row.isPaidOff = m == count;
            month.debts.push_back(row);
        }
        s.monthlyBreakdown.push_back(month);
    }
    return s;
}

QList<int> xs(const QVariantList &ticks)
{
    QList<int> out;
    for (const QVariant &t : ticks)
        out << t.toMap().value("x").toInt();
    return out;
}

TEST(DebtPayoffChartModelTest, AnEmptySimulationDrawsTheStartAlone)
{
    DebtPayoffChartModel chart;
    chart.apply(DebtSimulation{}, "Avalanche");
    EXPECT_EQ(chart.pointCount(), 1);
    EXPECT_EQ(chart.plotValues().yMax, 4) << "ticks 0 to 4";
    // The balance ticks end at 4 and the count ticks at 1, so one debt is drawn 4 units high.
    EXPECT_EQ(chart.scale(), 4) << "count ticks 0, 1";
    EXPECT_EQ(chart.plotValues().xMax, 1);
    EXPECT_EQ(xs(chart.monthTicks()), QList<int>{0});
    EXPECT_EQ(chart.startText(), "$0.00");
    EXPECT_EQ(chart.title(), QString::fromUtf8("PAYOFF TIMELINE — AVALANCHE"));
}

TEST(DebtPayoffChartModelTest, MonthLabelsThinOutPastEightPoints)
{
    // The step between labels goes from 1 at 8 points to 2 at 9 and 4 at 25.
    const std::vector<std::pair<int, QList<int>>> cases = {
        {7, {0, 1, 2, 3, 4, 5, 6, 7}}, {8, {0, 2, 4, 6, 8}}, {24, {0, 4, 8, 12, 16, 20, 24}}};
    for (const auto &[months, expected] : cases) {
        DebtPayoffChartModel chart;
        chart.apply(monthsOf(months), "Snowball");
        EXPECT_EQ(xs(chart.monthTicks()), expected) << months + 1 << " points";
    }
}

TEST(DebtPayoffChartModelTest, TheCountAxisMeetsTheTopBalanceTickAndHoverClamps)
{
    DebtPayoffChartModel chart;
    chart.apply(monthsOf(4, 7), "Avalanche");
    // 7 debts of 1000: the top balance tick is 8000 and the count ticks run to 8.
    EXPECT_EQ(chart.plotValues().yMax, 8000);
    EXPECT_EQ(chart.scale(), 1000);
    // Seven debts times the scale of 1000 land on 7000, level with the starting balance.
    EXPECT_EQ(chart.debtPoints().front(), QPointF(0, 7000));
    chart.setHoverIndex(99);
    EXPECT_EQ(chart.hoverValues().index, 4);
    EXPECT_EQ(chart.hoverValues().title, "Month 4");
    EXPECT_EQ(chart.hoverDebtsText(), "Debts remaining : 0");
    chart.setHoverIndex(0);
    EXPECT_EQ(chart.hoverValues().title, "Starting balance");
    EXPECT_EQ(chart.hoverValues().text, "Remaining balance : $7,000.00");
    chart.setHoverIndex(-1);
    EXPECT_TRUE(chart.hoverValues().points.isEmpty());
    // Index 4 is valid for the five points here, but one month leaves only points 0 and 1. A new
    // simulation resets such a hover to -1 and does not clamp it as the setter does.
    chart.setHoverIndex(4);
    chart.apply(monthsOf(1), "Avalanche");
    EXPECT_EQ(chart.hoverValues().index, -1) << "a hover past the new points is dropped";
}

} // namespace chartmodel
} // namespace fenlark::debt
