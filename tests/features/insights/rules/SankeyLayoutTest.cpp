/*
 * Pins the numbers SankeyLayout::build returns for an income, a spend and a list of category
 * slices, always with the same flowMetrics. A Case row holds the inputs together with the expected
 * result; WorkedMonths builds each row and hands the layout to expectLayout, which compares nodes
 * and source segments by index, so their order is tested too. The other tests cover what that
 * table leaves out: names and colours, categories that share a name, raw values of the source
 * kinds, and amounts that are not finite or are enormous.
 */
#include "features/insights/rules/SankeyLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace fenlark::insights {
namespace {

using Kind = SankeyNode::Kind;
using Source = SankeySource::Kind;

// The expected coordinates are worked out from these values, so changing one means recomputing the
// table. An empty month is 250 high, neighbouring bars on the right stand 8 apart, and 5 is the
// least height a bar is drawn with.
const SankeyLayout::Metrics flowMetrics{250, 8, 5, 4, 0, 36, 20};

// The id is the lower-cased name, so slice("Rent", 1800) is expected back as node "rent". Tests
// that need a category without id or colour reset those fields afterwards.
CashFlowCategorySlice slice(const char *name, double amount, bool isOther = false)
{
    CashFlowCategorySlice s;
    s.categoryId = QString::fromUtf8(name).toLower().toStdString();
    s.categoryName = name;
    s.categoryColor = "#112233";
    s.amount = amount;
    s.isOther = isOther;
    return s;
}

struct Node
{
    const char *id;
    Kind kind;
    double amount;
    // Left edges stack without gaps, so each is the sum of the heights above it: 87.2 + 78.48 =
    // 165.68 for Groceries.
    double leftY;
    // leftY plus 8 for every node above: Groceries is third in its month, so 165.68 + 16 = 181.68.
    double rightY;
    // The amount times one scale shared by the whole month: 250 less the gaps, divided by the
    // total flow. Five nodes leave 250 - 32 = 218 for 5000, or 0.0436 per unit, so 2000 becomes
    // 87.2.
    double height;
    // Centre of the label: the middle of the bar on the right, moved down where two labels would
    // be closer than 38. Dining's middle is 215.84 + 6.54 = 222.38, but the label above is at
    // 194.76, so it lands at 232.76.
    double labelY;
    // Percent of income, not of the total flow, so it can pass 100: 1200 spent from an income of
    // 1000 is 120. Without income there is nothing to divide by and it stays empty.
    std::optional<double> share;
    // False where the height was raised and no longer matches the amount. 1000 out of 100000 would
    // get 2.42 of the 242 points; it is pinned to 5 and the kept bar pays for it, shrinking from
    // 239.58 to 237.
    bool toScale = true;
};

// One piece of the left column, in the order income, refunds, shortfall. The pieces touch, so each
// y is where the previous one ends, and a kind with nothing in it has no piece.
struct Segment
{
    Source kind;
    double amount;
    double y;
    double height;
};

struct Case
{
    const char *name;
    double income;
    double spend;
    std::vector<CashFlowCategorySlice> slices;
    std::vector<Node> nodes;
    std::vector<Segment> source;
    // 250 unless the last label reaches lower: a centre at 270.76 plus half a label, 18, gives
    // 288.76.
    double height;
    // The amount by which the categories exceed the spend: Rent 1200 and Groceries 400 against a
    // spend of 1500 leave 100. The last row of the table reaches the same 100 without any negative
    // slice.
    double credits;
    const char *title;
};

// Decimals such as 87.2 have no exact binary form, so positions and amounts are compared within
// this margin.
constexpr double near = 1e-4;

// Has to return void because the ASSERT macros leave with a bare return. A size mismatch ends this
// case only; the caller goes on with the next.
void expectLayout(const SankeyLayout &layout, const Case &c)
{
    SCOPED_TRACE(c.name);
    // Must hold before the loop, which indexes both lists with the same i.
    ASSERT_EQ(layout.nodes.size(), c.nodes.size());
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
        const SankeyNode &actual = layout.nodes[i];
        const Node &expected = c.nodes[i];
        SCOPED_TRACE(expected.id);
        EXPECT_EQ(actual.id, QString::fromUtf8(expected.id));
        EXPECT_EQ(actual.kind, expected.kind);
        EXPECT_NEAR(actual.amount, expected.amount, near);
        EXPECT_NEAR(actual.leftY, expected.leftY, near);
        EXPECT_NEAR(actual.rightY, expected.rightY, near);
        EXPECT_NEAR(actual.height, expected.height, near);
        EXPECT_NEAR(actual.labelY, expected.labelY, near);
        EXPECT_EQ(actual.share.has_value(), expected.share.has_value());
        // A failed EXPECT does not stop the function, so both sides are checked again before they
        // are dereferenced.
        if (actual.share && expected.share) {
            EXPECT_NEAR(*actual.share, *expected.share, near);
        }
        EXPECT_EQ(actual.toScale, expected.toScale);
        EXPECT_TRUE(actual.twoLine); // the flow section's metrics make every label two-line
    }
    ASSERT_EQ(layout.source.size(), c.source.size());
    for (std::size_t i = 0; i < c.source.size(); ++i) {
        EXPECT_EQ(layout.source[i].kind, c.source[i].kind) << i;
        EXPECT_NEAR(layout.source[i].amount, c.source[i].amount, near) << i;
        EXPECT_NEAR(layout.source[i].y, c.source[i].y, near) << i;
        EXPECT_NEAR(layout.source[i].height, c.source[i].height, near) << i;
    }
    EXPECT_NEAR(layout.height, c.height, near);
    EXPECT_NEAR(layout.credits, c.credits, near);
    EXPECT_EQ(layout.sourceTitle, QString::fromUtf8(c.title));
}

// A month that earns more than it spends starts with a kept node for the difference. Categories
// follow by falling amount and the group comes last. Ties stay in input order: Zoo precedes Art,
// which an alphabetical tie-break would swap.
TEST(SankeyLayout, WorkedMonths)
{
    // Two rows show when a small rest is merged. Fun would get 100 * 210 / 5000 = 4.2 points,
    // under the minimum, while E gets 250 * 210 / 3000 = 17.5 and stands on its own. Spend that no
    // slice accounts for goes to the group as well: 800 less Rent's 500 leaves 300.
    const std::vector<Case> cases = {
        {"empty month", 0, 0, {}, {}, {}, 250, 0, "Income"},
        {"income only", 2000, 0, {}, {{"kept", Kind::Kept, 2000, 0, 0, 250, 125, 100}}, {{Source::Income, 2000, 0, 250}}, 250, 0,
         "Income"},
        {"spending without income", 0, 500, {slice("Food", 500)}, {{"food", Kind::Category, 500, 0, 0, 250, 125, std::nullopt}},
         {{Source::Shortfall, 500, 0, 250}}, 250, 0, "Shortfall"},
        // Fun alone would make a 4.2-point group, so Transport joins it.
        {"small group takes the smallest category",
         5000,
         3000,
         {slice("Rent", 1800), slice("Groceries", 600), slice("Dining", 300), slice("Transport", 200), slice("Fun", 100)},
         {{"kept", Kind::Kept, 2000, 0, 0, 87.2, 43.6, 40},
          {"rent", Kind::Category, 1800, 87.2, 95.2, 78.48, 134.44, 36},
          {"groceries", Kind::Category, 600, 165.68, 181.68, 26.16, 194.76, 12},
          {"dining", Kind::Category, 300, 191.84, 215.84, 13.08, 232.76, 6},
          {"everything-else", Kind::Group, 300, 204.92, 236.92, 13.08, 270.76, 6}},
         {{Source::Income, 5000, 0, 218}},
         288.76,
         0,
         "Income"},
        {"refunds and shortfall",
         1000,
         1500,
         {slice("Rent", 1200), slice("Groceries", 400), slice("Returns", -100)},
         {{"rent", Kind::Category, 1200, 0, 0, 181.5, 90.75, 120}, {"groceries", Kind::Category, 400, 181.5, 189.5, 60.5, 219.75, 40}},
         {{Source::Income, 1000, 0, 151.25}, {Source::Refunds, 100, 151.25, 15.125}, {Source::Shortfall, 500, 166.375, 75.625}},
         250,
         100,
         "Income + refunds + shortfall"},
        {"unattributed spend is the group",
         1000,
         800,
         {slice("Rent", 500)},
         {{"kept", Kind::Kept, 200, 0, 0, 46.8, 23.4, 20},
          {"rent", Kind::Category, 500, 46.8, 54.8, 117, 113.3, 50},
          {"everything-else", Kind::Group, 300, 163.8, 179.8, 70.2, 214.9, 30}},
         {{Source::Income, 1000, 0, 234}},
         250,
         0,
         "Income"},
        {"a lone rest category keeps its name",
         3000,
         2800,
         {slice("A", 1000), slice("B", 700), slice("C", 500), slice("D", 350), slice("E", 250)},
         {{"kept", Kind::Kept, 200, 0, 0, 14, 7, 200.0 / 30},
          {"a", Kind::Category, 1000, 14, 22, 70, 57, 100.0 / 3},
          {"b", Kind::Category, 700, 84, 100, 49, 124.5, 70.0 / 3},
          {"c", Kind::Category, 500, 133, 157, 35, 174.5, 50.0 / 3},
          {"d", Kind::Category, 350, 168, 200, 24.5, 212.5, 35.0 / 3},
          {"e", Kind::Category, 250, 192.5, 232.5, 17.5, 250.5, 25.0 / 3}},
         {{Source::Income, 3000, 0, 210}},
         268.5,
         0,
         "Income"},
        {"a tiny category is pinned to the minimum",
         100000,
         1000,
         {slice("Tiny", 1000)},
         {{"kept", Kind::Kept, 99000, 0, 0, 237, 118.5, 99}, {"tiny", Kind::Category, 1000, 237, 245, 5, 247.5, 1, false}},
         {{Source::Income, 100000, 0, 242}},
         265.5,
         0,
         "Income"},
        // The gathering slice is the largest, yet ends in the group even with no category beside it.
        {"the other slice never gets a node",
         2000,
         1000,
         {slice("Others", 340, true), slice("Rent", 660)},
         {{"kept", Kind::Kept, 1000, 0, 0, 117, 58.5, 50},
          {"rent", Kind::Category, 660, 117, 125, 77.22, 163.61, 33},
          {"everything-else", Kind::Group, 340, 194.22, 210.22, 39.78, 230.11, 17}},
         {{Source::Income, 2000, 0, 234}},
         250,
         0,
         "Income"},
        {"equal amounts keep the backend's order",
         1000,
         1000,
         {slice("Bills", 200), slice("Zoo", 400), slice("Art", 400)},
         {{"zoo", Kind::Category, 400, 0, 0, 93.6, 46.8, 40},
          {"art", Kind::Category, 400, 93.6, 101.6, 93.6, 148.4, 40},
          {"bills", Kind::Category, 200, 187.2, 203.2, 46.8, 226.6, 20}},
         {{Source::Income, 1000, 0, 234}},
         250,
         0,
         "Income"},
        {"refunds without income", 0, 300, {slice("Rent", 400)}, {{"rent", Kind::Category, 400, 0, 0, 250, 125, std::nullopt}},
         {{Source::Refunds, 100, 0, 62.5}, {Source::Shortfall, 300, 62.5, 187.5}}, 250, 100, "Refunds + shortfall"},
    };
    for (const Case &c : cases)
        expectLayout(SankeyLayout::build(c.income, c.spend, c.slices, flowMetrics), c);
}

TEST(SankeyLayout, NodesCarryNamesAndColoursOfTheirCategories)
{
    CashFlowCategorySlice unnamed = slice("Gifts", 300);
    unnamed.categoryId.reset();
    unnamed.categoryColor.reset();
    // The slices add up to the whole spend of 800, so no group appears and the three nodes are the
    // kept 200, Rent and the unnamed category.
    const SankeyLayout layout = SankeyLayout::build(1000, 800, {slice("Rent", 500), unnamed}, flowMetrics);
    ASSERT_EQ(layout.nodes.size(), 3u);
    EXPECT_EQ(layout.nodes[0].name, "Kept");
    EXPECT_EQ(layout.nodes[0].color, std::nullopt);
    EXPECT_EQ(layout.nodes[1].name, "Rent");
    EXPECT_EQ(layout.nodes[1].color, std::optional<QString>("#112233"));
    // Without an id a category is known by its name.
    EXPECT_EQ(layout.nodes[2].id, "Gifts");
    EXPECT_EQ(layout.nodes[2].color, std::nullopt);
    EXPECT_EQ(layout, SankeyLayout::build(1000, 800, {slice("Rent", 500), unnamed}, flowMetrics));
}

// Two categories known by the same name: folding the small one must not take the large one
// along, or its money would vanish from the flow.
TEST(SankeyLayout, SharedIdsFoldByPosition)
{
    CashFlowCategorySlice big = slice("Misc", 5000);
    CashFlowCategorySlice small = slice("Misc", 1);
    big.categoryId.reset();
    small.categoryId.reset();
    // Income equals spend, so nothing is kept. The small slice would be about 0.05 points high,
    // the group therefore takes in the next smallest category too, and one bar of full height
    // remains.
    const SankeyLayout layout = SankeyLayout::build(5001, 5001, {big, small}, flowMetrics);
    ASSERT_EQ(layout.nodes.size(), 1u);
    EXPECT_EQ(layout.nodes[0].id, "everything-else");
    // The full 5001 shows that both amounts arrived, each counted once.
    EXPECT_NEAR(layout.nodes[0].amount, 5001, near);
    EXPECT_NEAR(layout.nodes[0].height, 250, near);
}

TEST(SankeyLayout, SourceKindRawValues)
{
    for (Source kind : {Source::Income, Source::Refunds, Source::Shortfall})
        EXPECT_EQ(SankeySource::fromRawValue(SankeySource::rawValue(kind)), kind);
    EXPECT_EQ(SankeySource::rawValue(Source::Refunds), "refunds");
    // Matching is case-sensitive, so the capitalised word is not a raw value.
    EXPECT_EQ(SankeySource::fromRawValue("Income"), std::nullopt);
    EXPECT_EQ(SankeySource::fromRawValue(""), std::nullopt);
}

// A node without a share passes; a share that is present has to be finite like the rest.
bool finiteLayout(const SankeyLayout &layout)
{
    bool finite = std::isfinite(layout.height) && std::isfinite(layout.credits);
    for (const SankeyNode &node : layout.nodes)
        finite = finite && std::isfinite(node.amount) && std::isfinite(node.height) && std::isfinite(node.labelY)
                 && std::isfinite(node.rightY) && (!node.share || std::isfinite(*node.share));
    for (const SankeySource &segment : layout.source)
        finite = finite && std::isfinite(segment.height) && std::isfinite(segment.y);
    return finite;
}

TEST(SankeyLayout, NonFiniteAndHugeAmountsStayDrawable)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Bad
    {
        const char *name;
        double income;
        double spend;
        std::vector<CashFlowCategorySlice> slices;
        std::size_t nodes;
        const char *title;
    };
    // The sum is 1e35, while a signed 64-bit integer ends near 9.2e18, so adding these up as
    // integers would overflow.
    std::vector<CashFlowCategorySlice> many(100'000, slice("Huge", 1e30));
    const std::vector<Bad> cases = {
        {"not a number counts as nothing", nan, nan, {slice("Rent", nan)}, 0, "Income"},
        {"infinities count as nothing", inf, -inf, {slice("Rent", inf)}, 0, "Income"},
        {"huge income", 1e30, 0, {}, 1, "Income"},
        {"huge spending against huge negative income", -1e300, 1e300, {slice("Rent", 1e300)}, 1, "Shortfall"},
        {"sums beyond 64 bits", 0, -1e30, many, 2, "Refunds"},
    };
    for (const Bad &c : cases) {
        const SankeyLayout layout = SankeyLayout::build(c.income, c.spend, c.slices, flowMetrics);
        EXPECT_EQ(layout.nodes.size(), c.nodes) << c.name;
        EXPECT_EQ(layout.sourceTitle, c.title) << c.name;
        EXPECT_TRUE(finiteLayout(layout)) << c.name;
        // Labels may push a layout past 250, so the bound leaves some room while still catching a
        // height that grows with the amounts or the number of slices.
        EXPECT_LE(layout.height, 300) << c.name;
    }
}

} // namespace
} // namespace fenlark::insights
