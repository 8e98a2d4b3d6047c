/*
 * Checks the allocation ring from weights to pixels. sliceFractions turns weights into shares,
 * slicePaths turns shares into outlines clockwise from twelve o'clock, and drawnSlices pairs
 * slices with colours or falls back to a single placeholder. hitKind, displayColor and render then
 * work on that drawn result, and HoverTracker turns hits into change reports. Weights that are
 * zero, negative or not finite must drop out at the start without shifting the other slices.
 */
#include "ui/kit/AllocationRing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace ring = fenlark::ui::kit::ring;
using fenlark::ui::kit::InvestmentAssetClass;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
// fromRgb ignores the alpha byte, so a six-digit value gives an opaque colour.
const QColor placeholder = QColor::fromRgb(0xCAD1DB);

double sum(const QList<double> &values)
{
    // The start value is 0.0, not 0, because accumulate adds in the type of its start value and an
    // int would cut off the fractions.
    return std::accumulate(values.cbegin(), values.cend(), 0.0);
}

TEST(AllocationRingTest, SharesHonourTheMinimumAndSumToOne)
{
    // A raw share of 1/1000 is lifted to the minimum of 0.012, and the large slice pays for it: 1
    // - 0.012 = 0.988.
    const QList<double> small = ring::sliceFractions({1, 999});
    EXPECT_DOUBLE_EQ(small[0], 0.012);
    EXPECT_DOUBLE_EQ(small[1], 0.988);

    // Just 2 and 6 count, so the shares are 2/8 and 6/8. The others stay in the list as 0, which
    // keeps each share at the index of its weight.
    const QList<double> mixed = ring::sliceFractions({2, 0, nan, -3, inf, 6});
    EXPECT_EQ(mixed, (QList<double>{0.25, 0, 0, 0, 0, 0.75}));

    EXPECT_EQ(ring::sliceFractions({0, -1, nan}), (QList<double>{0, 0, 0}));
    EXPECT_TRUE(ring::sliceFractions({}).isEmpty());

    // Clamping one share can push the next below the minimum too.
    const QList<double> cascade = ring::sliceFractions({1000, 1, 12, 12});
    EXPECT_DOUBLE_EQ(cascade[1], 0.012);
    EXPECT_DOUBLE_EQ(cascade[2], 0.012);
    // Three shares at 0.012 leave 1 - 0.036 = 0.964 for the first. The tolerance covers the
    // rounding of the additions.
    EXPECT_NEAR(sum(cascade), 1, 1e-12);
}

TEST(AllocationRingTest, EightyFourPositiveWeightsShareEqually)
{
    // 84 * 0.012 is 1.008, more than the whole ring, so the minimum cannot hold for all and the
    // weights no longer matter, not even the 1000.
    QList<double> many(84, 1.0);
    many[0] = 1000;
    for (const double share : ring::sliceFractions(many))
        EXPECT_DOUBLE_EQ(share, 1.0 / 84);

    // 83 * 0.012 is 0.996 and still fits. The 82 small slices take 0.984, which leaves about 0.016
    // for the large one, just above the minimum.
    QList<double> fewer(83, 1.0);
    fewer[0] = 1000;
    const QList<double> shares = ring::sliceFractions(fewer);
    EXPECT_GT(shares[0], 0.012);
    EXPECT_DOUBLE_EQ(shares[1], 0.012);
    EXPECT_NEAR(sum(shares), 1, 1e-12);
}

TEST(AllocationRingTest, OutlinesFollowWhereTheSliceLies)
{
    // Quarters from twelve o'clock: 12-3 (back), 3-6 (front), 6-9 (front), 9-12 (back).
    const QList<std::optional<ring::SlicePaths>> paths = ring::slicePaths({0.25, 0.25, 0, 0.25, 0.25});
    // Shares of 0 keep their place as empty optionals, so index 3 below is the slice that starts
    // at six o'clock.
    ASSERT_EQ(paths.size(), 5);
    EXPECT_FALSE(paths[2].has_value()) << "a share of 0 has no slice";

    const ring::SlicePaths &first = *paths[0];
    EXPECT_FALSE(first.outerWall) << "wholly in the back half";
    EXPECT_EQ(first.innerWalls.size(), 1);
    ASSERT_TRUE(first.innerSeam) << "starts at twelve, in the back half";
    EXPECT_EQ(first.seam.elementCount(), 2) << "the seam does not continue down the outer wall";

    const ring::SlicePaths &second = *paths[1];
    // The outer wall shows on the front half and the inner wall, seen through the hole, on the
    // back half.
    EXPECT_TRUE(second.outerWall);
    EXPECT_TRUE(second.innerWalls.isEmpty()) << "wholly in the front half";
    EXPECT_FALSE(second.innerSeam) << "starts at three o'clock, on the horizon";

    const ring::SlicePaths &third = *paths[3];
    EXPECT_EQ(third.seam.elementCount(), 3) << "starts at six, so the seam runs down the front wall";
    EXPECT_TRUE(third.innerWalls.isEmpty());

    const ring::SlicePaths full = ring::fullRing();
    EXPECT_TRUE(full.outerWall);
    // A full turn from twelve crosses the back half twice, from 12 to 3 and from 9 to 12, hence
    // two inner walls.
    EXPECT_EQ(full.innerWalls.size(), 2);
    // A full-turn arc is 121 points on each ellipse.
    EXPECT_EQ(full.top.elementCount(), 121 + 121 + 1);
}

TEST(AllocationRingTest, NoPositiveWeightGivesThePlaceholderRing)
{
    // An empty list and a list without a positive weight must give the same result.
    for (const QList<ring::Slice> &slices : {QList<ring::Slice>{},
                                             QList<ring::Slice>{{InvestmentAssetClass::Stocks, 0},
                                                                {InvestmentAssetClass::Cash, -2},
                                                                {InvestmentAssetClass::Bonds, nan}}}) {
        const ring::DrawnSlices drawn = ring::drawnSlices(slices, placeholder);
        EXPECT_TRUE(drawn.placeholder);
        ASSERT_EQ(drawn.slices.size(), 1);
        EXPECT_FALSE(drawn.slices[0].kind);
        EXPECT_EQ(drawn.slices[0].color, placeholder);
        // The point lies on the ring, next to one that hits a real slice in the hit test below, so
        // the missing kind comes from the placeholder and not from a miss.
        EXPECT_EQ(ring::hitKind(drawn, {160, 20}, 320), std::nullopt);
    }
}

TEST(AllocationRingTest, HitTestScalesToTheWidthAndSkipsTheHole)
{
    // A single positive weight fills the whole ring, so a point on any part of the ring finds this
    // kind.
    const ring::DrawnSlices single = ring::drawnSlices({{InvestmentAssetClass::Funds, 3}}, placeholder);
    EXPECT_FALSE(single.placeholder);
    EXPECT_EQ(single.slices[0].color, QColor::fromRgb(0x14B8A6));
    EXPECT_EQ(ring::hitKind(single, {150, 20}, 320), InvestmentAssetClass::Funds) << "top face";
    EXPECT_EQ(ring::hitKind(single, {160, 188}, 320), InvestmentAssetClass::Funds) << "front wall";
    EXPECT_EQ(ring::hitKind(single, {160, 90}, 320), std::nullopt) << "the hole";
    EXPECT_EQ(ring::hitKind(single, {2, 2}, 320), std::nullopt) << "a blank corner";
    // Points are scaled back to the 320-wide drawing: 320, 180 at width 640 is 160, 90, the hole
    // tested above, and 300, 40 becomes 150, 20 on the top face.
    EXPECT_EQ(ring::hitKind(single, {320, 180}, 640), std::nullopt) << "centre of the hole at double width";
    EXPECT_EQ(ring::hitKind(single, {300, 40}, 640), InvestmentAssetClass::Funds);
    // Scaling by 320 / 1 sends the point far outside the ring, so a zero width gives a miss and no
    // division by zero.
    EXPECT_EQ(ring::hitKind(single, {150, 20}, 0), std::nullopt) << "a width below 1 counts as 1";

    const ring::DrawnSlices halves =
        ring::drawnSlices({{InvestmentAssetClass::Stocks, 1}, {InvestmentAssetClass::Crypto, 1}}, placeholder);
    // Equal weights split the ring at twelve and six, and the first slice runs clockwise from
    // twelve, so it is the right half.
    EXPECT_EQ(ring::hitKind(halves, {250, 90}, 320), InvestmentAssetClass::Stocks) << "right half";
    EXPECT_EQ(ring::hitKind(halves, {70, 90}, 320), InvestmentAssetClass::Crypto) << "left half";
}

TEST(AllocationRingTest, OtherKindsFadeTowardsTheCanvasWhileOneIsActive)
{
    const QColor canvas = QColor::fromRgb(0x080C15);
    const ring::DrawnSlices drawn =
        ring::drawnSlices({{InvestmentAssetClass::Stocks, 1}, {InvestmentAssetClass::Cash, 1}}, placeholder);
    const ring::Drawn &stocks = drawn.slices[0];
    // A slice keeps its own colour when no kind is active and when the active kind is its own.
    EXPECT_EQ(ring::displayColor(stocks, std::nullopt, canvas), stocks.color);
    EXPECT_EQ(ring::displayColor(stocks, InvestmentAssetClass::Stocks, canvas), stocks.color);
    const QColor faded = ring::displayColor(stocks, InvestmentAssetClass::Cash, canvas);
    // The tolerance of 1 leaves room for rounding when the two colours are mixed.
    EXPECT_NEAR(faded.red(), 0x18, 1);
    EXPECT_NEAR(faded.green(), 0x32, 1);
    EXPECT_NEAR(faded.blue(), 0x5D, 1);
    // A kind that no slice has fades them all.
    EXPECT_NE(ring::displayColor(drawn.slices[1], InvestmentAssetClass::Crypto, canvas), drawn.slices[1].color);
}

TEST(AllocationRingTest, HoverReportsChangesOnceAndClearsOnlyAfterPointing)
{
    using Kind = ring::Kind;
    // Reports are nested optionals: an empty outer one means nothing to report, while an outer one
    // holding an empty Kind means that no kind is active any more.
    ring::HoverTracker hover;
    EXPECT_EQ(hover.left(false), std::nullopt) << "leaving without having pointed reports nothing";

    EXPECT_EQ(hover.moved(InvestmentAssetClass::Stocks, std::nullopt, false), Kind(InvestmentAssetClass::Stocks));
    // The owner stores the kind and passes it back; moving within the slice reports nothing.
    EXPECT_EQ(hover.moved(InvestmentAssetClass::Stocks, InvestmentAssetClass::Stocks, false), std::nullopt);
    EXPECT_EQ(hover.moved(InvestmentAssetClass::Bonds, InvestmentAssetClass::Stocks, false),
              Kind(InvestmentAssetClass::Bonds));
    // The outer optional is written out because a bare Kind() is itself an empty optional and
    // would compare unequal to a report that holds one.
    EXPECT_EQ(hover.moved(std::nullopt, InvestmentAssetClass::Bonds, false), std::optional<Kind>(Kind()))
        << "onto the hole: none";
    // The hole is still part of the pointing, so this silent move does not stop left() from
    // reporting below.
    EXPECT_EQ(hover.moved(std::nullopt, std::nullopt, false), std::nullopt);

    EXPECT_EQ(hover.left(false), std::optional<Kind>(Kind()))
        << "leaving after pointing reports none, even when none is active";
    // left() ends the pointing, so a second call in a row has nothing to report.
    EXPECT_FALSE(hover.isPointing());
    EXPECT_EQ(hover.left(false), std::nullopt);

    EXPECT_EQ(hover.moved(std::nullopt, InvestmentAssetClass::Cash, true), std::nullopt) << "placeholder ignores";
    EXPECT_FALSE(hover.isPointing());
}

TEST(AllocationRingTest, PlaceholderDrawsNoSeams)
{
    // With one drawn slice the canvas-coloured seam at twelve o'clock is not drawn, so the top face
    // there keeps the slice colour; with two it is.
    const auto pixelAtTwelve = [](const QList<ring::Slice> &slices) {
        QImage image(320, 212, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined content, so it is cleared before anything is painted on it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        ring::render(painter, 320, ring::drawnSlices(slices, placeholder), std::nullopt, Qt::white);
        // Painting has to be finished before the pixel is read from the image.
        painter.end();
        return image.pixelColor(160, 30);
    };
    const QColor single = pixelAtTwelve({{InvestmentAssetClass::Stocks, 1}});
    // Both slices have the same kind and so the same colour; the white seam between them is what
    // can make this pixel lighter than in the single ring.
    const QColor split = pixelAtTwelve({{InvestmentAssetClass::Stocks, 1}, {InvestmentAssetClass::Stocks, 1}});
    // The gap between 190 and 215 keeps the two results clearly apart without fixing exact pixel
    // values.
    EXPECT_LT(single.lightness(), 190);
    EXPECT_GT(split.lightness(), 215);
}

} // namespace
