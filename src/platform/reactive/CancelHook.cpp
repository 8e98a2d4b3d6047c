/*
 * Completing and cancelling compete for one flag under the mutex; the first takes the hook out, to
 * drop or run it.
 */
#include "platform/reactive/CancelHook.h"

#include <utility>

namespace fenlark::rx::detail {

CancelHook::CancelHook(std::function<void()> hook) : m_hook(std::move(hook)) {}

bool CancelHook::complete()
{
    // Declared before the lock, so the hook's captures are destroyed after unlocking.
    std::function<void()> released;
    std::lock_guard lock(m_mutex);
    if (m_ended)
        return false;
    m_ended = true;
    std::swap(released, m_hook);
    return true;
}

void CancelHook::cancel()
{
    std::function<void()> hook;
    {
        std::lock_guard lock(m_mutex);
        if (m_ended)
            return;
        m_ended = true;
        std::swap(hook, m_hook);
    }
    if (hook)
        hook();
}

} // namespace fenlark::rx::detail
