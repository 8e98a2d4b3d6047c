#include "platform/charts/HoverLookup.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

using fenlark::charts::bandIndexAt;
using fenlark::charts::indexAtPixel;
using fenlark::charts::LinearScale;
using fenlark::charts::nearestIndexByX;

namespace {

constexpr double kHoverNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct NearestCase
{
    std::vector<double> xs;
    double x;
    std::optional<std::size_t> expected;
};

} // namespace

TEST(HoverLookup, NearestPointByX)
{
    const std::vector<NearestCase> cases = {
        {{}, 3, std::nullopt},              // no data
        {{5}, -100, 0},                     // one point takes every pointer
        {{5}, 5, 0},
        {{5}, 1e9, 0},
        {{0, 10, 20}, 4, 0},
        {{0, 10, 20}, 6, 1},
        {{0, 10, 20}, 5, 0},                // exactly between: the lower neighbour
        {{0, 10, 20}, -3, 0},               // left of the data
        {{0, 10, 20}, 27, 2},               // right of the data
        {{0, 10, 20}, kInf, 2},
        {{0, 10, 20}, -kInf, 0},
        {{0, 10, 20}, kHoverNan, std::nullopt},
        {{0, 10, 10, 10, 20}, 11, 1},       // equal x values: the first of them
        {{0, 10, 10, 10, 20}, 14.9, 1},
        {{0, 10, 10, 10, 20}, 16, 4},
        {{7, 7, 7}, 100, 0},
    };
    for (const NearestCase &c : cases) {
        EXPECT_EQ(nearestIndexByX(c.xs, c.x), c.expected) << "x " << c.x << " over " << c.xs.size() << " points";
    }
}

TEST(HoverLookup, SampleIndexUnderThePointer)
{
    // Twelve samples drawn from 4 to 286 points: 25.6363... points apart.
    const LinearScale scale{0, 11, 4, 286};
    const double step = (286.0 - 4.0) / 11.0;
    EXPECT_EQ(indexAtPixel(4, scale, 12), 0);
    EXPECT_EQ(indexAtPixel(4 + 3 * step, scale, 12), 3);
    EXPECT_EQ(indexAtPixel(4 + 3.49 * step, scale, 12), 3);
    EXPECT_EQ(indexAtPixel(4 + 3.5 * step, scale, 12), 4);  // halves away from zero
    EXPECT_EQ(indexAtPixel(-50, scale, 12), 0);             // outside: clamped
    EXPECT_EQ(indexAtPixel(900, scale, 12), 11);
    EXPECT_EQ(indexAtPixel(100, scale, 1), 0);              // one sample
    EXPECT_EQ(indexAtPixel(100, scale, 0), std::nullopt);   // no samples
    EXPECT_EQ(indexAtPixel(kHoverNan, scale, 12), std::nullopt);
    EXPECT_EQ(indexAtPixel(100, LinearScale{0, 0, 4, 286}, 12), std::nullopt); // no x domain
}

TEST(HoverLookup, BandUnderThePointer)
{
    struct Case
    {
        double x;
        double width;
        int count;
        std::optional<int> expected;
    };
    // Six months sharing 300 points: 50 points a band.
    const std::vector<Case> cases = {
        {0, 300, 6, 0},
        {49.9, 300, 6, 0},
        {50, 300, 6, 1},
        {299, 300, 6, 5},
        {300, 300, 6, 5},              // the right edge belongs to the last band
        {301, 300, 6, std::nullopt},   // one point beyond clears
        {-0.5, 300, 6, std::nullopt},
        {10, 300, 1, 0},
        {10, 300, 0, std::nullopt},    // no bands
        {0, 0, 6, std::nullopt},       // no plot width
        {10, -300, 6, std::nullopt},
        {kHoverNan, 300, 6, std::nullopt},
        {10, kInf, 6, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(bandIndexAt(c.x, c.width, c.count), c.expected) << "x " << c.x << " width " << c.width << " bands " << c.count;
}
