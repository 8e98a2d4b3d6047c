#pragma once

#include <QDateTime>

#include <chrono>
#include <memory>
#include <mutex>

namespace fenlark::platform {

// What time it is, injected. The composition root hands the system's clock to the app and to
// the embedded backend; tests and benchmarks hand a manual one, so that every date behaves the
// same on every day the code runs. Read from any thread.
class Clock
{
public:
    virtual ~Clock() = default;
    // Now, in the time zone the clock was given (the system's, for the system clock).
    virtual QDateTime now() const = 0;
    // The same moment in milliseconds since the epoch. The backend stamps every write with it:
    // a clock that can tell it without going through its time zone (a local time's conversion
    // reads the zone's file each time) says so.
    virtual qint64 nowMs() const { return now().toMSecsSinceEpoch(); }
    qint64 nowSeconds() const { return nowMs() / 1000; }
    QDateTime nowUtc() const { return now().toUTC(); }
    QDate today() const { return now().date(); }
    std::chrono::system_clock::time_point timePoint() const
    {
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(nowMs()));
    }
};

// The wall clock; the one place that reads it.
std::shared_ptr<const Clock> systemClock();

// A clock that reads what it was set to. `Running` moves it on with the time that passes
// after each set (so timers, expiries and "ago" texts behave as in use); `Stopped` keeps it
// where it was put until it is set or advanced.
class ManualClock final : public Clock
{
public:
    enum class Motion { Stopped, Running };

    explicit ManualClock(QDateTime at, Motion motion = Motion::Stopped);

    QDateTime now() const override;
    qint64 nowMs() const override;
    void set(QDateTime at);
    void advance(std::chrono::milliseconds by);

private:
    mutable std::mutex m_mutex;
    QDateTime m_at;
    qint64 m_atMs = 0; // m_at since the epoch
    Motion m_motion;
    // Monotonic milliseconds when `m_at` was set.
    qint64 m_setAt = 0;
};

} // namespace fenlark::platform
