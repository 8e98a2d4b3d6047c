// The runway chart's geometry in its 640 × 150 design space: the padded value range, the booked
// line split from the projection at today, the zero line only across zero, the labels' anchors
// and staggering, the scale to the width, and which marker the pointer is over.
#include "RunwayFixtures.h"

#include "features/insights/runway/page/RunwayChartModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <numbers>

namespace fenlark::insights {
namespace {

using namespace testing;
using LabelAnchor = RunwayChartModel::Anchor;
using LabelTone = RunwayChartModel::LabelTone;

// Builds one point a day from June 1. The first `booked` values are booked and the rest projected:
// balances({500, 400, 300}, 1) has June 1 booked and June 2 and 3 projected, and 0 makes every
// point a projection.
std::vector<CashFlowRunwayPoint> balances(std::initializer_list<double> values, int booked)
{
    std::vector<CashFlowRunwayPoint> out;
    int day = 1;
    for (double v : values) {
        out.push_back(runwayPoint(QStringLiteral("2025-06-%1").arg(day, 2, 10, QLatin1Char('0')).toStdString(), v,
                                  day > booked));
        ++day;
    }
    return out;
}

// Leaves the intel's own `today` and its balance figures at their defaults. Tests built on this
// still expect today's dot to follow the booked points, so the chart has to find today from the
// projected flags.
CashFlowIntel intelOf(std::vector<CashFlowRunwayPoint> points, std::vector<CashFlowRunwayMarker> markers = {})
{
    CashFlowIntel intel;
    intel.month = "2025-06";
    intel.daysInMonth = 30;
    intel.points = std::move(points);
    intel.markers = std::move(markers);
    return intel;
}

// The range is widened by 18 % of the span below and 28 % above. For -200 to 800 the span is 1000,
// which gives -380 to 1080. A flat line has no span, so 2.5 % of its level stands in, 25 for 1000,
// and at least 1, which keeps maxB above minB for y to divide by.
TEST(RunwayGeometry, PadsTheBalanceRangeAndNeverCollapsesIt)
{
    const struct
    {
        const char *name;
        std::vector<CashFlowRunwayPoint> points;
        double rawMin, rawMax, minB, maxB;
    } cases[] = {
        {"no points", {}, 0, 0, -0.18, 0.28},
        {"across zero", balances({-200, 300, 800}, 3), -200, 800, -200 - 180, 800 + 280},
        // A flat line is padded by 2.5 % of its level.
        {"flat", balances({1000, 1000}, 2), 1000, 1000, 1000 - 25 * 0.18, 1000 + 25 * 0.28},
        // And a flat line at zero by at least one.
        {"flat at zero", balances({0, 0}, 1), 0, 0, -0.18, 0.28},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const RunwayGeometry g = runwayGeometry(c.points);
        EXPECT_DOUBLE_EQ(g.rawMin, c.rawMin);
        EXPECT_DOUBLE_EQ(g.rawMax, c.rawMax);
        EXPECT_NEAR(g.minB, c.minB, 1e-9);
        EXPECT_NEAR(g.maxB, c.maxB, 1e-9);
        EXPECT_GT(g.maxB, g.minB);
        // Here y runs down: the highest padded value is at 34 and the lowest at 134, so the line
        // has 100 of the 150 units.
        EXPECT_DOUBLE_EQ(g.y(g.maxB), 34);
        EXPECT_DOUBLE_EQ(g.y(g.minB), 134);
    }
    // Thirty points have 29 gaps between x 8 and 632, about 21.52 each.
    const RunwayGeometry month = runwayGeometry(crossingIntel().points);
    EXPECT_DOUBLE_EQ(month.x(0), 8);
    EXPECT_DOUBLE_EQ(month.x(29), 632);
    // A single point has no gap to divide by and is placed at the left edge.
    EXPECT_DOUBLE_EQ(runwayGeometry(balances({5}, 1)).x(0), 8);
}

TEST(RunwayChartModel, SplitsTheLineAtTodayAndCarriesTheProjectionOnFromIt)
{
    RunwayChartModel model;
    model.setIntel(crossingIntel(), QStringLiteral("Jun 30"));
    const RunwayGeometry &g = model.geometry();
    // The geometry measures y down from the top while the model's points are y up, so each
    // expected point is flipped within the height of 150.
    const auto up = [](double x, double y) { return QPointF(x, 150 - y); };

    ASSERT_EQ(model.actualLine().size(), 12);
    EXPECT_EQ(model.actualLine().front(), up(8, g.y(1850)));
    EXPECT_EQ(model.actualLine().back(), up(g.x(11), g.y(640.25)));
    // The dashed line starts on today's point and ends on the month's last day.
    ASSERT_EQ(model.projectedLine().size(), 19);
    EXPECT_EQ(model.projectedLine().front(), model.actualLine().back());
    EXPECT_DOUBLE_EQ(model.projectedLine().back().x(), 632);
    EXPECT_EQ(model.todayPoint(), QList<QPointF>{model.actualLine().back()});
    EXPECT_EQ(model.endPoint(), QList<QPointF>{model.projectedLine().back()});
    // The projected figure is the intel's projectedEnd, not the last point, which stands at
    // 1250.75 in this fixture. The month's end is the text handed to setIntel.
    EXPECT_EQ(model.accessibilityLabel(), "Checking balance through Jun 30: $640.25 today, projected $1,180.40");
}

TEST(RunwayChartModel, EdgeShapesOfTheLine)
{
    const struct
    {
        const char *name;
        std::vector<CashFlowRunwayPoint> points;
        // Point counts of the two lines. One actual point is kept though it makes no stroke; the
        // projected count includes today's point whenever there is a projection to join to it.
        qsizetype actual, projected;
        bool today;
        bool end;
        // Read only when `today` is set; the zeros in the other rows are fillers.
        double todayX;
    } cases[] = {
        {"no points", {}, 0, 0, false, false, 0},
        // One booked point: nothing to stroke, today's dot and the end dot at x 8.
        {"one booked point", balances({120}, 1), 1, 0, true, true, 8},
        // Only a projection: no line without a booked day to start from, but the end dot.
        {"only projected", balances({120, 80, 60}, 0), 0, 0, false, true, 0},
        {"all booked", balances({120, 80, 60}, 3), 3, 0, true, true, 632},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RunwayChartModel model;
        model.setIntel(intelOf(c.points, {runwayMarker("2025-06-01", "Pay", 50, "inflow")}), QString());
        EXPECT_EQ(model.actualLine().size(), c.actual);
        EXPECT_EQ(model.projectedLine().size(), c.projected);
        EXPECT_EQ(model.todayPoint().size(), c.today ? 1 : 0);
        EXPECT_EQ(model.endPoint().size(), c.end ? 1 : 0);
        // The marker is on June 1, the day of the first point, so it is charted as soon as there
        // is any point, booked or projected.
        EXPECT_EQ(model.chartedMarkers().size(), c.points.empty() ? 0u : 1u);
        if (c.today) {
            EXPECT_DOUBLE_EQ(model.todayPoint().front().x(), c.todayX);
            // Holds because each row with a today here is booked to its last point, so both dots
            // fall on the same place.
            EXPECT_EQ(model.endPoint(), model.todayPoint());
        }
    }
}

// The raw range decides, not the padded one. Balances from 0 to 800 are padded down to -144, yet
// they only touch zero and get no line; there must be a balance below zero and one above.
TEST(RunwayChartModel, DrawsTheZeroLineOnlyWhenTheBalanceCrossesZero)
{
    const struct
    {
        const char *name;
        std::vector<CashFlowRunwayPoint> points;
        bool shows;
    } cases[] = {
        {"crosses", balances({-200, 300, 800}, 1), true},
        {"touches zero", balances({0, 300, 800}, 1), false},
        {"all below", balances({-200, -20}, 1), false},
        {"none", {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RunwayChartModel model;
        model.setIntel(intelOf(c.points), QString());
        EXPECT_EQ(model.showsZeroLine(), c.shows);
    }
    RunwayChartModel model;
    model.setIntel(crossingIntel(), QString());
    EXPECT_TRUE(model.showsZeroLine());
    EXPECT_DOUBLE_EQ(model.zeroValue(), 150 - model.geometry().y(0));
}

TEST(RunwayChartModel, PlacesTodayAndTheMarkerAmountsAboveTheirDots)
{
    RunwayChartModel model;
    model.setIntel(crossingIntel(), QString());
    const RunwayGeometry &g = model.geometry();

    // The July marker has no day on the line: no dot, no label, no target.
    ASSERT_EQ(model.chartedMarkers().size(), 3u);
    // Today's label comes first and the markers follow in their own order, which is why the loop
    // below reads label k + 1 for marker k.
    ASSERT_EQ(model.chartLabels().size(), 4u);
    const auto &today = model.chartLabels()[0];
    EXPECT_EQ(today.text, "today");
    EXPECT_EQ(today.tone, LabelTone::Today);
    EXPECT_EQ(today.anchor, LabelAnchor::Centre);
    EXPECT_DOUBLE_EQ(today.design.x(), g.x(11));
    EXPECT_DOUBLE_EQ(today.design.y(), std::max(g.y(640.25) - 12, 12.0) + 3);

    const struct
    {
        const char *text;
        LabelTone tone;
        // Position in the points, one less than the day of the month: June 15 is 14.
        int index;
        // The second marker's amount is raised by 14 more units, the first and third are not.
        // Payroll's dot is at about y 59.3, so its label comes to 59.3 - 12 - 14 + 3 = 36.3. The
        // floor of 11 stops a dot near the top from pushing its amount out of the chart.
        double lift;
    } expected[] = {{"($1,200.00)", LabelTone::Outflow, 14, 0}, {"$2,400.00", LabelTone::Inflow, 19, 14},
                    {"($85.50)", LabelTone::Outflow, 25, 0}};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(expected[k].text);
        const auto &label = model.chartLabels()[k + 1];
        const double balance = crossingIntel().points[std::size_t(expected[k].index)].balance;
        EXPECT_EQ(label.text, expected[k].text);
        EXPECT_EQ(label.tone, expected[k].tone);
        EXPECT_EQ(model.chartedMarkers()[k].design, QPointF(g.x(expected[k].index), g.y(balance)));
        EXPECT_DOUBLE_EQ(label.design.y(), std::max(g.y(balance) - 12 - expected[k].lift, 11.0) + 3);
    }
    EXPECT_EQ(model.chartedMarkers()[0].help, "Rent · Jun 15 · ($1,200.00)");
    EXPECT_EQ(model.markers().size(), 3);
}

TEST(RunwayChartModel, AnchorsLabelsInwardNearTheEdges)
{
    // 30 days: day 4 at x 72.6, day 5 at 94.1, day 26 at 545.9, day 27 at 567.4.
    std::vector<CashFlowRunwayPoint> month;
    // Two days are booked, so today's label is at the left edge, and each case finds its bill's
    // label at index 1.
    for (int d = 1; d <= 30; ++d)
        month.push_back(runwayPoint(QStringLiteral("2025-06-%1").arg(d, 2, 10, QLatin1Char('0')).toStdString(), d,
                                    d > 2));
    const struct
    {
        const char *date;
        LabelAnchor anchor;
    } cases[] = {{"2025-06-04", LabelAnchor::Leading},  {"2025-06-05", LabelAnchor::Centre},
                 {"2025-06-26", LabelAnchor::Centre},   {"2025-06-27", LabelAnchor::Trailing}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date);
        RunwayChartModel model;
        model.setIntel(intelOf(month, {runwayMarker(c.date, "Bill", 120, "outflow")}), QString());
        ASSERT_EQ(model.chartLabels().size(), 2u);
        EXPECT_EQ(model.chartLabels()[1].anchor, c.anchor);
        EXPECT_EQ(model.chartLabels()[1].text, "($120.00)");
        EXPECT_EQ(model.chartLabels()[1].tone, LabelTone::Outflow);
    }

    // Today early in the month grows rightwards, late in the month leftwards.
    const struct
    {
        // Today is the last booked day: 2 puts it at x 29.5, 15 at 309.2 and 30 at 632.
        int booked;
        LabelAnchor anchor;
    } todays[] = {{2, LabelAnchor::Leading}, {15, LabelAnchor::Centre}, {30, LabelAnchor::Trailing}};
    for (const auto &t : todays) {
        SCOPED_TRACE(t.booked);
        std::vector<CashFlowRunwayPoint> points = month;
        // The index counts from zero, so `booked` = 2 leaves points 0 and 1 booked and projects
        // the rest.
        for (std::size_t i = 0; i < points.size(); ++i)
            points[i].projected = int(i) >= t.booked;
        RunwayChartModel model;
        model.setIntel(intelOf(points), QString());
        EXPECT_EQ(model.chartLabels().front().anchor, t.anchor);
    }
}

TEST(RunwayChartModel, SameDayMarkersShareTheDotAndStaggerTheirLabels)
{
    RunwayChartModel model;
    model.setIntel(intelOf(balances({500, 400, 300}, 1), {runwayMarker("2025-06-02", "Tiny refund", 0.004, "inflow"),
                                                          runwayMarker("2025-06-02", "Phone", 60, "outflow")}),
                   QString());
    ASSERT_EQ(model.chartedMarkers().size(), 2u);
    EXPECT_EQ(model.chartedMarkers()[0].design, model.chartedMarkers()[1].design);
    const auto &labels = model.chartLabels();
    // June 2 is the middle of 300 to 500, padded to 264 to 556, so the dot is at y 87.4 and the
    // two labels at 78.4 and 64.4, 14 apart.
    const double dotY = model.chartedMarkers()[0].design.y();
    EXPECT_DOUBLE_EQ(labels[1].design.y(), std::max(dotY - 12, 11.0) + 3);
    EXPECT_DOUBLE_EQ(labels[2].design.y(), std::max(dotY - 26, 11.0) + 3);
    // Under half a cent an inflow is drawn as ink, not green.
    EXPECT_EQ(labels[1].text, "$0.00");
    EXPECT_EQ(labels[1].tone, LabelTone::Outflow);
    // The dot follows the same rule as the text: the 0.004 inflow is listed with the outflows, so
    // dot and amount share a colour.
    EXPECT_TRUE(model.inflowMarkerPoints().isEmpty());
    EXPECT_EQ(model.outflowMarkerPoints().size(), 2);
}

TEST(RunwayChartModel, ScalesUniformlyAndFindsTheHoveredMarkerInItsRoundTarget)
{
    RunwayChartModel model;
    model.setIntel(crossingIntel(), QString());
    // Created after setIntel, so the count at the end covers the width change and the pointer
    // moves alone.
    QSignalSpy hover(&model, &RunwayChartModel::hoverChanged);
    model.setWidth(560);
    EXPECT_DOUBLE_EQ(model.scale(), 0.875);
    EXPECT_DOUBLE_EQ(model.height(), 560 * 150.0 / 640);
    // A symbol's size is an area, so it goes with the square of the scale: a dot 9 units across is
    // 7.875 pixels wide here and covers about 48.7 square pixels.
    EXPECT_NEAR(model.dotSymbolSize(), std::numbers::pi * std::pow(9 * 0.875 / 2, 2), 1e-9);
    EXPECT_NEAR(model.endDotSymbolSize(), std::numbers::pi * std::pow(8 * 0.875 / 2, 2), 1e-9);

    // Design units (y up) to pixels (y down), uniformly.
    EXPECT_EQ(model.pixelFor(QPointF(640, 150)), QPointF(560, 0));
    EXPECT_EQ(model.pixelFor(QPointF(320, 0)), QPointF(280, model.height()));
    // These labels are for the view and already in pixels with y down, while chartLabels keeps
    // design units.
    const QVariantMap today = model.labels().front().toMap();
    EXPECT_DOUBLE_EQ(today["y"].toDouble(), model.chartLabels().front().design.y() * 0.875);

    const QPointF payroll = model.chartedMarkers()[1].design * 0.875;
    // The target is a circle of 7 design units, 6.125 pixels at this scale. An offset of 0.7 of
    // that on both axes is 0.99 of the radius away, just inside; 0.8 on both is 1.13, just
    // outside.
    const double reach = 7 * 0.875;
    model.hoverAt(payroll.x() + reach * 0.7, payroll.y() + reach * 0.7);
    EXPECT_EQ(model.hoveredMarker(), 1);
    EXPECT_EQ(model.hoveredHelp(), "Payroll · Jun 20 · $2,400.00");
    // The hovered point is in the canvas's y-up units and the hovered pixel in y-down pixels. Both
    // are the dot's centre, not the pointer's position, so the help does not follow small moves.
    EXPECT_EQ(model.hoveredPoint(), QPointF(model.chartedMarkers()[1].design.x(),
                                            150 - model.chartedMarkers()[1].design.y()));
    EXPECT_NEAR(model.hoveredPixel().x(), payroll.x(), 1e-9);
    EXPECT_NEAR(model.hoveredPixel().y(), payroll.y(), 1e-9);
    // Inside the square's corner but outside its circle.
    model.hoverAt(payroll.x() + reach * 0.8, payroll.y() + reach * 0.8);
    EXPECT_EQ(model.hoveredMarker(), -1);
    model.hoverAt(payroll.x(), payroll.y());
    model.endHover();
    EXPECT_EQ(model.hoveredMarker(), -1);
    // On the marker, off at the corner, on again, and off through endHover; the width change adds
    // none.
    EXPECT_EQ(hover.count(), 4);
    EXPECT_TRUE(model.hoveredHelp().isEmpty());
}

} // namespace
} // namespace fenlark::insights
