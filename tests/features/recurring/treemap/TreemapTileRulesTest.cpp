// The treemap's tile rules: the area's height for its width, the size classes, a tile's fill,
// its amount and what it says to assistive technology.
#include "features/recurring/treemap/rules/TreemapTileRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace fenlark::recurring::treemap {
namespace {

TEST(TreemapTileRules, AreaHeightFollowsTheWidth)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct
    {
        double width;
        double height;
    } cases[] = {
        {0, 300}, // not measured yet
        {-5, 300}, {200, 340}, {639, 340}, {640, 300}, {834, 300}, {835, 301}, {1000, 360},
        {1152, 415}, {1166, 420}, {2000, 420}, {infinity, 420},
    };
    for (const auto &c : cases)
        EXPECT_EQ(areaHeight(c.width), c.height) << c.width;
}

TEST(TreemapTileRules, SizeClassesAndTheShare)
{
    const struct
    {
        double width, height;
        TileSize size;
        bool share;
    } cases[] = {
        {180, 120, TileSize::Large, true},
        {160, 80, TileSize::Medium, true},
        {149, 80, TileSize::Medium, false},
        {200, 119, TileSize::Medium, true},
        {100, 70, TileSize::Medium, false},
        {99, 200, TileSize::Small, false},
        {400, 69, TileSize::Small, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(tileSize(c.width, c.height), c.size) << c.width << "x" << c.height;
        EXPECT_EQ(showsShare(c.width, c.height), c.share) << c.width << "x" << c.height;
    }
}

TEST(TreemapTileRules, TileFill)
{
    const QColor canvas(0xEE, 0xF2, 0xF7);
    const QColor tint(0x04, 0x77, 0xD9);
    // 0.54 of the canvas and 0.46 of the tint, per component (a colour keeps 16 bits of each).
    const QColor rest = tileFill(canvas, tint, false);
    EXPECT_NEAR(rest.redF(), (0.54 * 0xEE + 0.46 * 0x04) / 255, 1e-4);
    EXPECT_NEAR(rest.blueF(), (0.54 * 0xF7 + 0.46 * 0xD9) / 255, 1e-4);
    const QColor hovered = tileFill(canvas, tint, true);
    EXPECT_NEAR(hovered.greenF(), (0.54 * 0xF2 + 0.46 * 0x77) / 255 + 0.06, 1e-4);
    // Brightness never passes white.
    EXPECT_EQ(tileFill(Qt::white, Qt::white, true), QColor::fromRgbF(1, 1, 1));
}

TEST(TreemapTileRules, AmountAndAccessibleName)
{
    EXPECT_EQ(amountLabel(43.33, true).toStdString(), "$43.33/mo");
    EXPECT_EQ(amountLabel(15.99, false).toStdString(), "$15.99");
    EXPECT_EQ(amountLabel(0.004, true).toStdString(), "$0.00/mo");
    // The amount never carries "/mo" here.
    EXPECT_EQ(tileAccessibleName(QStringLiteral("Rent"), 1850, QStringLiteral("62%"), false).toStdString(),
              "Rent, $1,850.00 per month, 62% of outflow");
    EXPECT_EQ(tileAccessibleName(QStringLiteral("Gym"), 43.33, QStringLiteral("<1%"), true).toStdString(),
              "Gym, $43.33 per month, <1% of outflow, stale");
}

} // namespace
} // namespace fenlark::recurring::treemap
