// The stacked bar's row: widths by weight with a floor, and the frames they make.
#include "ui/kit/FlexGrowLayout.h"

#include <gtest/gtest.h>

namespace flexgrow = fenlark::ui::kit::flexgrow;

namespace {

// One call of widths. `weights` and `count` are kept apart because the list may be shorter or
// longer than the number of children.
struct WidthCase
{
    const char *name;
    QList<qreal> weights;
    qsizetype count;
    qreal available;
    QList<qreal> widths;
};

TEST(FlexGrowLayout, WidthsShareByWeightAboveTheMinimum)
{
    // The floor is 8 in each case. In the first, 0.02 × 292 = 5.84 falls below it, so the third
    // child takes 8 and the others divide the remaining 284 by 0.9 to 0.08: 0.9 / 0.98 × 284 =
    // 260.816.
    const WidthCase cases[] = {
        // The third is pinned in the first pass, the others recomputed in the second.
        {"a short share is pinned", {0.9, 0.08, 0.02}, 3, 292, {260.8163265, 23.1836735, 8}},
        {"equal weights share equally", {1, 1, 1, 1}, 4, 100, {25, 25, 25, 25}},
        {"all weights zero or negative: every child at the minimum", {0, -2, 0}, 3, 300, {8, 8, 8}},
        {"fewer weights than children: the rest at the minimum", {1}, 3, 100, {84, 8, 8}},
        {"extra weights are ignored", {1, 3, 50}, 2, 80, {20, 60}},
        {"too little room: every child at the minimum", {1, 1, 1}, 3, 12, {8, 8, 8}},
        {"no children", {1, 2}, 0, 100, {}},
    };
    for (const WidthCase &c : cases) {
        const QList<qreal> got = flexgrow::widths(c.weights, c.count, c.available, 8);
        // A wrong size ends the test here, because the loop below indexes c.widths by the size of
        // `got`.
        ASSERT_EQ(got.size(), c.widths.size()) << c.name;
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.widths[i], 1e-6) << c.name << " child " << i;
    }
}

TEST(FlexGrowLayout, FramesFillTheBoundsWithGapsOrOverflow)
{
    // The 300 points less two gaps of 4 leave the 292 of the first width case, so the last frame
    // is again pinned at 8.
    const QList<QRectF> bar = flexgrow::frames({0.9, 0.08, 0.02}, 3, QRectF(10, 5, 300, 8), 4, 8);
    ASSERT_EQ(bar.size(), 3);
    EXPECT_DOUBLE_EQ(bar[0].left(), 10);
    EXPECT_NEAR(bar[1].left(), bar[0].right() + 4, 1e-9);
    EXPECT_NEAR(bar[2].right(), 310, 1e-9) << "the last segment ends at the bar's right edge";
    for (const QRectF &frame : bar) {
        EXPECT_DOUBLE_EQ(frame.top(), 5);
        EXPECT_DOUBLE_EQ(frame.height(), 8);
    }

    // Five segments need 5 × 8 + 4 × 4 = 56 points: a 40-point bar is overrun.
    const QList<QRectF> crowded = flexgrow::frames({1, 1, 1, 1, 1}, 5, QRectF(0, 0, 40, 8), 4, 8);
    // The floor wins over the bounds: the frames run 16 points past the right edge at 40.
    EXPECT_DOUBLE_EQ(crowded.back().right(), 56);
    for (const QRectF &frame : crowded)
        EXPECT_DOUBLE_EQ(frame.width(), 8);
}

} // namespace
