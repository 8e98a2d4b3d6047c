#pragma once

#include <vector>

namespace fenlark::charts {

// Round axis values between lo and hi (either order), spaced 1, 2 or 5 times a power of ten so
// that about `desiredCount` of them fall inside. Ascending; empty for non-finite bounds or a
// count below 1; the single value when lo equals hi.
std::vector<double> niceTicks(double lo, double hi, int desiredCount);

// The spacing niceTicks uses for that interval; 0 when there is none.
double niceTickStep(double lo, double hi, int desiredCount);

// `count` ticks or a few more from 0 up to at least `maximum`, for a bar axis that starts at
// zero: the step is maximum / (count - 1) rounded up to 1, 2, 2.5, 5 or 10 times a power of
// ten, and the last tick is the first multiple of it not below the maximum. A maximum that is
// not above 0 or not finite gives 0, 1, 2, 3, 4. A count below 2 counts as 2.
std::vector<double> niceAxisTicksFromZero(int count, double maximum);

} // namespace fenlark::charts
