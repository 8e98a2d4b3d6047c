/*
 * Checks how the chart model turns a finished layout into what the view draws: column widths, bar
 * and ribbon colours, label frames and detail texts. Most tests build a layout from a fixture
 * month, hand it to setLayout and read back the variant maps for sources and nodes. Two further
 * tests cover behaviour over time and under the pointer: a second layout morphs from the geometry
 * then shown as progress goes from 0 to 1, and hovering looks up the node at a point. The expected
 * numbers come from a chart 250 tall with gaps of 8 between nodes.
 */
#include "FlowFixtures.h"

#include "features/insights/flow/page/SankeyChartModel.h"
#include "ui/kit/ColorToken.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariantMap>

namespace fenlark::insights {
namespace {

using namespace flowfixtures;
using Token = ui::kit::ColorToken;

QColor token(Token t, bool dark) { return ui::kit::resolveColor(t, dark); }

// Replaces the colour's alpha and does not multiply it, so the results equal the model's colours
// when those start out opaque.
QColor alpha(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}

// An unknown id records a failure and returns an empty map. The test goes on with default values
// instead of stopping, so later mismatches on that node follow from the first message.
QVariantMap nodeMap(const SankeyChartModel &model, const QString &id)
{
    for (const QVariant &v : model.nodes()) {
        if (v.toMap().value("id").toString() == id)
            return v.toMap();
    }
    ADD_FAILURE() << "no node " << id.toStdString();
    return {};
}

TEST(SankeyChartModel, ColumnsFollowTheWidth)
{
    // The label column is 46 % of the width but at least 150, and the ribbons get what is left
    // after another 20, never below 0. At 560 that is 257.6 and 560 - 257.6 - 20 = 282.4; at 242
    // the 46 % would be 111.32, so 150 applies and 72 is left.
    const struct
    {
        double width;
        double labelColumn;
        double ribbonWidth;
    } cases[] = {
        {242, 150, 72},         // the label column at its minimum
        {1000, 460, 520},       // 46 % of the width
        {150, 150, 0},          // no room for ribbons: the node bars sit at x 10
        {560, 257.6, 282.4},    // the section in two columns at 1440
        {912, 419.52, 472.48},  // in one column
        {60, 150, 0},           // narrower than the label column
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        const SankeyColumns columns = SankeyColumns::forWidth(c.width);
        EXPECT_NEAR(columns.labelColumn, c.labelColumn, 1e-9);
        EXPECT_NEAR(columns.ribbonWidth, c.ribbonWidth, 1e-9);
        EXPECT_NEAR(columns.nodeBarX(), c.ribbonWidth + 10, 1e-9);
        EXPECT_NEAR(columns.labelX(), c.ribbonWidth + 20, 1e-9);
        // Ten less than the column, which leaves a margin of 10 at the chart's right edge.
        EXPECT_NEAR(columns.labelWidth(), c.labelColumn - 10, 1e-9);
    }
}

TEST(SankeyChartModel, RefundsAndShortfallSegmentsTakeTheirColoursAndTheLayoutsPlaces)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        SankeyChartModel model;
        model.setDark(dark);
        const SankeyLayout layout = layoutOf(shortfallMonth());
        model.setLayout(layout, false);
        EXPECT_EQ(model.sourceTitle(), "Income + refunds + shortfall");
        const QVariantList sources = model.sources();
        ASSERT_EQ(sources.size(), 3);
        // Rent and Groceries make 1600 and share 250 - 8 = 242 points, or 0.15125 a dollar. Income
        // of 1000 is then 151.25 tall, refunds of 100 are 15.125 and the shortfall of 500 is
        // 75.625. The segments are stacked without gaps, each starting where the one before ends.
        const struct
        {
            const char *kind;
            double y;
            double height;
            QColor color;
        } expected[] = {
            {"income", 0, 151.25, token(Token::TonePositiveFill, dark)},
            {"refunds", 151.25, 15.125, alpha(token(Token::TonePositiveFill, dark), 0.45)},
            {"shortfall", 166.375, 75.625, token(Token::ToneNegativeFill, dark)},
        };
        for (int i = 0; i < 3; ++i) {
            const QVariantMap s = sources[i].toMap();
            EXPECT_EQ(s.value("kind").toString(), expected[i].kind);
            EXPECT_NEAR(s.value("y").toDouble(), expected[i].y, 1e-9);
            EXPECT_NEAR(s.value("height").toDouble(), expected[i].height, 1e-9);
            EXPECT_EQ(s.value("radius").toDouble(), 4);
            EXPECT_EQ(s.value("color").value<QColor>(), expected[i].color);
        }

        // No kept node: the categories in their own colours, with shares beyond 100 %.
        const QVariantMap rent = nodeMap(model, "rent");
        // Shares are of income and not of the total, so 1200 of 1000 is 120%.
        EXPECT_EQ(rent.value("detail").toString(), "$1,200 \u00B7 120%");
        EXPECT_EQ(rent.value("barColor").value<QColor>(), ui::kit::chartCategoryColor(QString("#6366F1"), dark));
        // The ribbon uses the category's own colour with alpha 0.3 in both schemes, while the
        // bar's colour goes through chartCategoryColor and may depend on the scheme.
        EXPECT_EQ(rent.value("ribbonColor").value<QColor>(), alpha(QColor("#6366F1"), 0.3));
        EXPECT_EQ(rent.value("detailColor").value<QColor>(), token(Token::PageSecondaryText, dark));
        EXPECT_EQ(rent.value("nameColor").value<QColor>(), token(Token::PageInk, dark));
        EXPECT_FALSE(rent.value("hatched").toBool());
        // Rent is 1200 * 0.15125 = 181.5 tall, and the gap of 8 puts Groceries at 189.5.
        EXPECT_NEAR(nodeMap(model, "groceries").value("rightY").toDouble(), 189.5, 1e-9);
    }
}

TEST(SankeyChartModel, ANodeDrawnLargerThanItsAmountIsHatchedAndSaysSo)
{
    SankeyChartModel model;
    model.setLayout(layoutOf(hatchedMonth()), false);
    const QVariantMap tiny = nodeMap(model, "tiny");
    EXPECT_TRUE(tiny.value("hatched").toBool());
    // At 1 % of 242 points the bar would be 2.42 tall, so it is raised to the minimum of 5 and
    // marked as not to scale.
    EXPECT_EQ(tiny.value("barHeight").toDouble(), 5);
    EXPECT_EQ(tiny.value("barRadius").toDouble(), 2.5); // half its height
    // A hatched node's ribbon is fainter, 0.14 instead of 0.3.
    EXPECT_EQ(tiny.value("ribbonColor").value<QColor>(), alpha(QColor("#EC4899"), 0.14));
    EXPECT_EQ(tiny.value("detail").toString(), "$1,000 \u00B7 1% \u00B7 not to scale");

    const QVariantMap kept = nodeMap(model, "kept");
    EXPECT_FALSE(kept.value("hatched").toBool());
    // The radius is 4 unless half the bar's height is less, as it is for Tiny.
    EXPECT_EQ(kept.value("barRadius").toDouble(), 4);
    EXPECT_EQ(kept.value("barColor").value<QColor>(), token(Token::TonePositiveFill, false));
    EXPECT_EQ(kept.value("detailColor").value<QColor>(), token(Token::TonePositive, false));
    EXPECT_EQ(kept.value("detail").toString(), "$99,000 \u00B7 99%");

    // An estimate marks only the kept amount.
    model.setLayout(layoutOf(hatchedMonth()), true);
    EXPECT_EQ(nodeMap(model, "kept").value("detail").toString(), "\u2248 $99,000 \u00B7 99%");
    EXPECT_EQ(nodeMap(model, "tiny").value("detail").toString(), "$1,000 \u00B7 1% \u00B7 not to scale");
}

TEST(SankeyChartModel, TheGroupIsVioletAndLabelsSitAroundTheirCentres)
{
    for (const bool dark : {false, true}) {
        SankeyChartModel model;
        model.setDark(dark);
        model.setLayout(layoutOf(groupedMonth()), false);
        const QVariantMap group = nodeMap(model, "everything-else");
        EXPECT_EQ(group.value("name").toString(), "Everything else");
        EXPECT_EQ(group.value("barColor").value<QColor>(), token(Token::CashFlowGroup, dark));
        // The literal is checked under both schemes, so the group's colour must not change with
        // the theme.
        EXPECT_EQ(group.value("barColor").value<QColor>(), QColor(158, 140, 242));
        EXPECT_EQ(group.value("detail").toString(), "$300 \u00B7 6%");
        // Two-line labels 36 tall, centred on the layout's label y (pushed down by the one above).
        EXPECT_TRUE(group.value("twoLine").toBool());
        // Label centres keep at least 38 apart here: Groceries sits at its bar's centre, 194.76,
        // Dining is pushed from 222.38 to 232.76, and the group from 243.46 to 270.76. Its lower
        // edge, 270.76 + 18 = 288.76, is then below the bars, which end at 250, and sets the
        // chart's height.
        EXPECT_NEAR(group.value("labelTop").toDouble(), 270.76 - 18, 1e-9);
        EXPECT_EQ(group.value("labelHeight").toDouble(), 36);
        EXPECT_NEAR(model.chartHeight(), 288.76, 1e-9);
    }

    // One-line labels 20 tall around theirs; a negative height draws nothing; a layout under
    // one point tall still gives the ribbons a frame.
    SankeyLayout flat;
    // Built by hand, since these values are meant to reach limits the fixture months do not: the
    // height of -3 must be drawn as 0, and the label of 20 centred on 30 starts at 20.
    SankeyNode node;
    node.id = "a";
    node.name = "A";
    node.height = -3;
    node.labelY = 30;
    node.twoLine = false;
    flat.nodes = {node};
    flat.height = 0.5;
    SankeyChartModel model;
    model.setLayout(flat, false);
    const QVariantMap a = model.nodes().front().toMap();
    EXPECT_EQ(a.value("labelTop").toDouble(), 20);
    EXPECT_EQ(a.value("labelHeight").toDouble(), 20);
    EXPECT_EQ(a.value("barHeight").toDouble(), 0);
    EXPECT_EQ(a.value("barRadius").toDouble(), 0);
    EXPECT_EQ(model.ribbonFrameHeight(), 1);
}

TEST(SankeyChartModel, ShareTexts)
{
    // Anything between 0 and 1 reads "<1%", while exactly 0 stays "0%". From 1 up the share is
    // rounded to a whole number with halves going up, so 12.5 gives 13% and 99.5 gives 100%, and
    // there is no cap at 100.
    const struct
    {
        double share;
        const char *text;
    } cases[] = {{0.4, "<1%"}, {0, "0%"}, {12.5, "13%"}, {1, "1%"}, {99.5, "100%"}, {120, "120%"}};
    for (const auto &c : cases)
        EXPECT_EQ(SankeyChartModel::shareText(c.share), c.text) << c.share;
}

TEST(SankeyChartModel, ANewLayoutMorphsFromTheShownGeometryMatchedById)
{
    SankeyChartModel model;
    QSignalSpy morphs(&model, &SankeyChartModel::morphStarted);
    const SankeyLayout saved = layoutOf(section(2000, 0, {}));
    const SankeyLayout spent = layoutOf(groupedMonth());

    // The first layout shows at once.
    model.setLayout(saved, false);
    EXPECT_EQ(morphs.count(), 0);
    EXPECT_EQ(model.progress(), 1);
    // A single node has no gaps, so it takes the full 250 with its label centred at 125.
    EXPECT_EQ(model.shownFrame(0), (SankeyNodeFrame{0, 0, 250, 125}));

    model.setLayout(spent, false);
    EXPECT_EQ(morphs.count(), 1);
    // The spy has counted the start, but no view is attached to run the animation, so progress
    // stays at 0 until the test sets it.
    EXPECT_EQ(model.progress(), 0);
    // Kept starts where it was; Rent, new, grows from nothing at its own place.
    EXPECT_EQ(model.shownFrame(0), (SankeyNodeFrame{0, 0, 250, 125}));
    EXPECT_EQ(model.shownFrame(1).height, 0);
    // Kept is 2000 of 5000 in 218 points, five nodes leaving four gaps of 8, so 87.2 tall; the
    // next gap ends at 95.2. A new node starts at its final place and only its height grows.
    EXPECT_NEAR(model.shownFrame(1).rightY, 95.2, 1e-9);
    EXPECT_NEAR(model.chartHeight(), 250, 1e-9);

    model.setProgress(0.5);
    // Geometry is interpolated linearly between the two ends: (250 + 87.2) / 2 = 168.6.
    EXPECT_NEAR(model.shownFrame(0).height, (250 + 87.2) / 2, 1e-9);
    EXPECT_NEAR(model.shownFrame(0).labelY, (125 + 43.6) / 2, 1e-9);
    EXPECT_NEAR(model.shownFrame(1).height, 78.48 / 2, 1e-9);
    EXPECT_NEAR(model.chartHeight(), (250 + 288.76) / 2, 1e-9);

    // Halfway through, another layout starts from what is shown, not from either end.
    const SankeyNodeFrame halfway = model.shownFrame(0);
    model.setLayout(saved, false);
    EXPECT_EQ(morphs.count(), 2);
    // Exact equality holds because the shown frame becomes the new starting point. Starting from
    // either end instead would make the bar jump.
    EXPECT_EQ(model.shownFrame(0), halfway);
    model.setProgress(1);
    EXPECT_EQ(model.shownFrame(0), (SankeyNodeFrame{0, 0, 250, 125}));

    // Under reduced motion the new geometry shows at once.
    model.setAnimates(false);
    model.setLayout(spent, false);
    // The count stays at 2: without animation no morph is announced and progress is already 1.
    EXPECT_EQ(morphs.count(), 2);
    EXPECT_EQ(model.progress(), 1);
    EXPECT_NEAR(model.shownFrame(0).height, 87.2, 1e-9);

    // Equal inputs change nothing.
    QSignalSpy geometry(&model, &SankeyChartModel::geometryChanged);
    model.setLayout(spent, false);
    EXPECT_EQ(geometry.count(), 0);
}

TEST(SankeyChartModel, HoverFindsTheNodeUnderThePointer)
{
    SankeyChartModel model;
    // The hit areas depend on the columns, so the model needs its width before any point is
    // tested.
    model.setWidth(560);
    model.setLayout(layoutOf(groupedMonth()), false);
    // Five in is the middle of the bar, which is 10 wide.
    const double barX = model.nodeBarX() + 5;
    const double midRibbon = model.ribbonX() + model.ribbonWidth() / 2;
    // Ribbons leave the source without gaps and reach the nodes with them, so Rent's top runs from
    // 87.2 to 95.2 and is at 91.2 halfway, while Kept's lower edge stays at 87.2. A point at 89 is
    // therefore between the two and gives -1.
    const struct
    {
        double x;
        double y;
        int node;
    } cases[] = {
        {barX, 10, 0},                          // kept's bar
        {barX, 100, 1},                         // Rent's bar (from 95.2)
        {barX, 90, -1},                         // the gap between them
        {model.labelX() + 20, 134.44, 1},       // Rent's label
        {midRibbon, 92.2, 1},                   // Rent's ribbon halfway across: its top at 91.2 there
        {midRibbon, 89, -1},                    // the widening gap between it and kept's (bottom 87.2)
        {midRibbon, 86, 0},                     // kept's ribbon
        {model.ribbonX() + 1, 87.2 / 2, 0},     // kept's ribbon at the source
        {5, 40, -1},                            // the source bar
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(model.nodeAt(c.x, c.y), c.node);
    }
    QSignalSpy hovered(&model, &SankeyChartModel::hoveredIndexChanged);
    model.hoverAt(barX, 100);
    EXPECT_EQ(model.hoveredIndex(), 1);
    model.endHover();
    EXPECT_EQ(model.hoveredIndex(), -1);
    // One signal for entering Rent and one for leaving it.
    EXPECT_EQ(hovered.count(), 2);
}

} // namespace
} // namespace fenlark::insights
