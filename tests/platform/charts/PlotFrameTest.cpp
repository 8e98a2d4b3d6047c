/*
 * Checks how a chart's size and insets become a plot rectangle, and how the x domain and y ticks
 * set on it then drive the scales, tick labels and grid lines. Bands divide the same plot width
 * evenly, and axis labels are measured separately from a font and a formatter.
 */
#include "platform/charts/PlotFrame.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QVariantMap>

#include <cmath>

using fenlark::charts::PlotFrame;

TEST(PlotFrame, ThePlotIsTheBoundsLessTheInsetsAndNeverNegative)
{
    // Insets are left, top, right, bottom: the right edge is 400 - 8 = 392 and the bottom 200 - 30
    // = 170.
    const PlotFrame frame(QSizeF(400, 200), {58, 8, 8, 30});
    EXPECT_EQ(frame.bounds(), QRectF(0, 0, 400, 200));
    EXPECT_EQ(frame.plot(), QRectF(QPointF(58, 8), QPointF(392, 170)));

    const PlotFrame cramped(QSizeF(40, 20), {58, 8, 8, 30});
    EXPECT_EQ(cramped.plot(), QRectF(58, 8, 0, 0)) << "insets larger than the chart leave an empty plot at their corner";
}

TEST(PlotFrame, TheScalesRunFromTheFirstTickToTheLastAcrossThePlot)
{
    PlotFrame frame(QSizeF(400, 200), {50, 10, 0, 40});
    frame.setXDomain(-0.5, 3.5);
    frame.setYTicks({-100, 0, 100, 200});
    EXPECT_EQ(frame.yMin(), -100);
    EXPECT_EQ(frame.yMax(), 200);
    EXPECT_DOUBLE_EQ(frame.mapY(-100), 160) << "the first tick on the plot's bottom";
    EXPECT_DOUBLE_EQ(frame.mapY(200), 10) << "the last on its top";
    EXPECT_DOUBLE_EQ(frame.mapX(-0.5), 50);
    EXPECT_DOUBLE_EQ(frame.mapX(3.5), 400);
    EXPECT_EQ(frame.chartFrame().y, frame.yScale());
    EXPECT_EQ(frame.chartFrame().bounds, frame.bounds());

    const QVariantList labels = frame.tickLabels([](double v) { return QString::number(v); });
    ASSERT_EQ(labels.size(), 4);
    EXPECT_EQ(labels[1].toMap()["label"].toString(), "0");
    EXPECT_EQ(labels[1].toMap()["value"].toDouble(), 0);
    // Tick 0 lies a third of the way from -100 to 200, so it sits 50 above the plot's bottom: 160
    // - 150 / 3 = 110.
    EXPECT_DOUBLE_EQ(labels[1].toMap()["y"].toDouble(), 110);

    frame.setYTicks({});
    EXPECT_EQ(frame.yMin(), 0);
    EXPECT_EQ(frame.yMax(), 1) << "no ticks: a unit axis, nothing divides by zero";
    EXPECT_TRUE(frame.gridLines().isEmpty());
}

TEST(PlotFrame, GridLinesCrossTheXDomainAtEachTickApartByAGap)
{
    PlotFrame frame(QSizeF(100, 100), {});
    frame.setXDomain(0, 5);
    frame.setYTicks({0, 10, 20});
    const QList<QPointF> grid = frame.gridLines();
    // Three lines of two points plus a NaN point between neighbours, with none after the last: 3 ×
    // 2 + 2 = 8. The points are data values, not pixels, so y here is the tick itself.
    ASSERT_EQ(grid.size(), 8);
    EXPECT_EQ(grid[0], QPointF(0, 0));
    EXPECT_EQ(grid[1], QPointF(5, 0));
    EXPECT_TRUE(std::isnan(grid[2].x()) && std::isnan(grid[2].y()));
    EXPECT_EQ(grid[6], QPointF(0, 20));
    EXPECT_EQ(grid[7], QPointF(5, 20));
}

TEST(PlotFrame, BandsShareThePlotsWidth)
{
    // Bands split 460 - 60 = 400 into four of 100, but positions count from the chart's left edge:
    // band 1 is centred at 60 + 1.5 × 100 = 210.
    const PlotFrame frame(QSizeF(460, 100), {60, 0, 0, 0});
    EXPECT_DOUBLE_EQ(frame.bandWidth(4), 100);
    EXPECT_DOUBLE_EQ(frame.bandCentre(1, 4), 210);
    EXPECT_EQ(frame.bandAt(59, 4), std::nullopt);
    EXPECT_EQ(frame.bandAt(60, 4), 0);
    EXPECT_EQ(frame.bandAt(260, 4), 2);
    EXPECT_EQ(frame.bandAt(460, 4), 3) << "the right edge is in the last band";
    EXPECT_EQ(frame.bandWidth(0), 0);
    EXPECT_EQ(frame.bandAt(100, 0), std::nullopt);
}

TEST(PlotFrame, AxisLabelsAreMeasuredInWholePoints)
{
    QFont font;
    font.setPixelSize(11);
    const auto text = [](double v) { return QString::number(v, 'f', 2); };
    const auto room = fenlark::charts::measureAxisLabels(font, {5, 12345.5, 20}, text);
    const QFontMetricsF metrics(font);
    // Expected sizes come from the same font's metrics, so the check holds whichever font the
    // platform supplies.
    EXPECT_EQ(room.width, std::ceil(metrics.horizontalAdvance(text(12345.5)))) << "the widest label";
    EXPECT_EQ(room.lineHeight, std::ceil(metrics.height()));
    EXPECT_EQ(fenlark::charts::measureAxisLabels(font, {}, text).width, 0);
}
