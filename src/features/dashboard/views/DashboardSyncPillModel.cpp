/*
 * Keeps the pill's status in step with the links and the time. Both setConnections() and
 * setNowSeconds() end in recompute(), which stores the new status before it emits changed().
 * tick() feeds the clock into setNowSeconds() and starts the timer for its own next run.
 */
#include "features/dashboard/views/DashboardSyncPillModel.h"

#include "platform/realtime/QtTimerSource.h"

#include <chrono>
#include <cmath>

namespace fenlark::dashboard {

DashboardSyncPillModel::DashboardSyncPillModel(std::shared_ptr<const platform::Clock> clock,
                                               std::shared_ptr<realtime::TimerSource> timers, QObject *parent)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : platform::systemClock())
    , m_timers(timers ? std::move(timers) : std::make_shared<realtime::QtTimerSource>())
{
    // Sets the first time and starts the chain of ticks; it needs the clock and timers chosen
    // above.
    tick();
}

DashboardSyncPillModel::~DashboardSyncPillModel() = default;

void DashboardSyncPillModel::tick()
{
    setNowSeconds(double(m_clock->nowSeconds()));
    // The shown age moves in 30-second steps, so reading the clock more often shows nothing new.
    m_tick = m_timers->start(std::chrono::seconds(30), [this] { tick(); });
}

void DashboardSyncPillModel::setConnections(std::vector<SyncPillConnection> connections)
{
    m_connections = std::move(connections);
    recompute();
}

void DashboardSyncPillModel::setNowSeconds(double seconds)
{
    // 119 becomes 90. A time within the same step stops at the next check and emits nothing.
    const double rounded = std::floor(seconds / 30) * 30;
    if (rounded == m_nowSeconds)
        return;
    m_nowSeconds = rounded;
    recompute();
}

QString DashboardSyncPillModel::text() const { return m_status ? QString::fromStdString(m_status->text) : QString(); }
// dot() casts between the two enums by number, so their values must agree. Secondary is tied by
// definition; this checks the far end.
static_assert(int(DashboardSyncPillModel::Dot::Attention) == int(SyncPillStatus::Dot::Attention));

DashboardSyncPillModel::Dot DashboardSyncPillModel::dot() const { return m_status ? Dot(int(m_status->dot)) : Dot::Secondary; }
QString DashboardSyncPillModel::help() const { return m_status ? QString::fromStdString(m_status->help) : QString(); }

void DashboardSyncPillModel::openDataSettings() { Q_EMIT settingsRequested(QStringLiteral("data"), QStringLiteral("root")); }

void DashboardSyncPillModel::recompute()
{
    m_status = syncPillStatus(m_connections, m_nowSeconds);
    Q_EMIT changed();
}

} // namespace fenlark::dashboard
