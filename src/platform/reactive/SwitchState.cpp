/*
 * Decides, under one mutex, which inner stream of switchToLatest may still send and when the
 * combined stream ends. Each inner stream gets a generation number, and a stale number can no
 * longer change the state. Once m_ended is set it stays set, so at most one completion call
 * returns true.
 */
#include "platform/reactive/SwitchState.h"

#include <utility>

namespace fenlark::rx::detail {

// Tokens are always cancelled after the lock is released: cancelling runs user hooks.

std::optional<std::uint64_t> SwitchState::beginInner()
{
    Cancellable previous;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_ended)
            return std::nullopt;
        generation = ++m_generation;
        m_innerActive = true;
        std::swap(previous, m_inner);
    }
    previous.cancel();
    return generation;
}

void SwitchState::adoptInner(std::uint64_t generation, Cancellable token)
{
    {
        std::lock_guard lock(m_mutex);
        // An inner stream can be replaced while its subscribe() still runs: if generation 2 began
        // meanwhile, token 1 fails this test and is cancelled below.
        if (!m_ended && generation == m_generation)
            std::swap(m_inner, token);
    }
    token.cancel();
}

void SwitchState::adoptOuter(Cancellable token)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_ended)
            std::swap(m_outer, token);
    }
    token.cancel();
}

bool SwitchState::isCurrent(std::uint64_t generation) const
{
    std::lock_guard lock(m_mutex);
    return !m_ended && generation == m_generation;
}

bool SwitchState::innerCompleted(std::uint64_t generation, bool failed)
{
    std::lock_guard lock(m_mutex);
    if (m_ended || generation != m_generation)
        return false;
    m_innerActive = false;
    if (!failed && !m_outerFinished)
        return false;
    // The tokens stay in place here; the caller sends the completion, then releases them through
    // end().
    m_ended = true;
    return true;
}

bool SwitchState::outerCompleted(bool failed)
{
    std::lock_guard lock(m_mutex);
    if (m_ended)
        return false;
    m_outerFinished = true;
    // Before the first inner stream m_innerActive is false, so an outer stream that finishes empty
    // ends everything at once.
    if (!failed && m_innerActive)
        return false;
    m_ended = true;
    return true;
}

void SwitchState::end()
{
    Cancellable outer;
    Cancellable inner;
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
        std::swap(outer, m_outer);
        std::swap(inner, m_inner);
    }
    outer.cancel();
    inner.cancel();
}

} // namespace fenlark::rx::detail
