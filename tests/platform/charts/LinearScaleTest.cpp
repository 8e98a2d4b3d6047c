/*
 * Checks that a scale maps a domain linearly onto a pixel range and back, for falling and rising
 * ranges, and that empty intervals and non-finite input give a defined answer.
 */
#include "platform/charts/LinearScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using fenlark::charts::LinearScale;

TEST(LinearScale, MapsAndInvertsBothWays)
{
    // A y scale as charts use it: larger values higher up.
    const LinearScale y{0, 200, 140, 12};
    // Domain start 0 lands on range start 140, so value 100 gives 140 + 0.5 × (12 - 140) = 76.
    EXPECT_DOUBLE_EQ(y.map(0), 140);
    EXPECT_DOUBLE_EQ(y.map(200), 12);
    EXPECT_DOUBLE_EQ(y.map(100), 76);
    EXPECT_DOUBLE_EQ(y.map(-50), 172); // outside the domain: extrapolated, not clamped
    ASSERT_TRUE(y.invert(76).has_value());
    EXPECT_DOUBLE_EQ(*y.invert(76), 100);

    const LinearScale x{1, 31, 0, 300};
    for (double v : {1.0, 7.5, 16.0, 31.0})
        EXPECT_NEAR(*x.invert(x.map(v)), v, 1e-12);
}

TEST(LinearScale, DegenerateIntervalsNeverDivideByZero)
{
    const LinearScale flat{5, 5, 10, 90};
    EXPECT_DOUBLE_EQ(flat.map(5), 10);
    EXPECT_DOUBLE_EQ(flat.map(1000), 10);
    EXPECT_FALSE(flat.invert(50).has_value());

    // An empty range can still map, but every value shares pixel 40, so none can be recovered from
    // it.
    const LinearScale noRange{0, 10, 40, 40};
    EXPECT_DOUBLE_EQ(noRange.map(3), 40);
    EXPECT_FALSE(noRange.invert(40).has_value());

    const LinearScale x{0, 10, 0, 100};
    EXPECT_FALSE(x.invert(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_FALSE(x.invert(std::numeric_limits<double>::infinity()).has_value());
}
