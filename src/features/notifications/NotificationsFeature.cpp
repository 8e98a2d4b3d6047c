/*
 * Builds the notification objects in dependency order, hands each to the registry to own, and
 * hooks them into three moments: a change of session, the making of a shell and a sign-out. The
 * push service and the store are made once and outlive a sign-in; a session change only configures
 * the same store again. The hooks capture plain pointers, so they rely on the registry keeping
 * these objects for as long as it can call the hooks.
 */
#include "features/notifications/NotificationsFeature.h"

#include "backend/facade/BackendCalls.h"
#include "backend/facade/BackendSession.h"
#include "features/notifications/store/FenlarkNotificationCenterDelegate.h"
#include "features/notifications/store/NotificationDeepLinkRouter.h"
#include "features/notifications/store/NotificationPreferenceAdapter.h"
#include "features/notifications/store/NotificationShellLink.h"
#include "features/notifications/store/NotificationStore.h"
#include "features/notifications/store/PushNotificationService.h"
#include "platform/desktopnotifications/FreedesktopNotificationCenter.h"
#include "platform/desktopnotifications/LocalRemoteNotificationRegistrar.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::notifications {

QUrl bellDropdownView()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Notifications/NotificationBellDropdown.qml"));
}

void registerNotifications(shell::FeatureRegistry &registry)
{
    const shell::FeatureRegistry::Services &services = registry.services();
    // Both services are dereferenced below. Without either one nothing is registered: no bell, no
    // preferences and no hooks.
    if (!services.settings || !services.timers)
        return;
    auto &registrar = registry.own(std::make_unique<desktopnotifications::LocalRemoteNotificationRegistrar>());
    // The closure holds its own copy of the application id, so it does not depend on the services
    // struct later.
    auto &push = registry.own(std::make_unique<PushNotificationService>(
        registrar, *services.settings, [id = services.applicationId.toStdString()] { return std::optional<std::string>(id); }));
    auto &center = registry.own(std::make_unique<desktopnotifications::FreedesktopNotificationCenter>());
    auto &deepLinks = registry.own(std::make_unique<NotificationDeepLinkRouter>());
    auto &delegate = registry.own(std::make_unique<FenlarkNotificationCenterDelegate>(deepLinks));
    // Made after the center, the delegate and the push service, because it is built from them.
    auto &store = registry.own(std::make_unique<NotificationStore>(NotificationStore::Dependencies{center, delegate, push, *services.timers}));

    // The notifications of the signed-in scope, bound again at each change of user or household.
    registry.addSessionHook([store = &store, facade = services.backend](const std::optional<QString> &userId,
                                                                        const std::optional<QString> &organizationId) {
        const auto text = [](const std::optional<QString> &id) {
            return id ? std::optional<std::string>(id->toStdString()) : std::nullopt;
        };
        // Called for missing ids too, so a session without a user or household also reaches the
        // store instead of leaving the previous scope in place.
        store->configure(backend::callsOf(facade), text(userId), text(organizationId));
    });
    registry.setBell(&store, bellDropdownView());
    registry.provide<NotificationPreferenceSettings>(registry.own(std::make_unique<NotificationPreferenceAdapter>(
        store, services.backend ? &services.backend->review() : nullptr)));
    registry.addShellHook([deepLinks = &deepLinks](shell::AuthenticatedShell &shell) {
        new NotificationShellLink(*deepLinks, *shell.navigator());
    });
    // The device stops getting notifications before the sign-out; it gets them again when the
    // person is still signed in after all.
    registry.addSignOutStep({[push = &push](std::function<void()> done) { push->unregister(std::move(done)); },
                             [push = &push] { push->restoreAfterFailedSignOut(); }});
}

} // namespace fenlark::notifications
