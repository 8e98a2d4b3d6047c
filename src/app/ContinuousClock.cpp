/*
 * Reads the boot-time clock as whole milliseconds, dropping the remainder: 2 s and 1,999,999 ns
 * give 2001.
 */
#include "app/ContinuousClock.h"

#include <ctime>

namespace fenlark::app {

qint64 continuousClockMs()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace fenlark::app
