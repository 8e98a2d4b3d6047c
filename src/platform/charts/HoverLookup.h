#pragma once

#include "platform/charts/LinearScale.h"

#include <cstddef>
#include <optional>
#include <span>

namespace fenlark::charts {

// The index of the value in `xs` (ascending) nearest to `x`. A pointer beyond either end picks
// that end; a tie between two neighbours, or a run of equal values, picks the first. None for
// an empty list or an x that is not a number.
std::optional<std::size_t> nearestIndexByX(std::span<const double> xs, double x);

// The sample index under a pointer for a chart whose x value is the index itself: the pixel
// turned into a value by `scale`, rounded half away from zero and clamped to 0 ... count - 1.
// None without samples or when the pixel or the scale give no finite value.
std::optional<int> indexAtPixel(double pixel, const LinearScale &scale, int count);

// The band under a pointer `x` from the plot's left edge, for `count` bands sharing the plot's
// `width` equally: floor(x / width × count), the right edge itself in the last band. None when
// x lies outside 0 ... width, or without bands or width.
std::optional<int> bandIndexAt(double x, double width, int count);

} // namespace fenlark::charts
