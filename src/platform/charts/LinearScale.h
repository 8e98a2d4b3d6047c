#pragma once

#include <optional>

namespace fenlark::charts {

// Maps a data interval onto a pixel interval and back. Either interval may run backwards (a y
// range usually does: larger values sit higher, at smaller pixel y).
struct LinearScale
{
    double domainMin = 0;
    double domainMax = 1;
    double rangeMin = 0;
    double rangeMax = 1;

    // A domain of zero width maps everything to rangeMin rather than dividing by zero.
    double map(double value) const;
    // The data value at a pixel; none when the pixel is not finite or either interval is empty.
    std::optional<double> invert(double pixel) const;

    bool operator==(const LinearScale &) const = default;
};

} // namespace fenlark::charts
