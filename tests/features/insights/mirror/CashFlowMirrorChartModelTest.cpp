/*
 * Feeds small bucket lists to CashFlowMirrorChartModel and checks the points, labels, hover values
 * and signals it gives back, without opening a window. The Chart fixture sets options,
 * selectability, buckets and width in one go, and the tests then hover, click, select or replace
 * buckets on its model. Expected bar and net heights come from the model's own MirrorPlot, whose
 * edges the first test pins to literal points. The label stride and the tooltip placement are
 * called directly as free functions, and their results are checked through the model as well.
 */
#include "features/insights/mirror/page/CashFlowMirrorChartModel.h"
#include "features/insights/mirror/rules/CashFlowMirrorGeometry.h"
#include "MirrorFixtures.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>

namespace fenlark::insights {
namespace {

using testing::mirrorBucket;

// Four weeks on a 466-point chart: a 400-point plot of 100-point slots, 220 tall (plot bottom
// 190). The first kept money, the second overspent, the third is empty, the fourth kept a little.
std::vector<CashFlowBucket> fourWeeks()
{
    // The last argument is the net, passed on its own: 1200 - 800 = 400 for w1, 300 - 900 = -600
    // for w2. Later tests lean on these amounts and on w3 being the only column without bars.
    return {mirrorBucket("w1", 1200, 800, 400), mirrorBucket("w2", 300, 900, -600), mirrorBucket("w3", 0, 0, 0),
            mirrorBucket("w4", 500, 450, 50)};
}

struct Chart
{
    CashFlowMirrorChartModel model;

    // Of the 466 points, 58 go to the amount labels on the left and 8 stay free on the right,
    // which leaves 400 for the plot.
    explicit Chart(std::vector<CashFlowBucket> buckets = fourWeeks(), double width = 466)
    {
        // These options surface in later checks: periodNoun in the summary, fullLabel as the hover
        // card's title ("Week of w2"), emptyText when there is nothing to draw.
        model.setOptions({.periodNoun = QStringLiteral("week"),
                          .trimLeadingEmpty = false,
                          .height = 220,
                          .tickLabel = {},
                          .fullLabel = [](const MirrorRow &row) { return QStringLiteral("Week of ") + row.label; },
                          .emptyText = QStringLiteral("Nothing yet.")});
        model.setSelectable(true);
        model.setBuckets(std::move(buckets));
        model.setWidth(width);
    }

    // The chart's y of a bar point (the canvas's data y grows upwards).
    double yOf(QPointF point) const { return model.height() - point.y(); }
};

TEST(CashFlowMirrorChartModel, PlacesBarsNetAndTicksInTheChartsPoints)
{
    Chart chart;
    const CashFlowMirrorChartModel &m = chart.model;
    const auto &ticks = m.model().ticks;
    // front() and back() below have to be two different ticks, so the test stops here if the axis
    // has fewer.
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_DOUBLE_EQ(m.plotValues().plotWidth(), 400);
    EXPECT_DOUBLE_EQ(m.slotWidth(), 100);
    EXPECT_DOUBLE_EQ(m.barWidth(), 40);
    EXPECT_DOUBLE_EQ(m.plotValues().plotBottom(), 190);
    const mirror::MirrorPlot &plot = m.plot();
    // Ticks rise in value: the last one lies at the plot's top, y 8, and the first at its bottom,
    // y 190.
    EXPECT_DOUBLE_EQ(plot.y(ticks.back()), 8);
    EXPECT_DOUBLE_EQ(plot.y(ticks.front()), 190);
    const double y0 = plot.y(0);
    EXPECT_DOUBLE_EQ(m.zeroY(), y0);
    // The baseline is given in data y, counted from the bottom, so it is the chart's height minus
    // the chart y of zero.
    EXPECT_DOUBLE_EQ(m.baselineValue(), 220 - y0);

    // Bars stand on the zero line in their slot's middle; the empty week has none.
    const QList<QPointF> income = m.incomePoints();
    ASSERT_EQ(income.size(), 3);
    EXPECT_DOUBLE_EQ(income[0].x(), 58 + 50);
    EXPECT_DOUBLE_EQ(chart.yOf(income[0]), plot.y(1200));
    // The third income point belongs to the fourth week, since w3 adds none: slot 3 starts at 58 +
    // 300 and its middle is 50 further on. An index into this list is therefore not a column
    // index.
    EXPECT_DOUBLE_EQ(income[2].x(), 58 + 350);
    const QList<QPointF> spend = m.spendPoints();
    ASSERT_EQ(spend.size(), 3);
    // Spend is stored as a positive amount and drawn as a negative one, so the 900 of w2 is found
    // at y(-900).
    EXPECT_DOUBLE_EQ(chart.yOf(spend[1]), plot.y(-900));
    EXPECT_TRUE(m.incomeDimPoints().isEmpty());

    // The net runs through every column, the empty one at zero.
    const QList<QPointF> net = m.netPoints();
    ASSERT_EQ(net.size(), 4);
    EXPECT_DOUBLE_EQ(chart.yOf(net[1]), plot.y(-600));
    EXPECT_DOUBLE_EQ(chart.yOf(net[2]), y0);
    // Mixed, because w2 lies below zero while w1 and w4 lie above it.
    EXPECT_TRUE(m.netMixed());
    // With no column hovered the dots add up to the four columns: w1 and w4, then w2, then w3.
    EXPECT_EQ(m.positiveDots().size(), 2);
    EXPECT_EQ(m.negativeDots().size(), 1);
    EXPECT_EQ(m.zeroDots().size(), 1);
    EXPECT_TRUE(m.showsOverspentLegend());

    // Tick labels, "$0" at zero, centred on their lines.
    const QVariantList tickList = m.plotValues().tickLabels;
    ASSERT_EQ(tickList.size(), qsizetype(ticks.size()));
    // Without this flag the loop would pass silently if no tick carried the "$0" label.
    bool sawZero = false;
    for (const QVariant &tick : tickList) {
        if (tick.toMap().value("label").toString() == "$0") {
            sawZero = true;
            EXPECT_DOUBLE_EQ(tick.toMap().value("y").toDouble(), y0);
        }
    }
    EXPECT_TRUE(sawZero);
    // Three points per grid line but the last, which has no break after it.
    EXPECT_EQ(m.plotValues().gridLines.size(), qsizetype(3 * ticks.size() - 1));
}

TEST(CashFlowMirrorChartModel, LabelsEveryColumnUpToSixThenByAStride)
{
    // The strides match the column count divided by 8 and rounded up: 9 gives 2, 17 gives 3, 53
    // gives 7.
    const struct
    {
        int columns;
        int stride;
    } cases[] = {{1, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}, {53, 7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.columns);
        EXPECT_EQ(mirror::labelStride(c.columns), c.stride);
        std::vector<CashFlowBucket> buckets;
        // Keys are the column numbers, so a label's text tells which column it came from.
        for (int i = 0; i < c.columns; ++i)
            buckets.push_back(mirrorBucket(QByteArray::number(i).constData(), 10, 5, 5));
        Chart chart(buckets, 1066);
        const QVariantList labels = chart.model.columnLabels();
        // Columns 0, stride, 2 * stride and so on are labelled, so the count is rounded up: 53
        // columns at stride 7 give (53 + 6) / 7 = 8 labels.
        ASSERT_EQ(labels.size(), (c.columns + c.stride - 1) / c.stride);
        if (labels.size() > 1) {
            const QVariantMap second = labels[1].toMap();
            EXPECT_EQ(second.value("label").toString(), QString::number(c.stride));
            EXPECT_DOUBLE_EQ(second.value("x").toDouble(), chart.model.plot().columnCentre(c.stride));
        }
        EXPECT_DOUBLE_EQ(chart.model.columnLabelY(), 190 + 15);
    }
}

TEST(CashFlowMirrorChartModel, TheTooltipFlipsAtTheRightAndBottomEdgesAndStaysInside)
{
    const QSizeF card(208, 120);
    // The card goes 10 points right of and below the pointer if it fits there, and 248 + 10 + 208
    // = 466 still does. Otherwise it goes 10 points to the other side, each axis on its own, and a
    // result below 0 is held at 0, as for 150 - 10 - 208 = -68.
    const struct
    {
        const char *name;
        QPointF pointer;
        QSizeF chart;
        QPointF origin;
    } cases[] = {
        {"left edge: right of and below the pointer", {60, 20}, {466, 220}, {70, 30}},
        {"right edge: to the left", {450, 20}, {466, 220}, {450 - 10 - 208, 30}},
        {"bottom: above", {200, 180}, {466, 220}, {210, 180 - 10 - 120}},
        {"exactly fits on the right", {248, 90}, {466, 220}, {258, 100}},
        {"too narrow either way: held to the left edge", {150, 20}, {300, 220}, {0, 30}},
        {"too short either way: held to the top edge", {60, 100}, {466, 150}, {70, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mirror::tooltipOrigin(c.pointer, card, c.chart), c.origin);
    }

    // Through the model: the card's measured size and the pointer.
    Chart chart;
    chart.model.setTooltipWidth(card.width());
    chart.model.setTooltipHeight(card.height());
    chart.model.hoverAt(60, 20);
    EXPECT_EQ(QPointF(chart.model.tooltipX(), chart.model.tooltipY()), QPointF(70, 30));
    // 455 is still inside the plot, which ends at 458, so the hover counts; 455 + 10 + 208 is past
    // 466, so the card flips.
    chart.model.hoverAt(455, 20);
    EXPECT_EQ(QPointF(chart.model.tooltipX(), chart.model.tooltipY()), QPointF(455 - 10 - 208, 30));
}

TEST(CashFlowMirrorChartModel, HoverFindsTheColumnAndFillsTheCard)
{
    Chart chart;
    CashFlowMirrorChartModel &m = chart.model;
    // The index is the distance from the plot's left edge divided by the slot width, rounded down:
    // (170 - 58) / 100 gives 1. The left edge at 58 belongs to the plot and the right edge at 458
    // does not, while the bottom edge at y 190 still counts.
    const struct
    {
        const char *name;
        QPointF at;
        int index;
    } cases[] = {
        {"over the amount labels", {57, 50}, -1},  {"the first column's left edge", {58, 50}, 0},
        {"the second column", {170, 50}, 1},      {"the last point of the plot", {457.9, 50}, 3},
        {"past the plot", {458, 50}, -1},         {"on the plot bottom", {170, 190}, 1},
        {"over the period labels", {170, 191}, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m.hoverAt(c.at.x(), c.at.y());
        EXPECT_EQ(m.hoverIndex(), c.index);
    }

    m.hoverAt(170, 50);
    EXPECT_DOUBLE_EQ(m.hoverColumnX(), 158);
    EXPECT_EQ(m.hoverValues().title, "Week of w2");
    EXPECT_EQ(m.tooltipIncome(), "$300.00");
    EXPECT_EQ(m.tooltipSpend(), "$900.00");
    EXPECT_EQ(m.tooltipNetLabel(), "Overspent");
    EXPECT_EQ(m.tooltipNet(), QStringLiteral("\u2212$600.00"));
    EXPECT_EQ(m.hoverTone(), CashFlowMirrorChartModel::Tone::Negative);
    // The hovered dot is drawn larger, on its own.
    EXPECT_EQ(m.hoverValues().points.size(), 1);
    EXPECT_TRUE(m.negativeDots().isEmpty());

    // x 270 is in the empty third week, which can be hovered although it has no bars.
    m.hoverAt(270, 50);
    EXPECT_EQ(m.tooltipNetLabel(), "Net");
    EXPECT_EQ(m.tooltipNet(), "$0.00");
    EXPECT_EQ(m.hoverTone(), CashFlowMirrorChartModel::Tone::Zero);

    m.endHover();
    EXPECT_EQ(m.hoverIndex(), -1);
    EXPECT_TRUE(m.hoverValues().points.isEmpty());

    // Too narrow for a plot: no hover, no clicks, bars of no width.
    Chart narrow(fourWeeks(), 60);
    // 60 points are fewer than the 66 kept free at the sides. x 59 lies past the left margin, so
    // it is the missing plot width and not the position that turns the pointer away.
    QSignalSpy picks(&narrow.model, &CashFlowMirrorChartModel::picked);
    narrow.model.hoverAt(59, 50);
    narrow.model.clickAt(59);
    EXPECT_EQ(narrow.model.hoverIndex(), -1);
    EXPECT_EQ(picks.count(), 0);
    EXPECT_DOUBLE_EQ(narrow.model.barWidth(), 0);
}

TEST(CashFlowMirrorChartModel, NetsWithinHalfACentCountAsZero)
{
    // A net counts as zero only strictly within half a cent: 0.004 does, 0.005 already has a sign.
    // Income and spend are equal in each case, so the differences can only come from the net
    // passed in.
    const struct
    {
        double net;
        CashFlowMirrorChartModel::Tone tone;
        const char *label;
        bool overspentLegend;
    } cases[] = {
        {-0.004, CashFlowMirrorChartModel::Tone::Zero, "Net", false},
        {-0.005, CashFlowMirrorChartModel::Tone::Negative, "Overspent", true},
        {0.004, CashFlowMirrorChartModel::Tone::Zero, "Net", false},
        {0.005, CashFlowMirrorChartModel::Tone::Positive, "Net", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.net);
        Chart chart({mirrorBucket("w1", 100, 100, c.net)});
        // A single column fills the whole 400-point plot, so x 100 hits it.
        chart.model.hoverAt(100, 50);
        EXPECT_EQ(chart.model.hoverTone(), c.tone);
        EXPECT_EQ(chart.model.tooltipNetLabel(), c.label);
        EXPECT_EQ(chart.model.showsOverspentLegend(), c.overspentLegend);
    }
}

TEST(CashFlowMirrorChartModel, ThePickedColumnStaysStrongAndAClickAsksForAColumn)
{
    Chart chart;
    CashFlowMirrorChartModel &m = chart.model;
    // The bars split over two lists: the income of w2 stays in the strong one, and those of w1 and
    // w4 move to the dim one.
    m.setSelectedKey(QStringLiteral("w2"));
    EXPECT_EQ(m.incomePoints().size(), 1);
    EXPECT_EQ(m.incomeDimPoints().size(), 2);
    EXPECT_EQ(m.spendPoints().size(), 1);
    EXPECT_DOUBLE_EQ(m.spendPoints()[0].x(), 58 + 150);

    // A key of no column dims every bar.
    m.setSelectedKey(QStringLiteral("last-month"));
    EXPECT_TRUE(m.incomePoints().isEmpty());
    EXPECT_EQ(m.incomeDimPoints().size(), 3);
    // No selection is not the same as a key that matches nothing: here every bar is strong again.
    m.setSelectedKey(std::nullopt);
    EXPECT_EQ(m.incomePoints().size(), 3);

    // Only the x of a click counts; a read-only chart ignores clicks.
    QSignalSpy picks(&m, &CashFlowMirrorChartModel::picked);
    // (380 - 58) / 100 falls in column 3, which is w4, while x 30 is over the amount labels, so
    // two clicks give one signal.
    m.clickAt(380);
    m.clickAt(30);
    ASSERT_EQ(picks.count(), 1);
    EXPECT_EQ(picks[0][0].toString(), "w4");
    m.setSelectable(false);
    m.clickAt(380);
    EXPECT_EQ(picks.count(), 1);
}

TEST(CashFlowMirrorChartModel, EmptyPeriodsShowTheEmptyTextAndAFlatAxisSitsOnTheBottom)
{
    Chart none(std::vector<CashFlowBucket>{});
    EXPECT_TRUE(none.model.isEmpty());
    EXPECT_EQ(none.model.emptyText(), "Nothing yet.");
    EXPECT_EQ(none.model.summary(), "No income or spending in this week range.");

    // Buckets that hold nothing but zeros count as empty, just like having no buckets.
    Chart zeros({mirrorBucket("w1", 0, 0, 0), mirrorBucket("w2", 0, 0, 0)});
    EXPECT_TRUE(zeros.model.isEmpty());
    // With no span every mark sits on the plot bottom and bars have no height.
    const mirror::MirrorPlot flat(QSizeF(466, 220), 2, 0, 0);
    EXPECT_DOUBLE_EQ(flat.y(500), 190);
    EXPECT_DOUBLE_EQ(flat.zeroY(), 190);
    EXPECT_TRUE(zeros.model.incomePoints().isEmpty());
    EXPECT_TRUE(zeros.model.spendPoints().isEmpty());
    EXPECT_FALSE(Chart().model.isEmpty());
}

TEST(CashFlowMirrorChartModel, NewPeriodsMoveFromTheOldShapes)
{
    Chart chart;
    CashFlowMirrorChartModel &m = chart.model;
    const QList<QPointF> before = m.netPoints();
    // Attached after the fixture has filled the model, so only later changes are counted.
    QSignalSpy started(&m, &CashFlowMirrorChartModel::transitionStarted);

    std::vector<CashFlowBucket> next = fourWeeks();
    // w2 goes from a net of -600 to 200. The fifth week added below also narrows the slots from
    // 100 to 80 points.
    next[1].netIncome = 200;
    next[1].spend = 100;
    next.push_back(mirrorBucket("w5", 50, 20, 30));
    // Passed without a move, because the end of the test hands over the same list again.
    m.setBuckets(next);
    ASSERT_EQ(started.count(), 1);
    EXPECT_DOUBLE_EQ(m.progress(), 0);
    // At the start the old columns keep their amounts and the new one sits on the zero line.
    const QList<QPointF> start = m.netPoints();
    ASSERT_EQ(start.size(), 5);
    const mirror::MirrorPlot &plot = m.plot();
    EXPECT_NEAR(chart.yOf(start[1]), plot.y(-600), 1e-9);
    EXPECT_NEAR(chart.yOf(start[4]), plot.zeroY(), 1e-9);
    // The texts are the new ones at once.
    m.hoverAt(58 + 80 * 1.5, 50);
    EXPECT_EQ(m.tooltipNet(), "+$200.00");

    // Progress is set by hand, so the test needs no clock: halfway from -600 to 200 is -600 + 0.5
    // * 800 = -200.
    m.setProgress(0.5);
    EXPECT_NEAR(chart.yOf(m.netPoints()[1]), m.plot().y(-200), 1e-9);
    m.setProgress(1);
    EXPECT_NEAR(chart.yOf(m.netPoints()[1]), m.plot().y(200), 1e-9);
    EXPECT_EQ(before.size(), 4);

    // The same periods again start nothing.
    m.setBuckets(next);
    EXPECT_EQ(started.count(), 1);
}

} // namespace
} // namespace fenlark::insights
