#include "platform/charts/NiceTicks.h"

#include <algorithm>
#include <cmath>

namespace fenlark::charts {

namespace {

// Far more ticks than any axis draws: a guard against a step lost in rounding at huge magnitudes.
constexpr double kMaxTicks = 10000;

} // namespace

double niceTickStep(double lo, double hi, int desiredCount)
{
    if (!std::isfinite(lo) || !std::isfinite(hi) || desiredCount < 1)
        return 0;
    const double span = std::abs(hi - lo);
    if (span == 0 || !std::isfinite(span))
        return 0;
    const double raw = span / desiredCount;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double error = raw / power;
    // Thresholds at the geometric means, so the chosen step is the closest of 1, 2, 5 and 10.
    double factor = 1;
    if (error >= std::sqrt(50.0))
        factor = 10;
    else if (error >= std::sqrt(10.0))
        factor = 5;
    else if (error >= std::sqrt(2.0))
        factor = 2;
    return factor * power;
}

std::vector<double> niceTicks(double lo, double hi, int desiredCount)
{
    if (!std::isfinite(lo) || !std::isfinite(hi) || desiredCount < 1)
        return {};
    if (lo > hi)
        std::swap(lo, hi);
    if (lo == hi)
        return {lo};
    const double step = niceTickStep(lo, hi, desiredCount);
    if (step <= 0 || !std::isfinite(step))
        return {};
    // Whole multiples of the step, so the values carry no accumulated error.
    const double first = std::ceil(lo / step);
    const double last = std::floor(hi / step);
    if (!(last >= first) || last - first > kMaxTicks)
        return {};
    std::vector<double> ticks;
    ticks.reserve(static_cast<std::size_t>(last - first) + 1);
    for (double i = first; i <= last; i += 1) {
        const double tick = i * step;
        ticks.push_back(tick == 0 ? 0.0 : tick); // no negative zero
    }
    return ticks;
}

std::vector<double> niceAxisTicksFromZero(int count, double maximum)
{
    if (!(maximum > 0) || !std::isfinite(maximum))
        return {0, 1, 2, 3, 4};
    const double raw = maximum / std::max(count - 1, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / power;
    double factor = 10;
    for (const double nice : {1.0, 2.0, 2.5, 5.0}) {
        if (nice >= fraction) {
            factor = nice;
            break;
        }
    }
    const double step = factor * power;
    if (!(step > 0) || !std::isfinite(step))
        return {0, 1, 2, 3, 4};
    // The end bound half a step beyond the last tick, so rounding cannot drop it.
    const double end = step * std::ceil(maximum / step) + step / 2;
    std::vector<double> ticks;
    for (double i = 0; i * step <= end && i <= kMaxTicks; i += 1)
        ticks.push_back(i * step);
    return ticks;
}

} // namespace fenlark::charts
