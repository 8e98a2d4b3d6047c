// A legend's rows: bottom-aligned items, the last item flush with the trailing edge.
#include "ui/kit/LegendFlowLayout.h"

#include <gtest/gtest.h>

namespace legendflow = fenlark::ui::kit::legendflow;

namespace {

struct LegendCase
{
    const char *name;
    QList<QSizeF> sizes;
    qreal width;
    QList<QPointF> positions;
};

TEST(LegendFlowLayout, RowsShareTheirBottomAndTheLastItemSitsAtTheRightEdge)
{
    // Gaps are 16 between items and 4 between rows. In the first case the note starts at 300 - 70
    // = 230 and, 2 points lower than the entries, at 18 - 16 = 2. In the second, 120 + 16 + 120 +
    // 16 + 70 = 342 exceeds 300, so it moves down to 18 + 4 = 22.
    const LegendCase cases[] = {
        {"entries from the left, the note at the right of the same row", {{60, 18}, {50, 18}, {70, 16}}, 300,
         {{0, 0}, {76, 0}, {230, 2}}},
        {"a note that does not fit starts the next row, still flush right", {{120, 18}, {120, 18}, {70, 16}}, 300,
         {{0, 0}, {136, 0}, {230, 22}}},
        {"an item wider than the width stands alone", {{400, 18}, {50, 18}, {70, 16}}, 300, {{0, 0}, {0, 22}, {230, 24}}},
        {"a single item is the last one", {{70, 16}}, 300, {{230, 0}}},
        {"items of one row share their bottom edge", {{40, 10}, {40, 30}, {10, 10}}, 300, {{0, 20}, {56, 0}, {290, 20}}},
        {"no items", {}, 300, {}},
    };
    for (const LegendCase &c : cases) {
        // The bounds are higher than the rows need; the rows still start at the top.
        const QList<QPointF> got = legendflow::place(c.sizes, QRectF(0, 0, c.width, 100), 16, 4);
        EXPECT_EQ(got, c.positions) << c.name;
    }
}

} // namespace
