/*
 * Reports network reachability as a yes or no signal, first once and then on each change the
 * system announces.
 */
#include "backend/facade/NetworkPathWatcher.h"

#include <QMetaObject>
#include <QNetworkInformation>

namespace fenlark::backend {

NetworkPathWatcher::NetworkPathWatcher(QObject *parent)
    : QObject(parent)
{
}

bool NetworkPathWatcher::isSatisfied() const
{
    const QNetworkInformation *info = QNetworkInformation::instance();
    // Only Disconnected counts as no path; a local or site-only network still passes.
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void NetworkPathWatcher::start()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    // Each call of start() adds another connection, so call it once.
    if (const QNetworkInformation *info = QNetworkInformation::instance())
        connect(info, &QNetworkInformation::reachabilityChanged, this, [this] { Q_EMIT pathChanged(isSatisfied()); });
    // Queued so that listeners connected right after start() still get it.
    QMetaObject::invokeMethod(this, [this] { Q_EMIT pathChanged(isSatisfied()); }, Qt::QueuedConnection);
}

} // namespace fenlark::backend
