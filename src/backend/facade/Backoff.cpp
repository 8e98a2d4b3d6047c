#include "backend/facade/Backoff.h"

#include <algorithm>
#include <utility>

namespace fenlark::backend {

Backoff::~Backoff() = default;

std::chrono::milliseconds Backoff::delay(const Rule &rule, int retry)
{
    // Doubling stops at the cap, long before it could overflow.
    std::chrono::milliseconds wait = rule.first;
    for (int n = 1; n < retry && wait < rule.cap; ++n)
        wait *= 2;
    return std::min(wait, rule.cap);
}

bool Backoff::schedule(realtime::TimerSource &timers, std::function<void()> retry)
{
    if (isExhausted())
        return false;
    ++m_attempts;
    // The handle lives in the loop, so the loop is there whenever the timer fires.
    m_pending = timers.start(delay(m_attempts), [this, retry = std::move(retry)] {
        // Not pending any more while it runs, so the retry may schedule the next one; the handle
        // may go while its own callback runs.
        const auto running = std::move(m_pending);
        retry();
    });
    return true;
}

void Backoff::cancel() { m_pending.reset(); }

void Backoff::reset()
{
    cancel();
    forgetFailures();
}

} // namespace fenlark::backend
