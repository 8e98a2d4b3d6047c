#pragma once

#include "platform/reactive/Cancellable.h"

#include <cstdint>
#include <mutex>
#include <optional>

namespace fenlark::rx::detail {

// Bookkeeping of one switchToLatest subscription. Each inner stream gets a generation; values
// and completions of an older generation are dropped, so a cancelled inner stream that still
// delivers cannot reach the subscriber.
class SwitchState
{
public:
    // A new inner stream arrived: cancels the previous one and returns the new generation,
    // or nothing once the whole stream has ended.
    std::optional<std::uint64_t> beginInner();
    void adoptInner(std::uint64_t generation, Cancellable token);
    void adoptOuter(Cancellable token);
    bool isCurrent(std::uint64_t generation) const;
    // Both return true when this completion ends the whole stream; the caller then passes it
    // on and calls end().
    bool innerCompleted(std::uint64_t generation, bool failed);
    bool outerCompleted(bool failed);
    void end();

private:
    mutable std::mutex m_mutex;
    std::uint64_t m_generation = 0;
    bool m_innerActive = false;
    bool m_outerFinished = false;
    bool m_ended = false;
    Cancellable m_outer;
    Cancellable m_inner;
};

} // namespace fenlark::rx::detail
