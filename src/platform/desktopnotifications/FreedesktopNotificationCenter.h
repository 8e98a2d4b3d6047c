#pragma once

#include "platform/desktopnotifications/UserNotificationCenter.h"

#include <QDBusConnection>
#include <QHash>

class QDBusMessage;

namespace fenlark::desktopnotifications {

// The desktop's notification service (org.freedesktop.Notifications on the session bus). It
// asks the user nothing: notifications are allowed exactly while the service answers. It queues
// no requests for the app, so there are never pending ones to remove. Activating a notification
// (its default action) is the user's response, handed to the delegate with the notification's
// user info.
class FreedesktopNotificationCenter : public UserNotificationCenter
{
    Q_OBJECT
public:
    explicit FreedesktopNotificationCenter(QDBusConnection connection = QDBusConnection::sessionBus(),
                                           QObject *parent = nullptr);

    void notificationSettings(std::function<void(NotificationAuthorizationStatus)> done) override;
    void requestAuthorization(std::function<void(bool granted, std::optional<QString> error)> done) override;
    void pendingRequestIdentifiers(std::function<void(QStringList)> done) override;
    void removePendingRequests(const QStringList &identifiers) override;

    // Shows a notification delivered to this device, as the delegate wants it presented; its
    // user info comes back with the user's response.
    void present(const QString &title, const QString &body, const QVariantMap &userInfo);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    void checkService(std::function<void(bool available)> done);

    QDBusConnection m_connection;
    QHash<uint, QVariantMap> m_shown;
};

} // namespace fenlark::desktopnotifications
