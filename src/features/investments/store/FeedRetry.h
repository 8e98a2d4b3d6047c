#pragma once

#include "backend/facade/Backoff.h"
#include "platform/reactive/Cancellable.h"

#include <functional>

namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::investments {

// One feed of an investment store: its running subscription and its own retry loop, which
// reopens it min(2^n, 60) seconds after the n-th failure in a row, without limit and whatever the
// blocked-account flag says. Opening the feed again drops the pending retry. Main thread only.
class FeedRetry
{
public:
    explicit FeedRetry(realtime::TimerSource *timers)
        : m_timers(timers)
    {
    }

    // Drops the running subscription and the pending retry, then subscribes anew; a failure
    // that `subscribe` reports at once already counts.
    void open(const std::function<rx::Cancellable()> &subscribe);
    // A live value: the count starts over (a remembered one does not count: the live feed may
    // still be failing).
    void live() { m_backoff.forgetFailures(); }
    // The feed failed: it is closed, and `reopen` runs after the next wait. Without timers it
    // waits for the next open.
    void failed(std::function<void()> reopen);
    // No subscription and no retry; the count stays.
    void stop();
    void forgetFailures() { m_backoff.forgetFailures(); }

    bool isOpen() const { return m_open; }
    bool isRetryPending() const { return m_backoff.isPending(); }
    int attempts() const { return m_backoff.attempts(); }

private:
    realtime::TimerSource *m_timers;
    rx::Cancellable m_subscription;
    bool m_open = false;
    backend::Backoff m_backoff{backend::Backoff::liveFeed};
};

} // namespace fenlark::investments
