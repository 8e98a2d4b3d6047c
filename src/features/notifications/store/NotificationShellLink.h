#pragma once

#include <QObject>
#include <QPointer>

namespace fenlark::navigation {
class SectionNavigator;
}

namespace fenlark::notifications {

class NotificationDeepLinkRouter;

// Hands the path of an activated notification to the signed-in window's navigator, then clears
// it: one parked before the window came at once, later ones as they arrive. Lives as long as
// the navigator (its parent).
class NotificationShellLink : public QObject
{
    Q_OBJECT
public:
    NotificationShellLink(NotificationDeepLinkRouter &router, navigation::SectionNavigator &navigator);

private:
    void follow();

    QPointer<NotificationDeepLinkRouter> m_router;
    navigation::SectionNavigator &m_navigator;
};

} // namespace fenlark::notifications
