/*
 * Carries the path of an activated desktop notification to the router through the event loop, and
 * sets how notifications are presented. The router is not owned and may be gone by the time the
 * path arrives.
 */
#include "features/notifications/store/FenlarkNotificationCenterDelegate.h"

#include "features/notifications/store/NotificationDeepLinkRouter.h"

#include <QMetaObject>
#include <QMetaType>

namespace fenlark::notifications {

FenlarkNotificationCenterDelegate::FenlarkNotificationCenterDelegate(NotificationDeepLinkRouter &router, QObject *parent)
    : QObject(parent)
    , m_router(&router)
{
}

desktopnotifications::UserNotificationCenter::PresentationOptions
FenlarkNotificationCenterDelegate::willPresent(const QVariantMap &)
{
    return {.banner = true, .sound = true, .badge = true};
}

void FenlarkNotificationCenterDelegate::didReceive(const QVariantMap &userInfo, std::function<void()> completion)
{
    std::optional<QString> path;
    const QVariant value = userInfo.value(QString::fromLatin1(kDeepLinkKey));
    // Only a real string counts; `toString` alone would also turn a number into a path.
    if (value.metaType() == QMetaType::fromType<QString>())
        path = value.toString();
    QPointer<NotificationDeepLinkRouter> router = m_router;
    // With `this` as context, the queued call is dropped if the delegate is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [router, path] {
            if (router && path && !path->isEmpty())
                router->setPendingDeepLink(*path);
        },
        Qt::QueuedConnection);
    if (completion)
        completion();
}

} // namespace fenlark::notifications
