/*
 * Pins down several ways of choosing axis ticks, mostly through tables of inputs and expected
 * lists. Plain ticks stay inside the given interval, while the axis variants include zero and run
 * on until the data is covered. The count is a target that sets the step, so a list may come out
 * longer or shorter than it.
 */
#include "platform/charts/NiceTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using fenlark::charts::niceAxisTicks;
using fenlark::charts::integerAxisTicksFromZero;
using fenlark::charts::niceAxisTicksFromZero;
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
    // The step is the span over the count, rounded either way: 94 / 5 = 18.8 goes up to 20, while
    // 90 / 4 = 22.5 goes down to 20. Only multiples inside the bounds are kept, so 3..97 starts at
    // 20 and ends at 80.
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
    // Equal bounds leave no span to divide, yet the value itself comes back as the one tick;
    // niceTickStep answers such a span with 0.
    EXPECT_EQ(niceTicks(42, 42, 5), std::vector<double>{42});
    EXPECT_TRUE(niceTicks(0, 10, 0).empty());
    EXPECT_TRUE(niceTicks(nan, 10, 5).empty());
    EXPECT_TRUE(niceTicks(0, inf, 5).empty());
    EXPECT_EQ(niceTickStep(0, 0, 5), 0);
    EXPECT_EQ(niceTickStep(0, 10, 5), 2);
}

TEST(NiceTicks, AxisFromZeroUpToTheMaximum)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        int count;
        double maximum;
        std::vector<double> expected;
    };
    // Count includes the tick at zero, so the raw step is maximum / (count - 1). It is only ever
    // rounded up, to 1, 2, 2.5, 5 or 10 times a power of ten: 900 / 4 = 225 becomes 250 and ends
    // at 1000, while 12000 / 4 = 3000 becomes 5000 and reaches 15000 in four ticks. A maximum that
    // is not positive and finite gives 0 to 4.
    const std::vector<Case> cases = {
        {5, 130, {0, 50, 100, 150}},   // raw 32.5 rounds up to 50
        {5, 400, {0, 100, 200, 300, 400}},
        {5, 90, {0, 25, 50, 75, 100}}, // 22.5 rounds up to 2.5 × 10
        {5, 21, {0, 10, 20, 30}},      // 5.25 is above 5: ten times the power
        {5, 1, {0, 0.25, 0.5, 0.75, 1}},
        {5, 3.3, {0, 1, 2, 3, 4}},
        {2, 7, {0, 10}},
        {1, 7, {0, 10}},               // a count below 2 counts as 2
        {5, 12000, {0, 5000, 10000, 15000}},
        {5, 12345, {0, 5000, 10000, 15000}},
        {5, 800, {0, 200, 400, 600, 800}},
        {5, 900, {0, 250, 500, 750, 1000}},
        {5, 0, {0, 1, 2, 3, 4}},
        {5, -80, {0, 1, 2, 3, 4}},
        {5, nan, {0, 1, 2, 3, 4}},
        {5, inf, {0, 1, 2, 3, 4}},
    };
    for (const Case &c : cases) {
        const std::vector<double> ticks = niceAxisTicksFromZero(c.count, c.maximum);
        ASSERT_EQ(ticks.size(), c.expected.size()) << "count " << c.count << " maximum " << c.maximum;
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.expected[i], 1e-9) << "maximum " << c.maximum << " tick " << i;
    }
    // The largest finite maximum still ends in a handful of ticks.
    const std::vector<double> huge = niceAxisTicksFromZero(5, 1e308);
    EXPECT_LE(huge.size(), 6u);
    EXPECT_GE(huge.back(), 1e308);
}

TEST(NiceTicks, WholeNumberAxisFromZero)
{
    struct Case
    {
        int maximum;
        int count;
        std::vector<int> expected;
    };
    // The step is maximum / (count - 1) taken up to the next whole number, not to a round one: 13
    // / 4 = 3.25 gives 4 and a top of 16, 12 / 4 gives exactly 3. It is at least 1, so a maximum
    // of 0 or less still yields two ticks.
    const std::vector<Case> cases = {
        {3, 5, {0, 1, 2, 3}},     {7, 5, {0, 2, 4, 6, 8}}, {12, 5, {0, 3, 6, 9, 12}},
        {0, 5, {0, 1}},           {-4, 5, {0, 1}},         {1, 5, {0, 1}},
        {13, 5, {0, 4, 8, 12, 16}}, {7, 1, {0, 7}},        // a count below 2 counts as 2
    };
    for (const Case &c : cases)
        EXPECT_EQ(integerAxisTicksFromZero(c.maximum, c.count), c.expected) << "maximum " << c.maximum;
    // 2147483647 / 4 rounded up is 536870912, and four such steps make 2147483648, one more than
    // int can hold, so the last tick has to be held to the limit.
    const std::vector<int> huge = integerAxisTicksFromZero(std::numeric_limits<int>::max(), 5);
    EXPECT_LE(huge.size(), 6u);
    EXPECT_EQ(huge.back(), std::numeric_limits<int>::max()) << "the top tick stays in range";
}

TEST(NiceTicks, AxisThroughZero)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double lo;
        double hi;
        double count;
        std::vector<double> expected;
    };
    // The bounds are first widened to include zero, so 250..400 becomes 0..400 with step 400 / 4 =
    // 100. Unless both are zero, ticks start at the nearest multiple strictly below the lower
    // bound, here -100, and end at the first one at or above the upper.
    const std::vector<Case> cases = {
        {-3100.5, 4200, 4, {-4000, -2000, 0, 2000, 4000, 6000}}, // raw 1,825.125: step 2,000
        {-1200, 0, 4, {-1500, -1000, -500, 0}},        // the top on a multiple stays the last tick
        {0, 90, 4, {-25, 0, 25, 50, 75, 100}},          // the bottom on one (zero) gains a tick
        {0, 100, 4, {-25, 0, 25, 50, 75, 100}},
        {0, 0, 4, {0}},
        {250, 400, 4, {-100, 0, 100, 200, 300, 400}},   // positive bounds reach down to zero
        {-400, -250, 4, {-500, -400, -300, -200, -100, 0}},
        {nan, 90, 4, {-25, 0, 25, 50, 75, 100}},        // a bound not finite reads as zero
        {-1200, inf, 4, {-1500, -1000, -500, 0}},
        {nan, -inf, 4, {0}},
        {0, 3, 0, {-1, 0, 1, 2, 3}},                    // no usable step: 1
        // Steps of a tenth add up to 0.30000000000000004; stored ticks are whole cents.
        {0, 0.3, 4, {-0.1, 0, 0.1, 0.2, 0.3}},
        {-0.03, 0.02, 4, {-0.04, -0.02, 0, 0.02}},
    };
    for (const Case &c : cases) {
        const std::vector<double> ticks = niceAxisTicks(c.lo, c.hi, c.count);
        // Compared exactly, so 0.30000000000000004 would fail against 0.3. Equality cannot tell -0
        // from 0, hence the separate sign check below.
        EXPECT_EQ(ticks, c.expected) << c.lo << ".." << c.hi << " count " << c.count;
        for (const double tick : ticks)
            EXPECT_FALSE(std::signbit(tick) && tick == 0) << c.lo << ".." << c.hi; // never -0
    }
    // Bounds whose difference or next multiple overflows still give a few finite ticks.
    const double huge = std::numeric_limits<double>::max();
    const std::vector<double> wide = niceAxisTicks(-huge, huge, 4);
    ASSERT_GE(wide.size(), 2u);
    EXPECT_LE(wide.size(), 8u);
    EXPECT_TRUE(std::is_sorted(wide.begin(), wide.end()));
    for (const double tick : wide)
        EXPECT_TRUE(std::isfinite(tick));
}
