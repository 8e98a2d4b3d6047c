/*
 * Checks two wrapping layouts, one with separate item and line spacing and one with a single
 * spacing, against a shared table of sizes and positions. Each case is first measured for a
 * proposed width, then placed in bounds of exactly that measured size, so the two steps must agree
 * on where rows break. The later tests cover what the table can't share: separate spacings, zero
 * and infinite widths, and the one input on which the layouts differ.
 */
#include "ui/kit/FlowPlacement.h"

#include <gtest/gtest.h>

#include <limits>

namespace flow = fenlark::ui::kit::flow;
namespace chipflow = fenlark::ui::kit::chipflow;

namespace {

QList<QSizeF> chips(std::initializer_list<QSizeF> sizes)
{
    return QList<QSizeF>(sizes);
}

const QList<QSizeF> threeForty = chips({{40, 20}, {40, 20}, {40, 20}});

// Both layouts wrap alike in the cases the design names; each is checked against the same table.
struct WrapCase
{
    const char *name;
    QList<QSizeF> sizes;
    // No value means that no width is proposed, which is different from a width of 0: the first
    // gives one row, the second a row for each item.
    std::optional<qreal> width;
    qreal spacing;
    QSizeF size;
    QList<QPointF> positions; // placed in bounds of the measured size
};

QList<WrapCase> wrapCases()
{
    // Three chips of 40 with two gaps of 8 need 136, so 136 holds them and 135 does not. The wide
    // chip's rows start at 0, 10 + 4 = 14 and 14 + 12 + 4 = 30.
    return {
        {"empty with width", {}, 100, 8, {100, 0}, {}},
        {"empty without width", {}, std::nullopt, 8, {0, 0}, {}},
        {"exactly full row stays one row", threeForty, 136, 8, {136, 20}, {{0, 0}, {48, 0}, {96, 0}}},
        {"one point less wraps the third", threeForty, 135, 8, {135, 48}, {{0, 0}, {48, 0}, {0, 28}}},
        {"no width puts all in one row", threeForty, std::nullopt, 8, {136, 20}, {{0, 0}, {48, 0}, {96, 0}}},
        {"wide chip sits alone and overflows", chips({{10, 10}, {200, 12}, {10, 10}}), 100, 4, {100, 40},
         {{0, 0}, {0, 14}, {0, 30}}},
        {"rows are as high as their tallest chip, chips top-aligned", chips({{20, 20}, {20, 28}, {50, 10}}), 50, 2,
         {50, 40}, {{0, 0}, {22, 0}, {0, 30}}},
    };
}

TEST(FlowLayoutTest, MeasuresAndPlacesLikeWordsInAParagraph)
{
    for (const WrapCase &c : wrapCases()) {
        const QSizeF size = flow::sizeThatFits(c.sizes, c.width, c.spacing, c.spacing);
        EXPECT_EQ(size, c.size) << c.name;
        EXPECT_EQ(flow::place(c.sizes, QRectF(QPointF(0, 0), size), c.spacing, c.spacing), c.positions) << c.name;
    }
}

TEST(ChipFlowLayoutTest, MeasuresAndPlacesLikeWordsInAParagraph)
{
    for (const WrapCase &c : wrapCases()) {
        const QSizeF size = chipflow::sizeThatFits(c.sizes, c.width, c.spacing);
        EXPECT_EQ(size, c.size) << c.name;
        EXPECT_EQ(chipflow::place(c.sizes, QRectF(QPointF(0, 0), size), c.spacing), c.positions) << c.name;
    }
}

TEST(FlowLayoutTest, RowAndLineSpacingAreSeparate)
{
    // Two rows of heights 30 and 24 with 6 between rows.
    const QList<QSizeF> sizes = chips({{50, 30}, {50, 24}});
    // 50 + 20 + 50 = 120 exceeds 60, so the items wrap and the height is 30 + 6 + 24 = 60.
    EXPECT_EQ(flow::sizeThatFits(sizes, 60, 20, 6), QSizeF(60, 60));
    // Positions include the origin of the bounds: the second row starts at 5 + 30 + 6 = 41.
    EXPECT_EQ(flow::place(sizes, QRectF(10, 5, 60, 60), 20, 6), (QList<QPointF>{{10, 5}, {10, 41}}));
    EXPECT_EQ(flow::place(sizes, QRectF(0, 0, 120, 30), 20, 6), (QList<QPointF>{{0, 0}, {70, 0}}));
}

TEST(FlowLayoutTest, ZeroWidthPutsEveryItemOnItsOwnRow)
{
    const QList<flow::Row> rows = flow::rows(threeForty, 0, 8);
    ASSERT_EQ(rows.size(), 3);
    // A row holds the indices of its items, its width and its height. The item stays whole though
    // it is wider than the row.
    EXPECT_EQ(rows[1], (flow::Row{{1}, 40, 20}));
    // The width is the proposed 0, not the 40 the items take; the height is 3 × 20 + 2 × 5 = 70.
    EXPECT_EQ(flow::sizeThatFits(threeForty, 0, 8, 5), QSizeF(0, 70));
}

TEST(FlowLayoutTest, AProposedWidthIsAnsweredEvenWhenInfinite)
{
    const qreal infinity = std::numeric_limits<qreal>::infinity();
    EXPECT_EQ(flow::sizeThatFits(threeForty, infinity, 8, 8).width(), infinity);
}

TEST(ChipFlowLayoutTest, ZeroWidthChipsDoNotCountAsARowStart)
{
    // The chip layout tells an empty row by its width: a zero-wide chip leaves the row "empty",
    // so the next chip starts it again rather than wrapping.
    const QList<QSizeF> sizes = chips({{0, 10}, {60, 10}});
    EXPECT_EQ(chipflow::sizeThatFits(sizes, 50, 8), QSizeF(50, 10));
    // Here the zero-wide item does start the row, so 0 + 8 + 60 = 68 exceeds 50 and the height is
    // 10 + 8 + 10 = 28.
    EXPECT_EQ(flow::sizeThatFits(sizes, 50, 8, 8), QSizeF(50, 28));
}

} // namespace
