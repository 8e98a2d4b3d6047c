#pragma once

#include "platform/desktopnotifications/RemoteNotificationRegistrar.h"

namespace fenlark::desktopnotifications {

// Linux has no push service. This registrar hands out a random 32-byte token, made on the
// first registration of the run and dropped on unregistering, so the registration with the
// backend can run; nothing delivers pushes to it.
class LocalRemoteNotificationRegistrar : public RemoteNotificationRegistrar
{
    Q_OBJECT
public:
    using RemoteNotificationRegistrar::RemoteNotificationRegistrar;

    void registerForRemoteNotifications() override;
    void unregisterForRemoteNotifications() override;

private:
    QByteArray m_token;
};

} // namespace fenlark::desktopnotifications
