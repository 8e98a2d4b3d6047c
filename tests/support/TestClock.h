#pragma once

#include "platform/core/Clock.h"
#include "support/TestNow.h"

#include <memory>

namespace fenlark::testing {

using platform::ManualClock;
// Where time passes as the test runs, as it did on the wall clock.
inline constexpr ManualClock::Motion kRunning = ManualClock::Motion::Running;

// A clock at `at`; `Running` where timers must run and "ago" texts move on.
inline std::shared_ptr<ManualClock> clockAt(const QDateTime &at, ManualClock::Motion motion = ManualClock::Motion::Stopped)
{
    return std::make_shared<ManualClock>(at, motion);
}

// Noon of `day`, in the process's time zone.
inline std::shared_ptr<ManualClock> clockAt(const QDate &day, ManualClock::Motion motion = ManualClock::Motion::Stopped)
{
    return clockAt(QDateTime(day, QTime(12, 0)), motion);
}

// A clock at the moment the run is pinned to.
inline std::shared_ptr<ManualClock> testClock(ManualClock::Motion motion = ManualClock::Motion::Stopped)
{
    return clockAt(testNow(), motion);
}

} // namespace fenlark::testing
