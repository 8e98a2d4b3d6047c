/*
 * Holds the pill's status for a list of links and a time, with no timer of its own. The
 * constructor reads the system time once; after that the time moves only through setNowSeconds().
 * Both setters end in recompute(), which stores the status before it emits changed().
 */
#include "features/dashboard/views/MacDashboardSyncPillModel.h"

#include <QDateTime>

#include <cmath>

namespace fenlark::dashboard {

MacDashboardSyncPillModel::MacDashboardSyncPillModel(QObject *parent)
    : QObject(parent)
{
    // Goes through the setter so that the first time is rounded as well: 1009 becomes 990.
    setNowSeconds(double(QDateTime::currentSecsSinceEpoch()));
}

void MacDashboardSyncPillModel::setConnections(std::vector<SyncPillConnection> connections)
{
    m_connections = std::move(connections);
    recompute();
}

void MacDashboardSyncPillModel::setNowSeconds(double seconds)
{
    const double rounded = std::floor(seconds / 30) * 30;
    // A time within the current 30-second step changes nothing and emits nothing.
    if (rounded == m_nowSeconds)
        return;
    m_nowSeconds = rounded;
    recompute();
}

QString MacDashboardSyncPillModel::text() const { return m_status ? QString::fromStdString(m_status->text) : QString(); }
QString MacDashboardSyncPillModel::dot() const { return m_status ? QString::fromStdString(m_status->dot) : QString(); }
QString MacDashboardSyncPillModel::help() const { return m_status ? QString::fromStdString(m_status->help) : QString(); }

void MacDashboardSyncPillModel::openDataSettings() { Q_EMIT settingsRequested(QStringLiteral("data"), QStringLiteral("root")); }

void MacDashboardSyncPillModel::recompute()
{
    m_status = syncPillStatus(m_connections, m_nowSeconds);
    Q_EMIT changed();
}

} // namespace fenlark::dashboard
