#include "platform/core/DayClock.h"

#include "platform/core/Clock.h"
#include "platform/realtime/QtTimerSource.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace fenlark::platform {

struct DayClockTimer
{
    std::unique_ptr<realtime::TimerSource::Handle> handle;
};

DayClock::DayClock(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_now(dependencies.now ? std::move(dependencies.now) : [] { return systemClock()->now(); })
    , m_timers(dependencies.timers ? std::move(dependencies.timers) : std::make_shared<realtime::QtTimerSource>())
    , m_timer(std::make_unique<DayClockTimer>())
    , m_today(m_now().date())
{
    arm();
}

DayClock::~DayClock() = default;

std::string DayClock::todayKey() const
{
    return m_today.toString(Qt::ISODate).toStdString();
}

void DayClock::check()
{
    const QDate today = m_now().date();
    if (today != m_today) {
        m_today = today;
        Q_EMIT todayChanged();
    }
    arm();
}

// The next look is at midnight, or in a minute when that comes first: a clock or zone jump
// shows within a minute, a plain midnight on the dot.
void DayClock::arm()
{
    const QDateTime now = m_now();
    const QDateTime midnight = now.date().addDays(1).startOfDay(now.timeZone());
    const auto untilMidnight = std::chrono::milliseconds(std::max<qint64>(now.msecsTo(midnight), 0));
    const auto delay = std::min<std::chrono::milliseconds>(untilMidnight, kCheckInterval);
    m_timer->handle = m_timers->start(delay, [this] { check(); });
}

} // namespace fenlark::platform
