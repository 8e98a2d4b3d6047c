#pragma once

#include <span>
#include <utility>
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

// Whole-number ticks from 0 for a count axis: the step is maximum / (count - 1) rounded up (at
// least 1) and the ticks run to the first multiple of it not below the maximum (7 gives 0, 2, 4,
// 6, 8). A maximum below 1 gives 0, 1. A count below 2 counts as 2.
std::vector<int> integerAxisTicksFromZero(int maximum, int count);

// Ticks for a value axis that always spans zero: lo is taken down to 0 and hi up to 0 (a bound
// that is not finite reads as 0), the step is (hi - lo) / count rounded up to 1, 2, 2.5, 5 or 10
// times a power of ten (1 when that is not a positive number), and the ticks run from the
// multiple of the step at or below lo to the one at or above hi, each rounded to cents. A bound
// that is an exact multiple of the step stays the last tick at the top but gains one tick below
// it at the bottom (so 0 to 90 gives -25 … 100). Both bounds zero give the single tick 0.
std::vector<double> niceAxisTicks(double lo, double hi, double count);

// The value axis of a line chart: the finite values' span padded by a tenth of it (a hundredth
// of the magnitude when all are equal), at least 5, then floored and ceiled: 1000 gives 990 to
// 1010, 1000 and 1200 give 980 to 1220. No finite value gives 0 to 10.
std::pair<double, double> paddedValueDomain(std::span<const double> values);

} // namespace fenlark::charts
