#pragma once

#include <QByteArray>
#include <QObject>

namespace fenlark::desktopnotifications {

// The platform's push service as the app sees it: asked to register or unregister this device,
// it answers a registration later with a device token.
class RemoteNotificationRegistrar : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void registerForRemoteNotifications() = 0;
    virtual void unregisterForRemoteNotifications() = 0;

    // Each byte as two lowercase hex digits, no separators.
    static QString tokenText(const QByteArray &token);

Q_SIGNALS:
    void deviceTokenReceived(const QByteArray &token);
    void registrationFailed(const QString &reason);
};

} // namespace fenlark::desktopnotifications
