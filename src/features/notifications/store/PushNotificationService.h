#pragma once

#include "backend/facade/BackendCalls.h"
#include "features/notifications/records/NotificationScope.h"
#include "features/notifications/store/PendingCalls.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>

class QSettings;

namespace fenlark::desktopnotifications {
class RemoteNotificationRegistrar;
}

namespace fenlark::notifications {

// Registers this installation with the backend for push delivery while a member of a household
// has device notifications on, and withdraws it when they go off, when the user or household
// changes and before sign-out. The notification store drives it; it decides nothing by itself.
// Failures of its two backend calls are dropped. One per process, on the main thread.
class PushNotificationService : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void()>;
    using BundleIdentifier = std::function<std::optional<std::string>()>;

    static constexpr const char *kInstallationIdKey = "fenlark.push.installation-id";

    // Reads the installation id from `settings`, or makes and stores one.
    PushNotificationService(desktopnotifications::RemoteNotificationRegistrar &registrar, QSettings &settings,
                            BundleIdentifier bundleIdentifier, QObject *parent = nullptr);
    ~PushNotificationService() override;

    // Binds the backend and scope; an earlier complete scope's registration is withdrawn first
    // through its own backend (not at sign-out, which has withdrawn it already).
    void configure(backend::BackendCalls *backend, std::optional<std::string> userId,
                   std::optional<std::string> organizationId, Done done = {});
    void setEnabled(bool enabled, Done done = {});
    // The platform's token as lowercase hex.
    void receiveDeviceToken(const std::string &token, Done done = {});
    // Before sign-out: withdraws the current scope's registration once, while connected.
    void unregister(Done done = {});
    // A sign-out that failed leaves the member signed in: registered again as before.
    void restoreAfterFailedSignOut(Done done = {});

    const std::string &deviceId() const { return m_deviceId; }
    const NotificationScope &scope() const { return m_scope; }
    bool isEnabled() const { return m_isEnabled; }
    bool hasUnregisteredScope() const { return m_hasUnregisteredScope; }
    const std::optional<std::string> &deviceToken() const { return m_deviceToken; }

private:
    void registerDevice(const std::string &token, Done done);
    void sendUnregister(backend::BackendCalls *backend, Done done);
    void dropPlatformRegistration();

    desktopnotifications::RemoteNotificationRegistrar &m_registrar;
    BundleIdentifier m_bundleIdentifier;
    QPointer<backend::BackendCalls> m_backend;
    NotificationScope m_scope;
    bool m_isEnabled = false;
    bool m_hasUnregisteredScope = false;
    std::optional<std::string> m_deviceToken;
    std::string m_deviceId;
    PendingCalls m_calls;
};

} // namespace fenlark::notifications
