/*
 * Converts data values to pixels and back by linear interpolation.
 */
#include "platform/charts/LinearScale.h"

#include <cmath>

namespace fenlark::charts {

double LinearScale::map(double value) const
{
    const double span = domainMax - domainMin;
    if (span == 0 || !std::isfinite(span))
        return rangeMin;
    // With domain 0 to 10 and range 100 to 0, value 2.5 gives 100 + 0.25 * -100 = 75; invert(75)
    // gives 2.5 again.
    return rangeMin + (value - domainMin) / span * (rangeMax - rangeMin);
}

std::optional<double> LinearScale::invert(double pixel) const
{
    const double range = rangeMax - rangeMin;
    const double span = domainMax - domainMin;
    if (!std::isfinite(pixel) || range == 0 || span == 0 || !std::isfinite(range) || !std::isfinite(span))
        return std::nullopt;
    return domainMin + (pixel - rangeMin) / range * span;
}

} // namespace fenlark::charts
