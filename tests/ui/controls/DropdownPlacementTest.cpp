#include "ui/controls/DropdownPlacement.h"
#include "ui/controls/DropdownShape.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

using fenlark::testing::CaseName;
using fenlark::testing::NamedCase;
using Placement = fenlark::ui::DropdownPlacement;
namespace Alignment = fenlark::ui::DropdownAlignment;

namespace {

// A 1440 × 875 visible area from the screen's top-left corner.
const QRectF kVisible(0, 0, 1440, 875);

struct DropdownCase : NamedCase
{
    Alignment::Value alignment;
    QRectF anchor;
    QSizeF size;
    QPointF origin;
    qreal maxHeight;
};

class DropdownPlacement : public ::testing::TestWithParam<DropdownCase>
{
};

TEST_P(DropdownPlacement, PlacesThePanelFromTheAnchor)
{
    const DropdownCase &c = GetParam();
    const Placement::Opening opening = Placement::open(c.alignment, c.anchor, kVisible, 4);
    EXPECT_EQ(opening.rule(c.size), c.origin);
    EXPECT_DOUBLE_EQ(opening.maxHeight, c.maxHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DropdownPlacement,
    ::testing::Values(
        // Anchor 500–600 wide, its top 151 and bottom 175 from the top: 688 free below, 139 above.
        DropdownCase{"trailingBelow", Alignment::Trailing, QRectF(500, 151, 100, 24), QSizeF(200, 300),
                     QPointF(400, 179), 688},
        // Anchor near the bottom: 88 free below, 739 above; the panel goes above, 4 away.
        DropdownCase{"trailingAbove", Alignment::Trailing, QRectF(500, 751, 100, 24), QSizeF(200, 300),
                     QPointF(400, 447), 739},
        // The room below is smaller than the panel but not smaller than the room above: below.
        DropdownCase{"belowWhenRoomAboveIsSmaller", Alignment::Leading, QRectF(500, 400, 100, 24),
                     QSizeF(200, 500), QPointF(500, 367), 439},
        DropdownCase{"leadingEdgesAligned", Alignment::Leading, QRectF(500, 151, 100, 24), QSizeF(200, 300),
                     QPointF(500, 179), 688},
        DropdownCase{"centredUnderTheAnchor", Alignment::Center, QRectF(500, 151, 100, 24), QSizeF(200, 300),
                     QPointF(450, 179), 688},
        // Pushed inside the visible area with an 8-point margin at either side.
        DropdownCase{"rightScreenEdge", Alignment::Leading, QRectF(1400, 151, 40, 24), QSizeF(200, 300),
                     QPointF(1232, 179), 688},
        DropdownCase{"leftScreenEdge", Alignment::Trailing, QRectF(0, 151, 40, 24), QSizeF(200, 300),
                     QPointF(8, 179), 688},
        // A tall anchor leaves little room either way: the height limit stays 120 and the panel
        // is moved over its anchor.
        DropdownCase{"leastMaxHeight", Alignment::Trailing, QRectF(500, 60, 100, 760), QSizeF(200, 120),
                     QPointF(400, 8), 120},
        // Beside: right of the anchor, bottom edges aligned, growing upward.
        DropdownCase{"beside", Alignment::Beside, QRectF(20, 500, 200, 40), QSizeF(240, 300), QPointF(224, 240),
                     859},
        // Beside near the top: the top is kept 8 inside, so the panel is pushed down.
        DropdownCase{"besideNearTheTop", Alignment::Beside, QRectF(20, 100, 200, 40), QSizeF(240, 300),
                     QPointF(224, 8), 859}),
    CaseName{});

TEST(DropdownPlacementClamp, APanelLargerThanTheAreaKeepsItsTopAndRightEdgesInside)
{
    const QPointF origin = Placement::clamp(QPointF(-50, -50), QSizeF(2000, 1000), kVisible);
    EXPECT_EQ(origin, QPointF(1440 - 2000 - 8, 8));
}

TEST(DropdownPlacementClamp, FollowsAVisibleAreaAwayFromTheOrigin)
{
    // A second screen to the right, below a menu bar.
    const QRectF visible(1440, 25, 1920, 1055);
    EXPECT_EQ(Placement::clamp(QPointF(1400, 0), QSizeF(200, 100), visible), QPointF(1448, 33));
    EXPECT_EQ(Placement::clamp(QPointF(3300, 1000), QSizeF(200, 100), visible), QPointF(3152, 972));
}

TEST(SubmenuPlacement, OpensRightOfTheParentWithItsTopFourAboveTheRow)
{
    const QRectF parent(400, 179, 200, 300);
    const QRectF row(404, 250, 192, 32);
    EXPECT_EQ(Placement::submenuOrigin(parent, row, kVisible, QSizeF(180, 200)), QPointF(604, 246));
}

TEST(SubmenuPlacement, FlipsLeftWhenTheRightSideWouldCrossTheMargin)
{
    const QRectF parent(1100, 179, 200, 300);
    const QRectF row(1104, 250, 192, 32);
    // 1304 + 140 = 1444 > 1432: to the left, 4 away.
    EXPECT_EQ(Placement::submenuOrigin(parent, row, kVisible, QSizeF(140, 200)), QPointF(956, 246));
    // 1304 + 128 = 1432 still fits.
    EXPECT_EQ(Placement::submenuOrigin(parent, row, kVisible, QSizeF(128, 200)), QPointF(1304, 246));
}

// The filter menu opens near the window's right edge: its submenus open on the side the window
// and the screen leave room on.
TEST(SubmenuPlacement, OpensOnTheSideWithRoomInTheWindow)
{
    const QRectF parent(900, 179, 200, 300);
    const QRectF row(904, 250, 192, 32);
    const QSizeF size(180, 200);
    struct Case
    {
        const char *name;
        QRectF window;
        qreal x;
    };
    const Case cases[] = {
        {"no window: the screen has room right", QRectF(), 1104},
        {"window wide enough", QRectF(100, 100, 1300, 700), 1104},
        {"window ends past the parent: left", QRectF(100, 100, 1100, 700), 716},
        {"no side fits, more room right", QRectF(880, 100, 400, 700), 1104},
        {"no side fits, more room left", QRectF(750, 100, 400, 700), 716},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Placement::submenuOrigin(parent, row, kVisible, size, c.window), QPointF(c.x, 246)) << c.name;
}

TEST(SubmenuPlacement, IsKeptInsideAtTheBottom)
{
    const QRectF parent(400, 500, 200, 360);
    const QRectF row(404, 820, 192, 32);
    EXPECT_EQ(Placement::submenuOrigin(parent, row, kVisible, QSizeF(180, 200)), QPointF(604, 667));
}

// The shape that cuts an opaque panel's corners: which pixels of the panel it keeps.
TEST(DropdownShape, KeepsThePixelsWhoseCentreIsInsideTheRoundedRectangle)
{
    using fenlark::ui::DropdownShape;
    struct Case {
        const char *name;
        QSize size;
        qreal radius;
        std::vector<QPoint> kept;
        std::vector<QPoint> cut;
    };
    const std::vector<Case> cases = {
        // Row 0 of a 4-point corner: the circle reaches 1.94 points in at the pixel centre's height.
        {"a small corner", {20, 10}, 4, {{2, 0}, {17, 0}, {0, 3}, {19, 6}, {2, 9}, {10, 5}}, {{1, 0}, {18, 0}, {1, 9}, {18, 9}, {0, 1}}},
        {"square corners", {20, 10}, 0, {{0, 0}, {19, 0}, {0, 9}, {19, 9}}, {{20, 0}, {0, 10}}},
        // Half the shorter side at most: a circle, not a shape wider than the panel.
        {"a radius past half", {10, 10}, 50, {{5, 5}, {0, 5}, {5, 0}, {9, 4}}, {{0, 0}, {9, 9}, {0, 1}}},
        {"nothing to shape", {0, 10}, 4, {}, {{0, 0}}},
    };
    for (const Case &c : cases) {
        const QRegion shape = DropdownShape::roundedRegion(c.size, c.radius);
        for (const QPoint &p : c.kept)
            EXPECT_TRUE(shape.contains(p)) << c.name << " keeps " << p.x() << "," << p.y();
        for (const QPoint &p : c.cut)
            EXPECT_FALSE(shape.contains(p)) << c.name << " cuts " << p.x() << "," << p.y();
        if (!c.size.isEmpty()) {
            EXPECT_EQ(shape.boundingRect(), QRect(QPoint(), c.size)) << c.name;
            // Every corner alike: turned half a circle, the shape is itself.
            QRegion flipped;
            for (const QRect &r : shape)
                flipped += QRect(c.size.width() - r.right() - 1, c.size.height() - r.bottom() - 1, r.width(), r.height());
            EXPECT_EQ(flipped, shape) << c.name;
        }
    }
}

} // namespace
