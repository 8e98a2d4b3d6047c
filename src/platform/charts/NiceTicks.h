#pragma once

#include <vector>

namespace fenlark::charts {

// Round axis values between lo and hi (either order), spaced 1, 2 or 5 times a power of ten so
// that about `desiredCount` of them fall inside. Ascending; empty for non-finite bounds or a
// count below 1; the single value when lo equals hi.
std::vector<double> niceTicks(double lo, double hi, int desiredCount);

// The spacing niceTicks uses for that interval; 0 when there is none.
double niceTickStep(double lo, double hi, int desiredCount);

} // namespace fenlark::charts
