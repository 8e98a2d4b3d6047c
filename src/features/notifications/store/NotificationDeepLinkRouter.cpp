/*
 * Holds the pending path and signals only real changes, so setting an equal path again notifies
 * nobody.
 */
#include "features/notifications/store/NotificationDeepLinkRouter.h"

namespace fenlark::notifications {

void NotificationDeepLinkRouter::setPendingDeepLink(std::optional<QString> path)
{
    if (m_pendingDeepLink == path)
        return;
    m_pendingDeepLink = std::move(path);
    Q_EMIT pendingDeepLinkChanged();
}

} // namespace fenlark::notifications
