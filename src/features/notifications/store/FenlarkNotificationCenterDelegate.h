#pragma once

#include "platform/desktopnotifications/UserNotificationCenter.h"

#include <QObject>
#include <QPointer>

namespace fenlark::notifications {

class NotificationDeepLinkRouter;

// The notification centre's delegate: every notification shown while the app is in front gets
// a banner, a sound and a badge; an activated one parks its "deepLink" path in the router.
class FenlarkNotificationCenterDelegate : public QObject, public desktopnotifications::UserNotificationCenter::Delegate
{
    Q_OBJECT
public:
    static constexpr const char *kDeepLinkKey = "deepLink";

    explicit FenlarkNotificationCenterDelegate(NotificationDeepLinkRouter &router, QObject *parent = nullptr);

    desktopnotifications::UserNotificationCenter::PresentationOptions willPresent(const QVariantMap &userInfo) override;
    // Completes at once; the path reaches the router in a later main-thread turn.
    void didReceive(const QVariantMap &userInfo, std::function<void()> completion) override;

private:
    QPointer<NotificationDeepLinkRouter> m_router;
};

} // namespace fenlark::notifications
