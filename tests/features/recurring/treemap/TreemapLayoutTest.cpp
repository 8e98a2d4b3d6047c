// The squarified treemap the recurring page lays its outflows out with, and the refit that
// drops the smallest series while a tile is too small: the two worked examples, the edges, and
// which series keep their tiles.
#include "features/recurring/treemap/rules/TreemapLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fenlark::recurring {
namespace {

void expectFrames(const std::vector<TreemapRect> &actual, const std::vector<TreemapRect> &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9);
        EXPECT_NEAR(actual[i].width, expected[i].width, 1e-9);
        EXPECT_NEAR(actual[i].height, expected[i].height, 1e-9);
    }
}

TEST(SquarifiedTreemap, TheWorkedExampleRowsStaySquare)
{
    // The two 2s each form a row of their own: adding the next item makes the ratio worse.
    expectFrames(squarifiedTreemap({6, 6, 4, 3, 2, 2, 1}, {0, 0, 6, 4}),
                 {{0, 0, 3, 2},
                  {0, 2, 3, 2},
                  {3, 0, 12.0 / 7, 7.0 / 3},
                  {33.0 / 7, 0, 9.0 / 7, 7.0 / 3},
                  {3, 7.0 / 3, 6.0 / 5, 5.0 / 3},
                  {21.0 / 5, 7.0 / 3, 6.0 / 5, 5.0 / 3},
                  {27.0 / 5, 7.0 / 3, 3.0 / 5, 5.0 / 3}});
}

TEST(SquarifiedTreemap, Edges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const TreemapRect zero;
    const struct
    {
        const char *name;
        std::vector<double> values;
        TreemapRect rect;
        std::vector<TreemapRect> frames;
    } cases[] = {
        {"no values", {}, {0, 0, 6, 4}, {}},
        {"no width", {3, 1}, {0, 0, 0, 4}, {zero, zero}},
        {"negative height", {3, 1}, {0, 0, 6, -4}, {zero, zero}},
        {"nothing positive", {0, -2, nan}, {0, 0, 6, 4}, {zero, zero, zero}},
        // An infinite amount counts as 0 rather than turning every other area into a NaN; as
        // the row's first item it joins the next one's row with no height.
        {"infinite", {infinity, 3}, {0, 0, 6, 4}, {{0, 0, 6, 0}, {0, 0, 6, 4}}},
        {"one value fills", {5}, {10, 20, 6, 4}, {{10, 20, 6, 4}}},
        {"zeros at the end", {3, 1, 0, -1}, {0, 0, 4, 4}, {{0, 0, 3, 4}, {3, 0, 1, 4}, zero, zero}},
        // Equal sides: the first row is a column along the left edge.
        {"square", {2, 1, 1}, {0, 0, 2, 2}, {{0, 0, 1, 2}, {1, 0, 1, 1}, {1, 1, 1, 1}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectFrames(squarifiedTreemap(c.values, c.rect), c.frames);
    }
}

TEST(TreemapFrames, NeighboursAreOneGapApartAndTheEdgesAreMet)
{
    const TreemapRect zero;
    const struct
    {
        const char *name;
        std::vector<double> values;
        double width, height, gap;
        std::vector<TreemapRect> frames;
    } cases[] = {
        {"worked example", {300, 120, 80}, 396, 196, 4, {{0, 0, 236, 196}, {240, 0, 156, 116}, {240, 120, 156, 76}}},
        {"one value", {42}, 396, 196, 4, {{0, 0, 396, 196}}},
        {"no width", {42, 1}, 0, 196, 4, {zero, zero}},
        {"no values", {}, 396, 196, 4, {}},
        // A tile thinner than the gap keeps that side at 0, never below.
        {"thinner than the gap", {1000, 1}, 396, 196, 4, {{0, 0, 400000.0 / 1001 - 4, 196}, {400000.0 / 1001, 0, 0, 196}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto frames = treemapFrames(c.values, c.width, c.height, c.gap);
        ASSERT_EQ(frames.size(), c.frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_NEAR(frames[i].x, c.frames[i].x, 1e-6) << i;
            EXPECT_NEAR(frames[i].y, c.frames[i].y, 1e-6) << i;
            EXPECT_NEAR(frames[i].width, c.frames[i].width, 1e-6) << i;
            EXPECT_NEAR(frames[i].height, c.frames[i].height, 1e-6) << i;
            EXPECT_GE(frames[i].width, 0);
            EXPECT_GE(frames[i].height, 0);
        }
    }
}

TEST(FitTreemapTiles, DropsTheSmallestUntilEveryTileIsLargeEnough)
{
    const struct
    {
        const char *name;
        std::vector<double> values;
        double width, height;
        std::vector<int> visible;
        std::vector<int> hidden;
    } cases[] = {
        {"all fit", {300, 120, 80}, 396, 196, {0, 1, 2}, {}},
        // Sorted largest first; equal values keep the earlier index first.
        {"sorted, ties in order", {80, 300, 120, 120}, 600, 300, {1, 2, 3, 0}, {}},
        {"zero and negative take no part", {0, 50, -3, 20}, 600, 300, {1, 3}, {}},
        {"the smallest go, largest of them first", {1000, 10, 5, 1}, 600, 300, {0}, {1, 2, 3}},
        {"one of two stays whatever its size", {900, 100}, 100, 40, {0}, {1}},
        {"a single tile below the minimum stays", {5}, 30, 20, {0}, {}},
        {"equal small series are listed in order", {1000, 1, 1}, 600, 300, {0}, {1, 2}},
        {"no width: all listed", {300, 120}, 0, 300, {}, {0, 1}},
        {"nothing", {}, 600, 300, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TreemapFit fit = fitTreemapTiles(c.values, c.width, c.height, 64, 44, 4);
        EXPECT_EQ(fit.visible, c.visible);
        EXPECT_EQ(fit.hidden, c.hidden);
        ASSERT_EQ(fit.frames.size(), fit.visible.size());
        if (fit.visible.size() >= 2)
            for (const TreemapRect &frame : fit.frames) {
                EXPECT_GE(frame.width, 64);
                EXPECT_GE(frame.height, 44);
            }
    }
}

// The skip over counts that cannot fit gives what dropping one series at a time gives.
TEST(FitTreemapTiles, TheRefitMatchesDroppingOneAtATime)
{
    std::vector<double> values;
    for (int i = 0; i < 300; ++i)
        values.push_back(2000.0 / (1 + i) + (i % 7));
    for (const double width : {1152.0, 672.0, 300.0}) {
        SCOPED_TRACE(width);
        const double height = 420;
        const TreemapFit fit = fitTreemapTiles(values, width, height, 64, 44, 4);

        std::vector<int> order(values.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[std::size_t(a)] > values[std::size_t(b)]; });
        std::size_t kept = order.size();
        std::vector<TreemapRect> frames;
        for (;; --kept) {
            std::vector<double> laid;
            for (std::size_t i = 0; i < kept; ++i)
                laid.push_back(values[std::size_t(order[i])]);
            frames = treemapFrames(laid, width, height, 4);
            const bool large = std::all_of(frames.begin(), frames.end(), [](const TreemapRect &f) {
                return f.width >= 64 && f.height >= 44;
            });
            if (large || kept < 2)
                break;
        }
        EXPECT_EQ(fit.visible, std::vector<int>(order.begin(), order.begin() + std::ptrdiff_t(kept)));
        EXPECT_EQ(fit.frames, frames);
        EXPECT_EQ(fit.hidden.size(), values.size() - kept);
    }
}

} // namespace
} // namespace fenlark::recurring
