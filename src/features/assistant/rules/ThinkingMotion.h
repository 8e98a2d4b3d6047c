#pragma once

#include <array>

namespace fenlark::assistant::thinking {

// The orbiting dots and the sweeping highlight of a reply in progress, as functions of a time in
// seconds that every indicator on screen shares, so that they move in step.

struct Dot
{
    double size;   // diameter, points
    double speed;  // radians a second
    double phase;  // radians
    double radiusX, radiusY; // points
};
// Drawn in this order, later ones on top.
inline constexpr std::array<Dot, 4> kDots{{{5.5, 1.7, 0.0, 6, 4}, {4.5, 2.3, 2.1, 5, 5}, {4.0, 1.3, 4.2, 7, 3}, {3.0, 2.9, 1.0, 4, 5}}};

// Where a dot is at `seconds`: scaled about its centre, faded, and moved off the centre.
struct DotFrame
{
    double scale = 1;   // 0.7 to 1.2
    double opacity = 1; // 0.35 to 1
    double x = 0, y = 0;
};
DotFrame dotAt(const Dot &dot, double seconds);

// The highlight band, one text-width wide, sweeps from left of the text to right of it once in
// this many seconds.
inline constexpr double kShimmerPeriod = 1.8;
// Where the band starts at `seconds`, in widths of the text from its leading edge: from -1.3 to 1.3.
double shimmerStart(double seconds);

// Every dot comes back to where it was after this many seconds (the shared clock wraps here).
double cycleSeconds();

} // namespace fenlark::assistant::thinking
