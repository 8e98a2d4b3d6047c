/*
 * Supplies the system clock and a clock that can be set by hand. The manual clock keeps a base
 * moment and, when running, adds the monotonic time passed since it was set, so a jump of the wall
 * clock does not move it. A mutex guards the base, which readers and setters may reach from
 * different threads.
 */
#include "platform/core/Clock.h"

#include <QElapsedTimer>

namespace fenlark::platform {
namespace {

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

qint64 monotonicMs()
{
    // The timer starts on the first call, so a reading means something only as a difference from
    // another one.
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

std::shared_ptr<const Clock> systemClock()
{
    static const auto clock = std::make_shared<const SystemClock>();
    return clock;
}

ManualClock::ManualClock(QDateTime at, Motion motion)
    : m_at(std::move(at))
    , m_atMs(m_at.toMSecsSinceEpoch())
    , m_motion(motion)
    , m_setAt(monotonicMs())
{
}

QDateTime ManualClock::now() const
{
    const std::lock_guard lock(m_mutex);
    return m_motion == Motion::Running ? m_at.addMSecs(monotonicMs() - m_setAt) : m_at;
}

qint64 ManualClock::nowMs() const
{
    const std::lock_guard lock(m_mutex);
    return m_motion == Motion::Running ? m_atMs + (monotonicMs() - m_setAt) : m_atMs;
}

void ManualClock::set(QDateTime at)
{
    const std::lock_guard lock(m_mutex);
    m_at = std::move(at);
    m_atMs = m_at.toMSecsSinceEpoch();
    m_setAt = monotonicMs();
}

void ManualClock::advance(std::chrono::milliseconds by)
{
    const std::lock_guard lock(m_mutex);
    m_at = m_at.addMSecs(by.count());
    // m_setAt stays as it is, so time already run still counts: set to 1000 ms, run for 50 and
    // advanced by 200, a running clock reads 1250.
    m_atMs = m_at.toMSecsSinceEpoch();
}

} // namespace fenlark::platform
