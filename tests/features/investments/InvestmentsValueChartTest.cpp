// The value chart: where its date and value labels go, its value domain and the hovered point.
#include "features/investments/page/InvestmentsValueChartModel.h"
#include "features/investments/rules/InvestmentValueChartRules.h"

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <limits>

namespace fenlark::investments {
namespace {

// Builds one point a day from March 1, 2025, in the order given, so an index maps straight to a
// date: index 2 is March 3, the day the hover test expects.
std::vector<InvestmentValuePoint> series(std::vector<double> values)
{
    std::vector<InvestmentValuePoint> out;
    for (std::size_t i = 0; i < values.size(); ++i)
        out.push_back({records::SharedText(QDate(2025, 3, 1).addDays(qint64(i)).toString(Qt::ISODate).toStdString()), values[i]});
    return out;
}

// A label's x is the index of its point, so this list tells which points are labelled whatever the
// text says.
std::vector<int> labelled(const InvestmentsValueChartModel &chart)
{
    std::vector<int> out;
    for (const QVariant &label : chart.dateLabels())
        out.push_back(label.toMap().value("x").toInt());
    return out;
}

TEST(InvestmentsValueChart, DateLabelsKeepTheirSpacingAtEveryWidth)
{
    // Ticks go up from zero by an even step, and the last point is labelled as well. A tick too
    // close to the last one gives way to it: with 12 points the step is 3, so 0, 3 and 6 stay and
    // 9 yields to 11.
    const struct
    {
        int count, widthSteps;
        std::vector<int> indices;
    } cases[] = {
        {0, 60, {}},
        {1, 60, {0}},
        {2, 60, {0, 1}},
        {3, 60, {0, 1, 2}},
        {10, 60, {0, 2, 4, 6, 9}},
        {12, 60, {0, 3, 6, 11}},
        {30, 60, {0, 6, 12, 18, 29}},
        {5, 20, {0, 4}},
        {200, 10, {0, 199}}, // narrower than the value labels: the ends only
        {3, 0, {0, 2}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chartXTickIndices(c.count, c.widthSteps), c.indices) << c.count << " points, " << c.widthSteps << " steps";

    // Labels near an end are anchored so that they grow inwards: with a last index of 9, both -0.4
    // and 8.5 count as being at an end. A missing or NaN value falls back to the centred anchor.
    const struct
    {
        std::optional<double> value;
        int lastIndex;
        ChartLabelAnchor anchor;
    } anchors[] = {
        {0, 0, ChartLabelAnchor::Top}, // a lone point: its label centres
        {0, 9, ChartLabelAnchor::TopLeading},
        {-0.4, 9, ChartLabelAnchor::TopLeading},
        {4, 9, ChartLabelAnchor::Top},
        {8.5, 9, ChartLabelAnchor::TopTrailing},
        {9, 9, ChartLabelAnchor::TopTrailing},
        {std::nullopt, 9, ChartLabelAnchor::Top},
        {std::numeric_limits<double>::quiet_NaN(), 9, ChartLabelAnchor::Top},
    };
    // The -1 stands in for a missing value in the failure message only; the function gets the
    // optional as it is.
    for (const auto &a : anchors)
        EXPECT_EQ(chartXLabelAnchor(a.value, a.lastIndex), a.anchor) << a.value.value_or(-1) << " of " << a.lastIndex;
    // Five evenly spaced values with both bounds included: (1220 - 980) / 4 gives steps of 60.
    EXPECT_EQ(chartYTickValues(980, 1220), (std::array<double, 5>{980, 1040, 1100, 1160, 1220}));
}

TEST(InvestmentsValueChart, TheDomainPadsTheFiniteValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The padding is a tenth of the span but at least 5: 1000 to 1200 pads by 20, while 10 to 11
    // would get 0.1 and so gets 5. Without a span it is a hundredth of the value, 10 for 1000 and
    // 20 for 2000. Points that are not finite still keep their place along x, so four points with
    // two of them finite reach an xMax of 3.
    const struct
    {
        const char *name;
        std::vector<double> values;
        double lower, upper, xMin, xMax;
    } cases[] = {
        {"one value", {1000}, 990, 1010, -0.5, 0.5},
        {"a span", {1000, 1200}, 980, 1220, 0, 1},
        {"a small span pads at least 5", {10, 11}, 5, 16, 0, 1},
        {"equal values pad a hundredth", {2000, 2000, 2000}, 1980, 2020, 0, 2},
        {"not finite values are left out", {nan, 1000, std::numeric_limits<double>::infinity(), 1200}, 980, 1220, 0, 3},
        {"nothing finite", {nan}, 0, 10, -0.5, 0.5},
        {"no points", {}, 0, 10, -0.5, 0.5},
    };
    for (const auto &c : cases) {
        InvestmentsValueChartModel chart;
        chart.setPoints(series(c.values));
        EXPECT_EQ(chart.plotValues().yMin, c.lower) << c.name;
        EXPECT_EQ(chart.plotValues().yMax, c.upper) << c.name;
        EXPECT_EQ(chart.plotValues().xMin, c.xMin) << c.name;
        EXPECT_EQ(chart.plotValues().xMax, c.xMax) << c.name;
        EXPECT_EQ(chart.frame().yTicks().size(), 5u) << c.name << ": five value labels, both bounds among them";
        // Counts points, not finite values: the single NaN is expected to give one lone point too.
        EXPECT_EQ(chart.lonePoints().size(), c.values.size() == 1 ? 1 : 0) << c.name;
    }
}

TEST(InvestmentsValueChart, LabelsReadAsDatesAndCompactMoneyAndFollowTheWidth)
{
    InvestmentsValueChartModel chart;
    // A width step is 8 points wide, so 480 makes 60 steps, enough to label all five days.
    chart.setSize({480, 170});
    // The span is 1,199,100 and its tenth 119,910, so the domain runs from 900 - 119,910 =
    // -119,010 to 1,319,910. That is where the negative first label and the $1.3M come from,
    // though no value is below zero.
    chart.setPoints(series({1000, 1500, 2500, 1200000, 900}));
    const QVariantList dates = chart.dateLabels();
    ASSERT_EQ(labelled(chart), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(dates.front().toMap().value("label").toString(), "Mar 1");
    EXPECT_EQ(dates.front().toMap().value("anchor").toInt(), int(InvestmentsValueChartModel::LabelAnchor::TopLeading));
    EXPECT_EQ(dates.back().toMap().value("anchor").toInt(), int(InvestmentsValueChartModel::LabelAnchor::TopTrailing));
    QStringList values;
    for (const QVariant &label : chart.plotValues().tickLabels)
        values << label.toMap().value("label").toString();
    EXPECT_EQ(values.front(), "-$119K");
    EXPECT_EQ(values.back(), "$1.3M");

    QSignalSpy moved(&chart, &InvestmentsValueChartModel::dateLabelsChanged);
    // 485 / 8 is 60.6, still 60 whole steps, so the labels are not rebuilt.
    chart.setSize({485, 170});
    EXPECT_EQ(moved.count(), 0) << "within one 8-point step nothing moves";
    chart.setSize({160, 170});
    EXPECT_EQ(chart.widthSteps(), 20);
    EXPECT_EQ(labelled(chart), (std::vector<int>{0, 4})) << "a narrow chart labels its ends";
}

TEST(InvestmentsValueChart, HoverPicksTheNearestPointWithinThePlot)
{
    InvestmentsValueChartModel chart;
    chart.hoverAt(100);
    EXPECT_EQ(chart.hoverValues().index, -1) << "no points, nothing hovered";

    chart.setSize({480, 170}); // a plot of 428 points: 107 a point
    chart.setPoints(series({100, 200, 300, 400, 500}));
    // The position is divided by 107 and rounded: 53 gives 0.495 and stays on point 0, 54 gives
    // 0.505 and moves to point 1. Positions left or right of the plot clamp to the first or last
    // point.
    const struct
    {
        double x;
        int index;
    } cases[] = {{-40, 0}, {0, 0}, {53, 0}, {54, 1}, {214, 2}, {427, 4}, {470, 4}, {2000, 4}};
    for (const auto &c : cases) {
        chart.hoverAt(c.x);
        EXPECT_EQ(chart.hoverValues().index, c.index) << "at x " << c.x;
    }
    chart.hoverAt(214);
    EXPECT_EQ(chart.hoverValues().title, "Mar 3, 2025");
    EXPECT_EQ(chart.hoverValues().text, "$300.00");
    EXPECT_EQ(chart.hoverValues().points, (QList<QPointF>{{2, 300}}));

    // Attached after the hover at 214, so only the move to 220 could be counted; 220 / 107 is
    // 2.06, still point 2.
    QSignalSpy hover(&chart, &InvestmentsValueChartModel::hoverChanged);
    chart.hoverAt(220);
    EXPECT_EQ(hover.count(), 0) << "within the same point's reach nothing is redrawn";

    // The points are replaced while one is hovered, since an index kept from the old series could
    // name another day or lie past the end of the new one.
    chart.setPoints(series({100, 200, 300}));
    EXPECT_EQ(chart.hoverValues().index, -1) << "new points drop the hover";
    EXPECT_TRUE(chart.hoverValues().points.isEmpty());
    chart.hoverAt(300);
    chart.endHover();
    EXPECT_EQ(chart.hoverValues().index, -1);
    EXPECT_TRUE(chart.hoverValues().title.isEmpty());

    chart.setPoints(series({700}));
    // With one point there is no spacing to divide by, so the left edge, the middle and the right
    // edge must all give index 0.
    for (const double x : {0.0, 214.0, 480.0}) {
        chart.hoverAt(x);
        EXPECT_EQ(chart.hoverValues().index, 0) << "a lone point answers everywhere, at x " << x;
    }
}

} // namespace
} // namespace fenlark::investments
