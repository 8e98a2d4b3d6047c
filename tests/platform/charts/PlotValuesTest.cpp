/*
 * Checks the set of values taken from a PlotFrame: its size, plot, insets, domains, ticks and
 * grid, plus tick labels when a formatter is passed. The set can be compared as a whole, so a
 * change in the frame shows up as inequality.
 */
#include "platform/charts/PlotValues.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <cmath>

using fenlark::charts::PlotFrame;
using fenlark::charts::PlotValues;

TEST(PlotValues, AreTheFramesPlotDomainsTicksAndGrid)
{
    PlotFrame frame(QSizeF(400, 200), {50, 10, 8, 40});
    frame.setXDomain(-0.5, 3.5);
    frame.setYTicks({0, 100, 200});
    const PlotValues values = PlotValues::of(frame, [](double v) { return QString::number(v); });

    EXPECT_EQ(values.width(), 400);
    EXPECT_EQ(values.height(), 200);
    EXPECT_EQ(values.plot, QRectF(QPointF(50, 10), QPointF(392, 160)));
    EXPECT_EQ(values.plotRight(), 392);
    EXPECT_EQ(values.plotBottom(), 160);
    EXPECT_EQ(values.insetLeft(), 50);
    EXPECT_EQ(values.insetTop(), 10);
    EXPECT_EQ(values.insetRight(), 8);
    EXPECT_EQ(values.insetBottom(), 40);
    EXPECT_EQ(values.xMin, -0.5);
    EXPECT_EQ(values.xMax, 3.5);
    EXPECT_EQ(values.yMin, 0);
    EXPECT_EQ(values.yMax, 200);
    EXPECT_EQ(values.yTicks, (QList<qreal>{0, 100, 200}));
    EXPECT_EQ(values.gridLines.size(), frame.gridLines().size());
    ASSERT_EQ(values.tickLabels.size(), 3);
    EXPECT_EQ(values.tickLabels[2].toMap()["label"].toString(), "200");
    EXPECT_DOUBLE_EQ(values.tickLabels[2].toMap()["y"].toDouble(), 10) << "the top tick on the plot's top";

    EXPECT_TRUE(PlotValues::of(frame).tickLabels.isEmpty()) << "no tick text, no labels";
}

TEST(PlotValues, InsetsStayAsKeptWhenThePlotCollapses)
{
    // Insets cannot be worked back from a collapsed plot: its right edge is 58, and 40 - 58 would
    // give -18 instead of 8. They have to be carried over from the frame.
    const PlotValues values = PlotValues::of(PlotFrame(QSizeF(40, 20), {58, 8, 8, 30}));
    EXPECT_EQ(values.plotWidth(), 0);
    EXPECT_EQ(values.plotHeight(), 0);
    EXPECT_EQ(values.insetRight(), 8);
    EXPECT_EQ(values.insetBottom(), 30);
}

TEST(PlotValues, EqualValuesCompareEqualAcrossTheGridsGaps)
{
    PlotFrame frame(QSizeF(100, 100), {});
    frame.setXDomain(0, 5);
    frame.setYTicks({0, 10, 20});
    const PlotValues a = PlotValues::of(frame);
    ASSERT_TRUE(std::isnan(a.gridLines[2].x()));
    // NaN never equals itself, so comparing the grid points with plain == would make any set with
    // a gap differ from its own copy.
    EXPECT_EQ(a, PlotValues::of(frame)) << "a gap is not a number, and still the same gap";

    frame.setYTicks({0, 10, 30});
    EXPECT_NE(a, PlotValues::of(frame));
    // Domain and ticks match the first frame, so the grid lines, being data values, do too; only
    // the size and the plot tell the two apart.
    PlotFrame wider(QSizeF(120, 100), {});
    wider.setXDomain(0, 5);
    wider.setYTicks({0, 10, 20});
    EXPECT_NE(a, PlotValues::of(wider));
}
