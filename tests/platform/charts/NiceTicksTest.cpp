#include "platform/charts/NiceTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using fenlark::charts::niceTicks;
using fenlark::charts::niceTickStep;

namespace {

struct TickCase
{
    double lo;
    double hi;
    int count;
    std::vector<double> expected;
};

} // namespace

TEST(NiceTicks, RoundValuesInsideTheInterval)
{
    const std::vector<TickCase> cases = {
        {0, 10, 5, {0, 2, 4, 6, 8, 10}},
        {0, 1, 5, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        {0, 1000, 5, {0, 200, 400, 600, 800, 1000}},
        {3, 97, 5, {20, 40, 60, 80}},
        {-45, 45, 4, {-40, -20, 0, 20, 40}},
        {1234, 98765, 5, {20000, 40000, 60000, 80000}},
        {0.001, 0.0042, 3, {0.001, 0.002, 0.003, 0.004}},
        {0, 7, 1, {0, 5}},
        {10, 0, 5, {0, 2, 4, 6, 8, 10}}, // reversed bounds
    };
    for (const TickCase &c : cases) {
        const std::vector<double> ticks = niceTicks(c.lo, c.hi, c.count);
        ASSERT_EQ(ticks.size(), c.expected.size()) << c.lo << ".." << c.hi << " count " << c.count;
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.expected[i], 1e-12 * std::max(1.0, std::abs(c.expected[i])))
                << c.lo << ".." << c.hi << " tick " << i;
    }
}

TEST(NiceTicks, TicksAreExactMultiplesWithoutDrift)
{
    // Adding 0.1 step by step would give 0.30000000000000004; multiples of the step do not.
    const std::vector<double> ticks = niceTicks(0, 1, 10);
    ASSERT_EQ(ticks.size(), 11u);
    EXPECT_EQ(ticks[3], 3 * 0.1);
    EXPECT_FALSE(std::signbit(niceTicks(-1, 1, 2)[1])); // the middle tick is +0, never -0
}

TEST(NiceTicks, DegenerateInput)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(niceTicks(42, 42, 5), std::vector<double>{42});
    EXPECT_TRUE(niceTicks(0, 10, 0).empty());
    EXPECT_TRUE(niceTicks(nan, 10, 5).empty());
    EXPECT_TRUE(niceTicks(0, inf, 5).empty());
    EXPECT_EQ(niceTickStep(0, 0, 5), 0);
    EXPECT_EQ(niceTickStep(0, 10, 5), 2);
}
