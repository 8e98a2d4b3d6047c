/*
 * Builds one-shot timers on QTimer and fills unset client options with them, the system clock and
 * Qt's random generator. A started timer belongs to its handle, and dropping the handle stops it.
 * The callback is stored with the timer's connection, so it outlasts a handle that is replaced
 * while the callback runs.
 */
#include "platform/realtime/QtTimerSource.h"

#include "platform/core/Clock.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTimer>

namespace fenlark::realtime {

namespace {
struct QtHandle : TimerSource::Handle {
    std::unique_ptr<QTimer> timer;
    // The handle may go while its own timeout runs: leave the deletion to the event loop.
    ~QtHandle() override
    {
        timer->stop();
        timer.release()->deleteLater();
    }
};
} // namespace

std::unique_ptr<TimerSource::Handle> QtTimerSource::start(std::chrono::milliseconds delay, std::function<void()> callback)
{
    auto handle = std::make_unique<QtHandle>();
    handle->timer = std::make_unique<QTimer>();
    handle->timer->setSingleShot(true);
    // Qt's default coarse timers may be 5% off, which is 3000 ms on a wait of 60000 ms.
    handle->timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(handle->timer.get(), &QTimer::timeout, handle->timer.get(), std::move(callback));
    handle->timer->start(delay);
    return handle;
}

TimerSource *lentOrQtTimers(TimerSource *lent, std::shared_ptr<TimerSource> &own)
{
    if (lent)
        return lent;
    own = std::make_shared<QtTimerSource>();
    return own.get();
}

ClientOptions ClientOptions::withDefaults() const
{
    ClientOptions out = *this;
    if (!out.nowMs)
        out.nowMs = [] { return platform::systemClock()->nowMs(); };
    if (!out.random)
        out.random = [] { return QRandomGenerator::global()->generateDouble(); };
    if (!out.timers)
        out.timers = std::make_shared<QtTimerSource>();
    return out;
}

} // namespace fenlark::realtime
