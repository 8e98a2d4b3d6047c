#pragma once

#include <QDate>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::platform {

// Today's date in the device's time zone, and a signal when it changes: at midnight, and after
// the clock or the time zone jumped (each checked again every minute, since no signal says so
// on this platform). Clock and timers are injected so that tests move time themselves.
class DayClock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDate today READ today NOTIFY todayChanged FINAL)

public:
    struct Dependencies
    {
        // The local wall clock; the system's when not given.
        std::function<QDateTime()> now;
        // Qt timers when not given.
        std::shared_ptr<realtime::TimerSource> timers;
    };
    static constexpr std::chrono::minutes kCheckInterval{1};

    explicit DayClock(Dependencies dependencies = {}, QObject *parent = nullptr);
    ~DayClock() override;

    QDate today() const { return m_today; }
    // "yyyy-MM-dd".
    std::string todayKey() const;
    // Reads the clock at once (after a wake from sleep, say).
    void check();

Q_SIGNALS:
    void todayChanged();

private:
    void arm();

    std::function<QDateTime()> m_now;
    std::shared_ptr<realtime::TimerSource> m_timers;
    std::unique_ptr<struct DayClockTimer> m_timer;
    QDate m_today;
};

} // namespace fenlark::platform
