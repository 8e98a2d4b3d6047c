/*
 * Moves a router's pending deep link into the navigator, once when built and again on each change
 * signal, then empties the slot.
 */
#include "features/notifications/store/NotificationShellLink.h"

#include "navigation/SectionNavigator.h"
#include "features/notifications/store/NotificationDeepLinkRouter.h"

namespace fenlark::notifications {

NotificationShellLink::NotificationShellLink(NotificationDeepLinkRouter &router, navigation::SectionNavigator &navigator)
    : QObject(&navigator)
    , m_router(&router)
    , m_navigator(navigator)
{
    connect(&router, &NotificationDeepLinkRouter::pendingDeepLinkChanged, this, &NotificationShellLink::follow);
    // The signal tells only of later changes, so a path parked earlier is fetched here.
    follow();
}

void NotificationShellLink::follow()
{
    if (!m_router)
        return;
    const std::optional<QString> path = m_router->pendingDeepLink();
    if (!path)
        return;
    m_navigator.open(*path);
    // If clearing signals a change, follow runs again, finds no path and stops.
    m_router->setPendingDeepLink(std::nullopt);
}

} // namespace fenlark::notifications
