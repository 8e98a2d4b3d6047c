/*
 * Keeps one heartbeat loop alive per scope: setScope starts a timer, beat sends the mutation, and
 * its reply schedules the next beat. Each timer and reply carries the generation it began under,
 * and a new scope raises the counter, so late ones from an older loop do nothing.
 */
#include "app/ActivityHeartbeat.h"

#include "app/SessionBackend.h"

namespace fenlark::app {

ActivityHeartbeat::ActivityHeartbeat(realtime::TimerSource &timers, SessionBackend &backend)
    : m_timers(timers)
    , m_backend(backend)
{
}

ActivityHeartbeat::~ActivityHeartbeat()
{
    ++*m_generation;
}

void ActivityHeartbeat::setScope(const ActivityHeartbeatScope &scope)
{
    if (m_started && scope == m_scope)
        return;
    m_started = true;
    m_scope = scope;
    ++*m_generation;
    m_timer.reset();
    if (m_scope.userId && m_scope.isActive)
        schedule(kFirstDelay);
}

void ActivityHeartbeat::schedule(std::chrono::milliseconds delay)
{
    const quint64 generation = *m_generation;
    m_timer = m_timers.start(delay, [this, generation] { beat(generation); });
}

void ActivityHeartbeat::beat(quint64 generation)
{
    if (generation != *m_generation)
        return;
    m_timer.reset();
    std::weak_ptr<quint64> current = m_generation;
    m_backend.sendMutation(kMutation, kArguments, [this, current, generation](bool) {
        // Checked before `this` is touched, since the reply may outlive the heartbeat.
        const auto live = current.lock();
        if (!live || *live != generation)
            return;
        schedule(kInterval);
    });
}

} // namespace fenlark::app
