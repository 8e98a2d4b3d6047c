#include "ui/kit/SpringCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace kit = fenlark::ui::kit;

namespace {

// The oscillator stepped by small explicit steps, apart from the closed form it is checked
// against: its place at each of the increasing `times`.
std::vector<double> stepped(const kit::Spring &spring, const std::vector<double> &times)
{
    const double omega = 2 * std::numbers::pi / spring.response;
    const double dt = 1e-5;
    double x = 0;
    double v = 0;
    double t = 0;
    std::vector<double> places;
    for (double until : times) {
        for (; t < until; t += dt) {
            v += (omega * omega * (1 - x) - 2 * spring.dampingFraction * omega * v) * dt;
            x += v * dt;
        }
        places.push_back(x);
    }
    return places;
}

struct SpringCase
{
    const char *name;
    kit::Spring spring;
};

const SpringCase springCases[] = {
    {"panel change", {0.28, 0.85}},
    {"list removal", {0.22, 0.85}},
    {"critical", {0.3, 1.0}},
    {"overdamped", {0.3, 1.6}},
    {"bouncy", {0.5, 0.3}},
};

} // namespace

TEST(SpringCurveTest, FollowsTheDampedOscillatorAndRestsAtOneOnceSettled)
{
    for (const auto &c : springCases) {
        SCOPED_TRACE(c.name);
        const double settle = kit::springSettleSeconds(c.spring);
        EXPECT_EQ(kit::springProgress(c.spring, 0), 0);
        std::vector<double> early;
        for (double share : {0.05, 0.2, 0.5, 0.9})
            early.push_back(share * settle);
        const auto places = stepped(c.spring, early);
        for (size_t i = 0; i < early.size(); ++i)
            EXPECT_NEAR(kit::springProgress(c.spring, early[i]), places[i], 2e-3) << early[i];
        // Settled means within the tolerance from then on, and exactly 1 from the settling time.
        std::vector<double> late;
        for (int i = 0; i <= 100; ++i)
            late.push_back(settle * (1 + i / 50.0));
        for (double place : stepped(c.spring, late))
            EXPECT_NEAR(place, 1, 1.5e-3);
        EXPECT_EQ(kit::springProgress(c.spring, settle), 1);
        EXPECT_EQ(kit::springProgress(c.spring, settle * 10), 1);
    }
}

TEST(SpringCurveTest, ResponseIsThePeriodAndTheFractionTheOvershoot)
{
    // A lightly damped spring first peaks half a damped period after its release, overshooting by
    // exp(-pi * zeta / sqrt(1 - zeta^2)).
    const kit::Spring spring{0.5, 0.3};
    const double dampedPeriod = spring.response / std::sqrt(1 - 0.3 * 0.3);
    const double overshoot = std::exp(-std::numbers::pi * 0.3 / std::sqrt(1 - 0.3 * 0.3));
    EXPECT_NEAR(kit::springProgress(spring, dampedPeriod / 2), 1 + overshoot, 1e-9);
    // The panel's spring settles in about four tenths of a second.
    EXPECT_NEAR(kit::springSettleSeconds({0.28, 0.85}), 0.396, 0.005);
}

TEST(SpringCurveTest, ASpringThatCannotMoveIsAtOneAtOnce)
{
    for (const kit::Spring spring : {kit::Spring{0, 0.85}, kit::Spring{0.28, 0}, kit::Spring{-1, 1}, kit::Spring{NAN, 1}}) {
        EXPECT_EQ(kit::springSettleSeconds(spring), 0);
        EXPECT_EQ(kit::springProgress(spring, 0), 1);
    }
    EXPECT_EQ(kit::springProgress({0.28, 0.85}, NAN), 0);
}
