/*
 * Checks the frames and total height that the column grid computes from item heights, a column
 * count, a spacing and a width.
 */
#include "ui/kit/ColumnGrid.h"

#include <gtest/gtest.h>

namespace columngrid = fenlark::ui::kit::columngrid;

namespace {

TEST(ColumnGridTest, RowsAreAsTallAsTheirTallestItemAndColumnsShareTheWidth)
{
    // Seven cards in three columns: rows of 3, 3 and 1, the last as tall as its one card.
    const columngrid::Placement seven = columngrid::place({100, 140, 120, 90, 90, 90, 60}, 3, 16, 332);
    // Columns are (332 - 2 * 16) / 3 = 100 wide, so the third starts at 2 * 116 = 232. Rows start
    // at 0, 140 + 16 = 156 and 156 + 90 + 16 = 262.
    ASSERT_EQ(seven.frames.size(), 7);
    EXPECT_EQ(seven.frames[0], QRectF(0, 0, 100, 140));
    EXPECT_EQ(seven.frames[2], QRectF(232, 0, 100, 140));
    EXPECT_EQ(seven.frames[3], QRectF(0, 156, 100, 90));
    EXPECT_EQ(seven.frames[6], QRectF(0, 262, 100, 60));
    EXPECT_EQ(seven.height, 322);

    EXPECT_EQ(columngrid::place({}, 3, 16, 332).height, 0) << "no items, no height";
    EXPECT_EQ(columngrid::columnWidth(20, 3, 16), 0) << "narrower than its spacings: columns of 0";
    EXPECT_EQ(columngrid::columnWidth(300, 0, 16), 300) << "at least one column";
    const columngrid::Placement one = columngrid::place({50, 70}, 1, 10, 200);
    EXPECT_EQ(one.frames[1], QRectF(0, 60, 200, 70));
    EXPECT_EQ(one.height, 130);
}

} // namespace
