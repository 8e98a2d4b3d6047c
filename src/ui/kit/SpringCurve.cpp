/*
 * Computes the spring's motion in closed form, so the position at one time needs no stepping
 * through earlier ones. springProgress() first answers for springs that cannot move and for times
 * not after the release, then cuts to exactly 1 at the time springSettleSeconds() gives;
 * rawProgress() serves what lies between.
 */
#include "ui/kit/SpringCurve.h"

#include <cmath>
#include <numbers>

namespace fenlark::ui::kit {

namespace {

constexpr double kSettleTolerance = 0.001;

// NaN fails the comparisons and infinity the finiteness tests, so rawProgress() is not given a
// zero response to divide by.
bool moves(const Spring &spring)
{
    return spring.response > 0 && spring.dampingFraction > 0 && std::isfinite(spring.response)
           && std::isfinite(spring.dampingFraction);
}

// The damped oscillator's step response, without the settling cut.
double rawProgress(const Spring &spring, double t)
{
    const double omega = 2 * std::numbers::pi / spring.response;
    const double zeta = spring.dampingFraction;
    if (zeta < 1) {
        const double damped = omega * std::sqrt(1 - zeta * zeta);
        return 1 - std::exp(-zeta * omega * t)
                       * (std::cos(damped * t) + zeta * omega / damped * std::sin(damped * t));
    }
    if (zeta == 1)
        return 1 - std::exp(-omega * t) * (1 + omega * t);
    const double root = std::sqrt(zeta * zeta - 1);
    const double fast = -omega * (zeta + root);
    const double slow = -omega * (zeta - root);
    return 1 - (fast * std::exp(slow * t) - slow * std::exp(fast * t)) / (fast - slow);
}

} // namespace

double springSettleSeconds(const Spring &spring)
{
    if (!moves(spring))
        return 0;
    const double omega = 2 * std::numbers::pi / spring.response;
    const double zeta = spring.dampingFraction;
    // Response 0.5 with damping 0.8 gives ln(1 / 0.0006) / 10.05, about 0.74 seconds.
    if (zeta < 1) // the swing's envelope bounds the distance from 1
        return std::log(1 / (kSettleTolerance * std::sqrt(1 - zeta * zeta))) / (zeta * omega);
    // Without overshoot the distance only shrinks: bisect for the tolerance.
    double low = 0;
    double high = spring.response;
    while (1 - rawProgress(spring, high) > kSettleTolerance)
        high *= 2;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (1 - rawProgress(spring, middle) > kSettleTolerance ? low : high) = middle;
    }
    // The upper bound is the side that meets the tolerance.
    return high;
}

double springProgress(const Spring &spring, double seconds)
{
    if (!moves(spring))
        return 1;
    // Negated so that NaN ends here too.
    if (!(seconds > 0))
        return 0;
    if (seconds >= springSettleSeconds(spring))
        return 1;
    return rawProgress(spring, seconds);
}

} // namespace fenlark::ui::kit
