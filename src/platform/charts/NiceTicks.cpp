#include "platform/charts/NiceTicks.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

std::vector<int> integerAxisTicksFromZero(int maximum, int count)
{
    if (maximum < 1)
        return {0, 1};
    const int intervals = std::max(count - 1, 1);
    const int step = std::max(1, maximum / intervals + (maximum % intervals != 0 ? 1 : 0));
    const long long top = static_cast<long long>(step) * (maximum / step + (maximum % step != 0 ? 1 : 0));
    std::vector<int> ticks;
    for (long long tick = 0; tick <= top; tick += step)
        ticks.push_back(static_cast<int>(std::min<long long>(tick, std::numeric_limits<int>::max())));
    return ticks;
}

std::vector<double> niceAxisTicks(double lo, double hi, double count)
{
    lo = std::isfinite(lo) ? std::min(lo, 0.0) : 0.0;
    hi = std::isfinite(hi) ? std::max(hi, 0.0) : 0.0;
    if (hi <= lo)
        return {0};
    double raw = (hi - lo) / count;
    // Bounds near the largest double overflow their difference; the split form does not.
    if (std::isinf(raw) && std::isfinite(count) && count >= 1)
        raw = hi / count - lo / count;
    double step = 1;
    if (raw > 0 && std::isfinite(raw)) {
        const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
        const double fraction = raw / magnitude;
        double factor = 10;
        for (const double nice : {1.0, 2.0, 2.5, 5.0}) {
            if (nice >= fraction) {
                factor = nice;
                break;
            }
        }
        step = magnitude * factor;
    }
    // The same nudge at both ends: a top bound on a multiple of the step stays the last tick,
    // a bottom bound on one (zero included) gains a tick below it.
    constexpr double nudge = 1e-9;
    double first = step * std::floor(lo / step - nudge);
    double last = step * std::ceil(hi / step - nudge);
    // Near the largest double the next multiple overflows: the bound itself ends the axis.
    if (!std::isfinite(first))
        first = lo;
    if (!std::isfinite(last))
        last = hi;
    const double end = std::min(last + step / 2, std::numeric_limits<double>::max());
    std::vector<double> ticks;
    for (double value = first; value <= end && ticks.size() < kMaxTicks; value += step) {
        const double cents = std::round(value * 100);
        double tick = std::isfinite(cents) ? cents / 100 : value;
        if (tick == 0)
            tick = 0; // no negative zero
        ticks.push_back(tick);
        if (value + step == value)
            break; // a step lost in rounding at this magnitude
    }
    return ticks;
}

std::pair<double, double> paddedValueDomain(std::span<const double> values)
{
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const double v : values)
        if (std::isfinite(v)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    if (lo > hi)
        return {0, 10};
    const double pad = std::max(lo == hi ? std::fabs(lo) * 0.01 : (hi - lo) * 0.1, 5.0);
    return {std::floor(lo - pad), std::ceil(hi + pad)};
}

} // namespace fenlark::charts
