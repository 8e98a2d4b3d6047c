// The runway section's texts: the three figures and their colours, the month's end from a day
// count checked before it becomes a whole day, the chart only with a line to draw, the legend.
#include "RunwayFixtures.h"

#include "features/insights/runway/page/CashFlowRunwayModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace fenlark::insights {
namespace {

using namespace testing;

// The expected texts rest on the numbers in crossingIntel(), so a change to that fixture has to be
// carried over here.
TEST(CashFlowRunwayModel, TheThreeFiguresTheChartAndTheLegend)
{
    CashFlowRunwayModel model;
    // Connected before the first setIntel, otherwise that signal would be missed and the count
    // would be off.
    QSignalSpy changed(&model, &CashFlowRunwayModel::changed);
    model.setIntel(crossingIntel());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.title(), "Checking runway");
    EXPECT_EQ(model.endLabel(), "Jun 30");

    const QVariantList figures = model.figures();
    // Stops the test before the loop reads three entries by index.
    ASSERT_EQ(figures.size(), 3);
    const struct
    {
        const char *label;
        // The spoken text keeps normal case and joins label and amount, while the visible label is
        // in capitals.
        const char *spoken;
        const char *amount;
        bool positive;
    } expected[] = {{"CHECKING TODAY", "Checking today, $640.25", "$640.25", false},
                    {"SAFE TO SPEND", "Safe to spend, $412.50", "$412.50", true},
                    {"PROJECTED · JUN 30", "Projected · Jun 30, $1,180.40", "$1,180.40", false}};
    for (int i = 0; i < 3; ++i) {
        const QVariantMap f = figures[i].toMap();
        EXPECT_EQ(f["label"].toString(), expected[i].label);
        EXPECT_EQ(f["spoken"].toString(), expected[i].spoken);
        EXPECT_EQ(f["amount"].toString(), expected[i].amount);
        EXPECT_EQ(f["positive"].toBool(), expected[i].positive);
    }
    EXPECT_TRUE(model.showsChart());
    EXPECT_EQ(model.chart()->accessibilityLabel(), "Checking balance through Jun 30: $640.25 today, projected $1,180.40");
    EXPECT_EQ(model.actualKey(), "actual");
    EXPECT_EQ(model.projectedKey(), "projected from 4 recurring series + your typical spending");

    // The same intel again changes nothing.
    model.setIntel(crossingIntel());
    // The model compares the new intel with what it holds, so an equal value, even from a separate
    // call, emits no second signal.
    EXPECT_EQ(changed.count(), 1);
}

// The colour flag belongs to the place in the row, not to the sign: the middle figure stays
// positive even when its amount is below zero.
TEST(CashFlowRunwayModel, SignsAndTinyAmountsKeepTheirColourByPosition)
{
    CashFlowIntel intel = crossingIntel();
    intel.safeToSpend = -212.4;
    // Rounds to zero cents and must show as plain $0.00, without the parentheses that mark a
    // negative amount.
    intel.checkingBalance = -0.004;
    // The legend's series count follows the markers: with none left it reads 0 where the fixture
    // gave 4.
    intel.markers.clear();
    CashFlowRunwayModel model;
    model.setIntel(intel);
    const auto figures = model.figureList();
    EXPECT_EQ(model.figures()[0].toMap()["amount"].toString(), "$0.00");
    EXPECT_EQ(model.figures()[1].toMap()["amount"].toString(), "($212.40)");
    EXPECT_TRUE(figures[1].positive);
    EXPECT_EQ(model.projectedKey(), "projected from 0 recurring series + your typical spending");
}

TEST(CashFlowRunwayModel, LeavesTheChartOutWithoutTwoPoints)
{
    for (std::size_t count : {0u, 1u, 2u}) {
        SCOPED_TRACE(count);
        CashFlowIntel intel = crossingIntel();
        // Cuts the fixture's points down to the wanted count; a line needs at least two.
        intel.points.resize(count);
        CashFlowRunwayModel model;
        model.setIntel(intel);
        EXPECT_EQ(model.showsChart(), count >= 2);
        // The figures do not depend on the points and stay even when the chart goes.
        EXPECT_EQ(model.figures().size(), 3);
    }
}

// Converting NaN or a value outside the integer's range to an integer is undefined in C++, so the
// count has to be tested while it is still a double.
TEST(CashFlowRunwayModel, MonthEndChecksTheDayCountBeforeMakingItWhole)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *month;
        // Kept as a double because that is how the count reaches the model. 0.5 would truncate to
        // day 0, so it too falls back to the month's length.
        double days;
        const char *end;
    } cases[] = {
        {"2025-06", 30, "2025-06-30"},
        {"2025-06", 31.9, "2025-06-31"}, // truncated towards zero
        {"2025-02", 9, "2025-02-09"},    // two-digit day
        // Not a day of any month: the month's own length.
        {"2025-02", nan, "2025-02-28"},
        {"2024-02", inf, "2024-02-29"},
        {"2025-06", 1e300, "2025-06-30"},
        {"2025-06", -4e18, "2025-06-30"},
        {"2025-06", 0.5, "2025-06-30"},
        // Neither reads: the month key alone.
        {"June", nan, "June"},
    };
    for (const auto &c : cases) {
        // Several rows share a month, so the trace names the count as well.
        SCOPED_TRACE(std::string(c.month) + " " + std::to_string(c.days));
        EXPECT_EQ(CashFlowRunwayModel::monthEnd(QString::fromLatin1(c.month), c.days), c.end);
    }
    CashFlowIntel intel = crossingIntel();
    // The same fallback seen through the model: an unusable count still ends June on the 30th.
    intel.daysInMonth = nan;
    CashFlowRunwayModel model;
    model.setIntel(intel);
    EXPECT_EQ(model.endLabel(), "Jun 30");
}

} // namespace
} // namespace fenlark::insights
