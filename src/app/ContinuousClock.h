#pragma once

#include <QtGlobal>

namespace fenlark::app {

// Milliseconds on a clock that keeps counting while the machine sleeps (CLOCK_BOOTTIME) and
// that changes of the wall clock do not move, so time away cannot be shortened by either.
qint64 continuousClockMs();

} // namespace fenlark::app
