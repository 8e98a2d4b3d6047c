/*
 * Turns a pointer position into a point, sample or band index, with no value when the input cannot
 * be placed.
 */
#include "platform/charts/HoverLookup.h"

#include <algorithm>
#include <cmath>

namespace fenlark::charts {

std::optional<std::size_t> nearestIndexByX(std::span<const double> xs, double x)
{
    if (xs.empty() || std::isnan(x))
        return std::nullopt;
    // For xs 1, 3, 3, 7 and x 5 this finds the 7; the tie moves to the second 3, and the last
    // search steps back to the first, index 1.
    const auto above = std::lower_bound(xs.begin(), xs.end(), x);
    auto best = above;
    if (above == xs.end()) {
        best = above - 1;
    } else if (above != xs.begin()) {
        const auto below = above - 1;
        // Ties go to the lower neighbour.
        if (x - *below <= *above - x)
            best = below;
    }
    // The first of a run of equal values.
    best = std::lower_bound(xs.begin(), best, *best);
    return static_cast<std::size_t>(best - xs.begin());
}

std::optional<int> indexAtPixel(double pixel, const LinearScale &scale, int count)
{
    if (count < 1)
        return std::nullopt;
    const std::optional<double> value = scale.invert(pixel);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    const double rounded = std::round(*value); // halves away from zero
    // Clamped while still a double, since casting a value outside int's range is undefined.
    return static_cast<int>(std::clamp(rounded, 0.0, static_cast<double>(count - 1)));
}

std::optional<int> bandIndexAt(double x, double width, int count)
{
    if (count < 1 || !(width > 0) || !std::isfinite(width) || !(x >= 0 && x <= width))
        return std::nullopt;
    // With width 100 and 4 bands, x 50 gives 2, while x 100 gives 4, which the next line lowers to
    // 3.
    const double band = std::floor(x / width * count);
    return static_cast<int>(std::min(band, static_cast<double>(count - 1)));
}

} // namespace fenlark::charts
