// The trend comparison chart: the rows it draws for each metric, running totals or bars, the
// value axis and its rules, which buckets carry a label, the bucket under the pointer and where
// its tooltip goes.
#include "features/insights/trends/page/TrendComparisonChartModel.h"

#include "TrendChartFixtures.h"
#include "platform/charts/NiceTicks.h"
#include "support/GermanLocale.h"
#include "ui/MoneyText.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace fenlark::insights {
namespace {

using fixtures::point;
using std::nullopt;
using Values = std::vector<std::optional<double>>;

// A chart of `points` for one metric, by bucket or as running totals, without names or reference.
TrendComparisonChartInput trendChartOf(std::vector<TrendPoint> points, TrendMetric metric = TrendMetric::Spend,
                                  bool cumulative = false)
{
    TrendComparisonChartInput input;
    // The names and the reference are left at their defaults, so a test that needs them sets them
    // on the returned input, as the hover fixture and the reference line cases do.
    input.points = std::move(points);
    input.metric = metric;
    input.cumulative = cumulative;
    return input;
}

// Day 1 has everything; day 2 income but no spend now and nothing before; day 3 spend only.
std::vector<TrendPoint> trendThreeDays()
{
    // The arguments run label, comparison label, spend, comparison spend, income, comparison
    // income, and trailing ones may be left out. Day 1 therefore nets 100 − 10 = 90 now and 90 − 8
    // = 82 before, while day 3 has no income on either side and can have no net.
    return {point("Jun 1", "May 1", 10, 8, 100, 90), point("Jun 2", nullopt, nullopt, nullopt, 50, nullopt),
            point("Jun 3", "May 3", 5, 4)};
}

TEST(TrendComparisonRows, ValuesFollowTheMetricAndAddUpOnlyWhenCumulative)
{
    const struct
    {
        // Names the case in every failure message, since the loop below runs all cases within one
        // test.
        const char *row;
        TrendMetric metric;
        bool cumulative;
        // An absent value stays absent in a running total, but the sum carries on across it.
        // Spending of 10, nothing, 5 becomes 10, nothing, 15, and income of 100, 50, nothing
        // becomes 100, 150, nothing. Treating the gap as 0 would put a value on a day that has
        // none.
        Values current;
        Values comparison;
        // By bucket the axis shows the bucket's own label. As a running total it shows the
        // position counted from 1, so rows of two periods can be read against each other by day
        // number.
        QStringList axis;
    } cases[] = {
        {"spending by bucket", TrendMetric::Spend, false, {10, nullopt, 5}, {8, nullopt, 4}, {"Jun 1", "Jun 2", "Jun 3"}},
        {"spending running", TrendMetric::Spend, true, {10, nullopt, 15}, {8, nullopt, 12}, {"1", "2", "3"}},
        {"income running", TrendMetric::Income, true, {100, 150, nullopt}, {90, nullopt, nullopt}, {"1", "2", "3"}},
        // Net needs both income and spend: day 2 has no current value, day 3 none at all.
        {"net by bucket", TrendMetric::Net, false, {90, nullopt, nullopt}, {82, nullopt, nullopt}, {"Jun 1", "Jun 2", "Jun 3"}},
        {"net running", TrendMetric::Net, true, {90, nullopt, nullopt}, {82, nullopt, nullopt}, {"1", "2", "3"}},
    };
    const std::vector<TrendPoint> points = trendThreeDays();
    for (const auto &c : cases) {
        const std::vector<TrendChartRow> rows = trendChartRows(points, c.metric, c.cumulative);
        // The checks below index the rows, so a wrong count has to end the test here.
        ASSERT_EQ(rows.size(), 3u) << c.row;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rows[std::size_t(i)].index, i) << c.row;
            EXPECT_EQ(rows[std::size_t(i)].axis, c.axis[i]) << c.row << " " << i;
            EXPECT_EQ(rows[std::size_t(i)].current, c.current[std::size_t(i)]) << c.row << " " << i;
            EXPECT_EQ(rows[std::size_t(i)].comparison, c.comparison[std::size_t(i)]) << c.row << " " << i;
        }
        // The label stays that of the bucket even where the axis shows a position. The tooltip
        // needs both, as in "Day 3 · Jun 3".
        EXPECT_EQ(rows[0].label, "Jun 1");
        EXPECT_EQ(rows[1].comparisonLabel, nullopt);
    }
}

// The backend names buckets by key; the reader's language names the month or day.
TEST(TrendComparisonRows, BucketKeysAreNamedInTheReadersLanguage)
{
    // One key of each shape: a year and month, a full date, and a text that is neither. The last
    // has no name in any language and has to come through unchanged, as "W1" does under both
    // locales below.
    const std::vector<TrendPoint> points{point("2026-12", "2025-12", 10, 20), point("2026-06-05", "2026-05-05", 1, 2),
                                         point("W1", nullopt, 1, nullopt)};
    // The rows are built anew on each call, so the same points can be named once before and once
    // after the locale changes. Each row adds two texts, its axis and then its comparison label,
    // with an empty text where it has no comparison.
    const auto axes = [&points] {
        std::vector<QString> out;
        for (const TrendChartRow &row : trendChartRows(points, TrendMetric::Spend, false))
            out.insert(out.end(), {row.axis, row.comparisonLabel.value_or(QString())});
        return out;
    };
    EXPECT_EQ(axes(), (std::vector<QString>{"Dec 2026", "Dec 2025", "Jun 5", "May 5", "W1", ""}));
    // Has to come after the first check, which expects the English names.
    const fenlark::testing::GermanLocale german;
    EXPECT_EQ(axes(), (std::vector<QString>{"Dez. 2026", "Dez. 2025", "5. Juni", "5. Mai", "W1", ""}));
}

TEST(TrendComparisonRows, AnEighthOfTheRowsCarryALabelAboveEight)
{
    // The step is the row count divided by eight and rounded up, and at least 1, so no more than
    // eight labels are drawn. Nine rows give 9 / 8, rounded up to 2, 17 give 3, and 53 give 7. No
    // rows still give 1, which keeps the step usable as a loop increment or a divisor.
    const struct
    {
        int rows;
        int step;
    } cases[] = {{0, 1}, {1, 1}, {8, 1}, {9, 2}, {12, 2}, {16, 2}, {17, 3}, {31, 4}, {53, 7}};
    for (const auto &c : cases)
        EXPECT_EQ(trendLabelStep(c.rows), c.step) << c.rows << " rows";

    // A month of days: 1, 5, 9, ..., 29 at their buckets' centres.
    TrendComparisonChartModel model;
    // Thirty-one rows give a step of 4. As a running total the axis text is the day's position,
    // which lets the loop below turn each label back into its row index.
    model.setChart(trendChartOf(fixtures::junePoints(31, 31), TrendMetric::Spend, true));
    // Label positions depend on the plot and the band width, so the chart gets its size before
    // they are read.
    model.setWidth(800);
    model.setHeight(240);
    QStringList labels;
    for (const QVariant &label : model.xLabels()) {
        labels << label.toMap()["label"].toString();
        // Labels count from 1 and rows from 0. Label "5" is row 4, whose centre lies 4.5 band
        // widths right of the plot's left edge.
        const int index = labels.back().toInt() - 1;
        EXPECT_DOUBLE_EQ(label.toMap()["x"].toDouble(), model.plotValues().plotLeft() + (index + 0.5) * model.bandValues().bandWidth);
    }
    EXPECT_EQ(labels, (QStringList{"1", "5", "9", "13", "17", "21", "25", "29"}));
}

TEST(TrendComparisonChartModel, ARunningTotalDrawsLinesAndAnythingElseDrawsBars)
{
    TrendComparisonChartModel model;
    model.setChart(trendChartOf(trendThreeDays(), TrendMetric::Net, true));
    // The net of day 2 and day 3 is absent: the running line simply has no vertex there.
    EXPECT_EQ(model.currentLine(), (QList<QPointF>{{0, 90}}));
    // The points are in chart units, the row index across and the value up, not in pixels.
    EXPECT_EQ(model.comparisonLine(), (QList<QPointF>{{0, 82}}));
    EXPECT_TRUE(model.currentBars().isEmpty());
    EXPECT_TRUE(model.comparisonBars().isEmpty());

    // The same model goes from lines to bars here, so this also checks that the lines of the
    // previous chart are gone and not merely joined by bars.
    model.setChart(trendChartOf(trendThreeDays()));
    EXPECT_TRUE(model.currentLine().isEmpty());
    // Day 2 has no spend and gets no bar. The others keep their row index, so x goes from 0 to 2
    // and day 3 stays in its own band.
    EXPECT_EQ(model.currentBars(), (QList<QPointF>{{0, 10}, {2, 5}}));
    EXPECT_EQ(model.comparisonBars(), (QList<QPointF>{{0, 8}, {2, 4}}));
    model.setWidth(600);
    model.setHeight(280);
    // The offsets are measured from the centre of the band, so a negative one lies to its left.
    EXPECT_LT(model.bandValues().leadingOffset, 0) << "the comparison bar sits left of the current one";
    EXPECT_GT(model.bandValues().trailingOffset, 0);
    // The two bars side by side must not be wider than their band, or they would run into the next
    // bucket.
    EXPECT_LE(2 * model.bandValues().barWidth, model.bandValues().bandWidth);
    // Each row is centred on its index with half a band on either side. Rows 0 to 2 therefore span
    // −0.5 to 2.5, which is three whole bands.
    EXPECT_DOUBLE_EQ(model.plotValues().xMin, -0.5);
    EXPECT_DOUBLE_EQ(model.plotValues().xMax, 2.5);
}

TEST(TrendComparisonChartModel, TheScaleSpansZeroAndTheDrawnValues)
{
    const struct
    {
        const char *row;
        std::vector<TrendPoint> points;
        TrendMetric metric;
        // The range takes in zero even when no value is near it. Nets of 120 − 500 = −380 and 100
        // − 300 = −200 give −380 to 0, and spending of 40 to 90 gives 0 to 90, because bars start
        // from zero.
        double low;
        double high;
        // In these cases the rule at zero appears just where the range goes below zero. When zero
        // is the bottom of the scale there is nothing beneath it to divide off.
        bool zeroRule;
    } cases[] = {
        {"nothing drawn", {point("W1", nullopt, 0, nullopt), point("W2", nullopt, nullopt, 0)}, TrendMetric::Spend, 0, 0, false},
        {"spending", {point("W1", nullopt, 40, 90), point("W2", nullopt, 75, nullopt)}, TrendMetric::Spend, 0, 90, false},
        {"only negative nets", {point("W1", nullopt, 500, 300, 120, 100)}, TrendMetric::Net, -380, 0, true},
        {"nets either side", {point("W1", nullopt, 500, 100, 120, 400)}, TrendMetric::Net, -380, 300, true},
    };
    for (const auto &c : cases) {
        TrendComparisonChartModel model;
        model.setChart(trendChartOf(c.points, c.metric));
        EXPECT_EQ(trendValueRange(model.rows()), (TrendValueRange{c.low, c.high})) << c.row;
        // The expected ticks come from the same helper with the case's own range, so the test pins
        // what the model passes to it and not the rounding inside it.
        EXPECT_EQ(model.ticks(), charts::niceAxisTicks(c.low, c.high, 4)) << c.row;
        // The scale ends on its outermost ticks and not on the data, so the top and bottom grid
        // lines are the plot's edges. The two checks after these make sure that no drawn value
        // falls outside.
        EXPECT_DOUBLE_EQ(model.plotValues().yMin, model.ticks().front()) << c.row;
        EXPECT_DOUBLE_EQ(model.plotValues().yMax, model.ticks().back()) << c.row;
        EXPECT_LE(model.plotValues().yMin, c.low) << c.row;
        EXPECT_GE(model.plotValues().yMax, c.high) << c.row;
        EXPECT_EQ(model.showsZeroRule(), c.zeroRule) << c.row;
    }
    // Every value 0 or absent: the single tick 0, and a scale from 0 to 0.
    TrendComparisonChartModel flat;
    flat.setChart(trendChartOf({point("W1", nullopt, 0, nullopt)}));
    EXPECT_EQ(flat.ticks(), std::vector<double>{0});
    // The scale has no height here, so code that divides by yMax − yMin has to allow for zero.
    EXPECT_EQ(flat.plotValues().yMin, 0);
    EXPECT_EQ(flat.plotValues().yMax, 0);
}

TEST(TrendComparisonChartModel, TheValueAxisLabelsSitOnTheirGridLines)
{
    TrendComparisonChartModel model;
    model.setChart(trendChartOf(fixtures::twelveWeeks()));
    model.setWidth(900);
    model.setHeight(280);
    const QVariantList ticks = model.plotValues().tickLabels;
    // The loop below reads labels, ticks and grid points by the same index, so their counts must
    // agree first.
    ASSERT_EQ(ticks.size(), qsizetype(model.ticks().size()));
    const QList<QPointF> grid = model.plotValues().gridLines;
    // Each grid line takes two points, with one separator between neighbouring lines and none
    // after the last. Four ticks would give 3 × 4 − 1 = 11 points.
    ASSERT_EQ(grid.size(), 3 * ticks.size() - 1);
    for (int i = 0; i < ticks.size(); ++i) {
        const QVariantMap tick = ticks[i].toMap();
        const double value = model.ticks()[std::size_t(i)];
        EXPECT_EQ(tick["label"].toString(), ui::MoneyText::trendAxisAmountLabel(value));
        // Pixels grow downwards while values grow upwards, so the distance is taken from the
        // plot's bottom. A value at yMin lands on the bottom edge and one at yMax on the top edge.
        const double expectedY = model.plot().bottom() - (value - model.plotValues().yMin) / (model.plotValues().yMax - model.plotValues().yMin) * model.plot().height();
        EXPECT_NEAR(tick["y"].toDouble(), expectedY, 1e-9);
        // Line i starts at 3 × i and ends one point later. Grid points are in chart units while
        // the label's y is in pixels, and it is the shared tick value that ties the two together.
        EXPECT_EQ(grid[3 * i], QPointF(model.plotValues().xMin, value));
        EXPECT_EQ(grid[3 * i + 1], QPointF(model.plotValues().xMax, value));
        if (i > 0) {
            // The point just before line i is the separator. Its x is not a number, which breaks
            // the path, as otherwise the end of one line would be joined to the start of the next.
            EXPECT_TRUE(std::isnan(grid[3 * i - 1].x())) << "each grid line is its own run";
        }
    }
    EXPECT_GT(model.plotValues().plotLeft(), model.bandValues().yLabelRight) << "the labels end left of the plot";
    EXPECT_GT(model.bandValues().xLabelTop, model.plot().bottom());
}

TEST(TrendComparisonChartModel, TheReferenceLineShowsOnlyAboveZeroAndWithinTheScale)
{
    // Drawn values up to 90; the scale's top tick lies above that.
    const std::vector<TrendPoint> points{point("Jun 1", "May 1", 40, 90)};
    const double top = charts::niceAxisTicks(0, 90, 4).back();
    // Two cases below need room between the largest value and the top tick. If both were 90, their
    // midpoint would be 90 as well and would prove nothing.
    ASSERT_GT(top, 90);
    const struct
    {
        const char *row;
        std::optional<double> value;
        // Value and label are independent. A label without a value draws nothing, and a value
        // without a label still draws its line.
        std::optional<QString> label;
        bool shown;
        // The label is empty whenever the line is hidden, so a view cannot show the word "Budget"
        // with no line beside it.
        QString shownLabel;
    } cases[] = {
        {"none", nullopt, QString("Budget"), false, ""},
        {"zero", 0, QString("Budget"), false, ""},
        {"below zero", -50, QString("Budget"), false, ""},
        {"above the top tick", top + 1, QString("Budget"), false, ""},
        {"at the top tick", top, QString("Budget"), true, "Budget"},
        {"between the largest value and the top tick", (90 + top) / 2, QString("Budget"), true, "Budget"},
        {"without a label", 60, nullopt, true, ""},
    };
    for (const auto &c : cases) {
        TrendComparisonChartModel model;
        TrendComparisonChartInput input = trendChartOf(points, TrendMetric::Spend, true);
        input.referenceValue = c.value;
        input.referenceLabel = c.label;
        // What a view reads as the chart changes: the new scale is already in place.
        bool shownOnChange = false;
        // The handler runs inside setChart, at the moment the signal is emitted. If the model
        // emitted before replacing its ticks, showsReference would be judged against the previous
        // scale, and a reference within the new one could be hidden from a view that reads it only
        // then.
        QObject::connect(&model, &TrendComparisonChartModel::chartChanged, [&] { shownOnChange = model.showsReference(); });
        model.setChart(input);
        EXPECT_EQ(model.showsReference(), c.shown) << c.row;
        EXPECT_EQ(shownOnChange, c.shown) << c.row;
        EXPECT_EQ(model.referenceLabel(), c.shownLabel) << c.row;
    }
}

class TrendComparisonHover : public ::testing::Test
{
protected:
    // Running totals get thirty days of June of which fourteen have current values, and bars get
    // twelve weeks. The tests rely on these counts for their band numbers. The model belongs to
    // the test, because a QObject cannot be copied out of a helper.
    void lay(TrendComparisonChartModel &model, bool cumulative)
    {
        TrendComparisonChartInput input =
            trendChartOf(cumulative ? fixtures::junePoints(30, 14) : fixtures::twelveWeeks(), TrendMetric::Spend, cumulative);
        input.currentName = "Jun 1 – 14, 2025";
        input.comparisonName = "May 1 – 14, 2025";
        model.setChart(input);
        model.setWidth(900);
        model.setHeight(280);
    }
};

TEST_F(TrendComparisonHover, ThePointerPicksTheBandUnderItAndClearsOutsideThePlot)
{
    TrendComparisonChartModel model;
    lay(model, false);
    // Pointer positions are measured from the chart's left edge and not from the plot's, so each
    // case adds the plot's own left.
    const double left = model.plot().left();
    const double width = model.plot().width();
    const struct
    {
        const char *row;
        double x;
        // The band is the distance from the plot's left divided by the band width and rounded
        // down, so 3.5 bands give index 3. The right edge would come out as 12 and counts as the
        // last band, 11, while half a point further is outside and gives −1.
        int index;
    } cases[] = {
        {"first band's left edge", left, 0},
        {"inside the fourth band", left + width * 3.5 / 12, 3},
        {"the plot's right edge", left + width, 11},
        {"beyond the right edge", left + width + 0.5, -1},
        {"on the value labels", left - 1, -1},
    };
    QSignalSpy changes(&model, &TrendComparisonChartModel::hoverChanged);
    for (const auto &c : cases) {
        model.hoverAt(c.x);
        EXPECT_EQ(model.hoverValues().index, c.index) << c.row;
        EXPECT_EQ(model.hoverValues().shown, c.index >= 0) << c.row;
    }
    // The last case left the index at −1. The first move below enters band 3 and is the one change
    // counted, and the second stays in that band.
    changes.clear();
    model.hoverAt(left + width * 3.5 / 12);
    model.hoverAt(left + width * 3.6 / 12);
    EXPECT_EQ(changes.count(), 1) << "a move within the same band changes nothing";
    model.endHover();
    EXPECT_EQ(model.hoverValues().index, -1);
}

TEST_F(TrendComparisonHover, ABandHighlightsTheWholeScaleAndItsTooltipSitsInsideFromTheTop)
{
    TrendComparisonChartModel model;
    lay(model, false);
    model.hoverAt(model.plot().left() + model.plot().width() * 4.5 / 12);
    ASSERT_EQ(model.hoverValues().index, 4);
    // The highlight is a single bar at the hovered index that reaches the top of the scale
    // whatever the row's own values are.
    EXPECT_EQ(model.hoverBand(), (QList<QPointF>{{4, model.plotValues().yMax}}));
    // Point markers belong to running totals, where a line passes through the value. A hovered bar
    // has none.
    EXPECT_TRUE(model.hoverValues().points.isEmpty());
    EXPECT_EQ(model.annotationPlacement(), TrendComparisonChartModel::Placement::Below);
    const QSizeF card(200, 90);
    const QRectF rect = model.tooltipRect(card);
    // The card hangs 4 points below the plot's top edge and is centred on its band, as long as it
    // fits within the chart.
    EXPECT_DOUBLE_EQ(rect.top(), model.plot().top() + 4);
    EXPECT_DOUBLE_EQ(rect.center().x(), model.plot().left() + 4.5 * model.bandValues().bandWidth);

    // The last band's card is pushed back inside the chart's right edge.
    model.hoverAt(model.plot().right());
    EXPECT_DOUBLE_EQ(model.tooltipRect(card).right(), 900);
}

TEST_F(TrendComparisonHover, ARunningTotalShowsARuleWithThePointAndTheTooltipAtTheTop)
{
    TrendComparisonChartModel model;
    lay(model, true);
    const double band = model.bandValues().bandWidth;
    model.hoverAt(model.plot().left() + band * 9.5);
    ASSERT_EQ(model.hoverValues().index, 9);
    EXPECT_TRUE(model.hoverBand().isEmpty());
    // There is one marker, on the current line only, although the comparison line has a value for
    // this day too.
    ASSERT_EQ(model.hoverValues().points.size(), 1);
    EXPECT_EQ(model.hoverValues().points[0].x(), 9);
    EXPECT_DOUBLE_EQ(model.hoverValues().points[0].y(), model.rows()[9].current.value());
    EXPECT_EQ(model.annotationPlacement(), TrendComparisonChartModel::Placement::Top);
    const QRectF rect = model.tooltipRect({200, 90});
    // With running totals the card starts at the chart's top edge, without the 4 points used for
    // bars.
    EXPECT_DOUBLE_EQ(rect.top(), 0);
    EXPECT_DOUBLE_EQ(rect.center().x(), model.plot().left() + 9.5 * band);
    // Near the left edge the card stays inside the chart.
    model.hoverAt(model.plot().left() + 1);
    // The first band's centre is less than half the card's 200 points from the chart's left edge,
    // so centring alone would place the card partly outside.
    EXPECT_DOUBLE_EQ(model.tooltipRect({200, 90}).left(), 0);

    // A day past today has no current value: the rule and tooltip, but no point.
    model.hoverAt(model.plot().left() + band * 20.5);
    EXPECT_TRUE(model.hoverValues().shown);
    EXPECT_TRUE(model.hoverValues().points.isEmpty());
}

TEST_F(TrendComparisonHover, AHoveredPositionOutlivesPointsThatNoLongerReachIt)
{
    TrendComparisonChartModel model;
    lay(model, false);
    model.hoverAt(model.plot().right());
    ASSERT_EQ(model.hoverValues().index, 11);
    // Fewer points do not reset the index. It stays at 11 while only rows 0 and 1 exist, so code
    // that looks up the hovered row must go by shown and not by an index of zero or more.
    model.setChart(trendChartOf({point("Jun 2", nullopt, 10, 5), point("Jun 9", nullopt, 12, 6)}));
    EXPECT_EQ(model.hoverValues().index, 11);
    EXPECT_FALSE(model.hoverValues().shown);
    EXPECT_TRUE(model.hoverBand().isEmpty());
    EXPECT_EQ(model.hoverValues().title, "");
    EXPECT_TRUE(model.tooltipLines().isEmpty());
    // The next move works the band out from the new rows. With two bands, the right edge gives
    // index 1.
    model.hoverAt(model.plot().right());
    EXPECT_EQ(model.hoverValues().index, 1);
}

TEST(TrendComparisonTooltip, TitleAndAmountsFollowWhatTheRowHas)
{
    // The index is 0 in every case, so the day number in a title can only come from the axis text.
    const auto row = [](QString axis, QString label, std::optional<QString> comparisonLabel, std::optional<double> current,
                        std::optional<double> comparison) {
        return TrendChartRow{0, std::move(axis), std::move(label), std::move(comparisonLabel), current, comparison};
    };
    using Line = TrendTooltipLine;
    const struct
    {
        const char *name;
        TrendChartRow row;
        bool cumulative;
        // The difference is current less comparison and needs both. 120 − 100.50 gives "+$19.50",
        // 80 − 90.50 gives "($10.50)" in brackets, and 5 − 5.004 rounds to "$0.00" without a sign.
        // With one value missing, both its line and the difference are left out.
        TrendTooltip expected;
    } cases[] = {
        {"a day of a running total", row("3", "Jun 3", QString("May 3"), 120, 100.5), true,
         {"Day 3 \u00B7 Jun 3 vs May 3", {Line{"June", "$120.00"}, Line{"May", "$100.50"}, Line{"Difference", "+$19.50", true}}}},
        {"a week below its comparison", row("Jun 2", "Jun 2", QString("Jun 3, 2024"), 80, 90.5), false,
         {"Jun 2 vs Jun 3, 2024", {Line{"June", "$80.00"}, Line{"May", "$90.50"}, Line{"Difference", "($10.50)", true}}}},
        {"equal labels show once", row("Mar", "Mar", QString("Mar"), 5, 5.004), false,
         {"Mar", {Line{"June", "$5.00"}, Line{"May", "$5.00"}, Line{"Difference", "$0.00", true}}}},
        {"no current value: the comparison's label", row("20", "Jun 20", QString("May 20"), nullopt, 400), true,
         {"Day 20 \u00B7 May 20", {Line{"May", "$400.00"}}}},
        {"no comparison", row("Jun 9", "Jun 9", nullopt, 30, nullopt), false, {"Jun 9", {Line{"June", "$30.00"}}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(trendTooltip(c.row, c.cumulative, "June", "May"), c.expected) << c.name;
}

TEST(TrendComparisonChartModel, NoPointsShowOnlyTheEmptyText)
{
    TrendComparisonChartModel model;
    model.setChart(trendChartOf({}));
    EXPECT_TRUE(model.isEmpty());
    EXPECT_EQ(model.emptyText(), "No activity in this window yet.");
    EXPECT_TRUE(model.xLabels().isEmpty());
    model.setWidth(600);
    model.setHeight(280);
    // The pointer is well inside the chart's width, so the index stays at −1 because there are no
    // rows and not because of the position.
    model.hoverAt(300);
    EXPECT_EQ(model.hoverValues().index, -1);
}

TEST(TrendComparisonChartModel, TheHeroChartsAWindowNamedByItsTwoRanges)
{
    const TrendWindowData data = fixtures::monthToDateWindow();
    ResolvedTrendWindow window;
    window.key = data.key.view();
    window.cumulative = true;
    const TrendComparisonChartInput input =
        TrendComparisonChartInput::forWindow(data, window, TrendMetric::Income, QDate(2025, 6, 14));
    EXPECT_EQ(input.points, data.points);
    EXPECT_EQ(input.metric, TrendMetric::Income);
    EXPECT_TRUE(input.cumulative);
    EXPECT_EQ(input.currentName, "Jun 1 \u2013 Jun 14, 2025");
    EXPECT_EQ(input.comparisonName, "May 1 \u2013 May 14, 2025");
    // The hero draws no reference line. The running total among the signals uses the same chart
    // and sets the budget as its reference.
    EXPECT_EQ(input.referenceValue, nullopt);

    TrendComparisonChartModel model;
    model.setChart(input);
    EXPECT_EQ(model.accessibilityLabel(), "Jun 1 \u2013 Jun 14, 2025 compared with May 1 \u2013 May 14, 2025");
}

} // namespace
} // namespace fenlark::insights
