/*
 * Keeps at most one upstream token, swapped under the mutex, and settles the race between its
 * arrival and an earlier advance or cancel.
 */
#include "platform/reactive/CancelSlot.h"

#include <utility>

namespace fenlark::rx::detail {

// Tokens are always cancelled after the lock is released: cancelling runs user hooks.

void CancelSlot::adopt(int phase, Cancellable token)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_cancelled && phase == m_phase) {
            std::swap(m_token, token);
        }
    }
    // Either the refused token or, after the swap, the one held before.
    token.cancel();
}

void CancelSlot::advance()
{
    Cancellable ended;
    {
        std::lock_guard lock(m_mutex);
        // A phase 0 token arriving after this meets phase 1 and is refused.
        ++m_phase;
        std::swap(ended, m_token);
    }
    ended.cancel();
}

void CancelSlot::cancel()
{
    Cancellable token;
    {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
        std::swap(token, m_token);
    }
    token.cancel();
}

bool CancelSlot::isCancelled() const
{
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

} // namespace fenlark::rx::detail
