#include "features/assistant/rules/ThinkingMotion.h"

#include <cmath>
#include <numbers>

namespace fenlark::assistant::thinking {

DotFrame dotAt(const Dot &dot, double seconds)
{
    const double a = seconds * dot.speed + dot.phase;
    const double pulse = (std::sin(1.3 * a) + 1) / 2;
    return {0.7 + 0.5 * pulse, 0.35 + 0.65 * pulse, dot.radiusX * std::cos(a), dot.radiusY * std::sin(1.5 * a)};
}

double shimmerStart(double seconds)
{
    return std::fmod(seconds, kShimmerPeriod) / kShimmerPeriod * 2.6 - 1.3;
}

double cycleSeconds()
{
    // The speeds are tenths of a radian a second and the motions repeat every 20π radians of
    // their angle, so 200π seconds bring every dot round a whole number of times.
    return 200 * std::numbers::pi;
}

} // namespace fenlark::assistant::thinking
