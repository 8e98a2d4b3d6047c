#pragma once

#include "platform/realtime/ClientOptions.h"

#include <memory>

namespace fenlark::realtime {

// Timers on the Qt event loop of the calling thread.
class QtTimerSource : public TimerSource
{
public:
    std::unique_ptr<Handle> start(std::chrono::milliseconds delay, std::function<void()> callback) override;
};

// The timers `lent`, else ones on the calling thread's Qt event loop that `own` keeps alive.
TimerSource *lentOrQtTimers(TimerSource *lent, std::shared_ptr<TimerSource> &own);

} // namespace fenlark::realtime
