/*
 * Ties the platform's push registration to the backend's record of this installation, which is
 * keyed by a stored device id. Registering needs a token, the enabled flag, a complete scope, a
 * backend and a bundle id, and it works whether the token or the switch comes last. A change of
 * scope withdraws through the old backend before the new one is bound. Sign-out uses unregister,
 * undone by restoreAfterFailedSignOut, with a shared flag that prevents a second withdrawal.
 */
#include "features/notifications/store/PushNotificationService.h"

#include "platform/desktopnotifications/RemoteNotificationRegistrar.h"

#include <QSettings>
#include <QUuid>

namespace fenlark::notifications {

namespace {

void finishPush(const PushNotificationService::Done &done)
{
    if (done)
        done();
}

} // namespace

PushNotificationService::PushNotificationService(desktopnotifications::RemoteNotificationRegistrar &registrar,
                                                 QSettings &settings, BundleIdentifier bundleIdentifier, QObject *parent)
    : QObject(parent)
    , m_registrar(registrar)
    , m_bundleIdentifier(std::move(bundleIdentifier))
{
    const QString key = QString::fromLatin1(kInstallationIdKey);
    QString stored = settings.value(key).toString();
    // Made once and read back at later starts, so the backend keeps seeing the same device. A
    // withdrawal names the device by this id alone.
    if (stored.isEmpty()) {
        stored = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
        settings.setValue(key, stored);
    }
    m_deviceId = stored.toStdString();
    connect(&m_registrar, &desktopnotifications::RemoteNotificationRegistrar::deviceTokenReceived, this,
            [this](const QByteArray &token) {
                receiveDeviceToken(desktopnotifications::RemoteNotificationRegistrar::tokenText(token).toStdString());
            });
}

PushNotificationService::~PushNotificationService() = default;

void PushNotificationService::receiveDeviceToken(const std::string &token, Done done)
{
    // Kept even while push is off, so a later setEnabled can register with it at once.
    m_deviceToken = token;
    if (m_isEnabled)
        registerDevice(token, std::move(done));
    else
        finishPush(done);
}

void PushNotificationService::registerDevice(const std::string &token, Done done)
{
    const std::optional<std::string> bundleId = m_bundleIdentifier ? m_bundleIdentifier() : std::nullopt;
    if (!m_scope.isComplete() || !m_backend || !bundleId) {
        finishPush(done);
        return;
    }
    backend::BackendArgs args;
    args.set("deviceId", m_deviceId).set("token", token).set("environment", "production").set("bundleId", *bundleId);
    m_calls.run(m_backend->mutation("pushNotifications:registerDevice", std::move(args)), [done](bool) { finishPush(done); });
}

void PushNotificationService::sendUnregister(backend::BackendCalls *backend, Done done)
{
    m_calls.run(backend->mutation("pushNotifications:unregisterDevice", backend::BackendArgs().set("deviceId", m_deviceId)),
                [done](bool) { finishPush(done); });
}

// The token goes with the platform registration, so enabling again waits for the registrar to
// deliver one.
void PushNotificationService::dropPlatformRegistration()
{
    m_registrar.unregisterForRemoteNotifications();
    m_deviceToken.reset();
}

void PushNotificationService::setEnabled(bool enabled, Done done)
{
    if (enabled) {
        if (!m_scope.isComplete()) {
            finishPush(done);
            return;
        }
        m_isEnabled = true;
        m_registrar.registerForRemoteNotifications();
        // Without a token yet, receiveDeviceToken registers when it comes, since m_isEnabled is
        // already set.
        if (m_deviceToken)
            registerDevice(*m_deviceToken, std::move(done));
        else
            finishPush(done);
        return;
    }
    // Cleared before the asynchronous withdrawal, so a token arriving meanwhile is stored but not
    // registered.
    m_isEnabled = false;
    QPointer<PushNotificationService> self(this);
    const auto afterWithdrawal = [self, done] {
        // Withdrawn or not, the platform registration goes.
        if (self)
            self->dropPlatformRegistration();
        finishPush(done);
    };
    if (m_scope.isComplete() && m_backend)
        sendUnregister(m_backend, afterWithdrawal);
    else
        afterWithdrawal();
}

void PushNotificationService::configure(backend::BackendCalls *backend, std::optional<std::string> userId,
                                        std::optional<std::string> organizationId, Done done)
{
    NotificationScope scope{std::move(userId), std::move(organizationId)};
    // With no backend bound this never matches, so such a call always goes on to bind.
    if (m_backend && m_backend == backend && m_scope == scope) {
        finishPush(done);
        return;
    }
    QPointer<PushNotificationService> self(this);
    QPointer<backend::BackendCalls> target(backend);
    auto bind = [self, target, scope, done] {
        if (!self) {
            finishPush(done);
            return;
        }
        self->m_backend = target;
        self->m_scope = scope;
        // Push starts switched off in each new scope; the store switches it on once that scope's
        // preferences arrive.
        self->m_isEnabled = false;
        self->m_hasUnregisteredScope = false;
        if (!scope.isComplete())
            self->dropPlatformRegistration();
        finishPush(done);
    };
    // Signing out has withdrawn the registration already; an unbinding without a user sends nothing.
    if (m_scope.isComplete() && !m_hasUnregisteredScope && scope.userId && m_backend)
        sendUnregister(m_backend, std::move(bind));
    else
        bind();
}

void PushNotificationService::unregister(Done done)
{
    // While disconnected nothing is sent and the flag stays clear, so a later call can still
    // withdraw.
    if (!m_scope.isComplete() || m_hasUnregisteredScope || !m_backend
        || !m_backend->isConnected()) {
        finishPush(done);
        return;
    }
    // Set before sending, so a configure that follows does not withdraw the same scope again.
    m_hasUnregisteredScope = true;
    sendUnregister(m_backend, std::move(done));
}

void PushNotificationService::restoreAfterFailedSignOut(Done done)
{
    if (!m_hasUnregisteredScope) {
        finishPush(done);
        return;
    }
    m_hasUnregisteredScope = false;
    // A withdrawal by unregister leaves the enabled flag and the token in place, so they tell
    // whether there is a registration to bring back.
    if (m_isEnabled && m_deviceToken)
        registerDevice(*m_deviceToken, std::move(done));
    else
        finishPush(done);
}

} // namespace fenlark::notifications
