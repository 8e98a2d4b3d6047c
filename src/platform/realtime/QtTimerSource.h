#pragma once

#include "platform/realtime/ClientOptions.h"

namespace fenlark::realtime {

// Timers on the Qt event loop of the calling thread.
class QtTimerSource : public TimerSource
{
public:
    std::unique_ptr<Handle> start(std::chrono::milliseconds delay, std::function<void()> callback) override;
};

} // namespace fenlark::realtime
