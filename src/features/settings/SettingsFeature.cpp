/*
 * Plugs settings into the window's registry: the store, the panels object, the page with the
 * services it reads, and the link prefixes. The panels are owned first and provided next, so that
 * the page can ask for them by type.
 */
#include "features/settings/SettingsFeature.h"

#include "features/assistant/exports/Assistant.h"
#include "features/notifications/exports/NotificationPreferenceSettings.h"

#include "features/settings/exports/SettingsLink.h"
#include "features/settings/exports/SettingsPanels.h"
#include "features/settings/store/SettingsStoreDescriptor.h"
#include "features/settings/exports/SoftwareUpdates.h"
#include "features/settings/exports/SupportViews.h"
#include "shell/AppLock.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::settings {

void registerSettings(shell::FeatureRegistry &registry)
{
    // The result of adding the page store goes straight to `setAccountStore`, so the page and the
    // account share one registration instead of two stores.
    registry.setAccountStore(registry.addPageStore(settingsStoreDescriptor(registry.services().clock)));
    // The page's side panels take their content from the features that own it.
    auto &panels = registry.own(std::make_unique<SettingsPanels>());
    // The registry already owns the object; this makes the same instance available under its type.
    registry.provide<SettingsPanels>(panels);
    // Each entry pairs a service type with the name the page reads it by, so a renamed string has
    // to be renamed in the QML too.
    registry.addPage(QStringLiteral("settings"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Settings/SettingsShellPage.qml")),
                     {shell::takes<SettingsPanels>(QStringLiteral("panels")),
                      // What the categories read of their neighbours (`shell.pageServices("settings")`).
                      shell::takes<shell::AppLock>(QStringLiteral("appLock")),
                      shell::takes<notifications::NotificationPreferenceSettings>(QStringLiteral("notificationSettings")),
                      shell::takes<assistant::Assistant>(QStringLiteral("assistant")),
                      shell::takes<support::SoftwareUpdates>(QStringLiteral("softwareUpdates")),
                      shell::takes<support::SupportViews>(QStringLiteral("supportViews"))});
    // Five prefixes share one route function, which has to tell them apart itself.
    for (const char *prefix : {"/accounts", "/household", "/team", "/profile", "/settings"})
        registry.addLinkRoute(QString::fromLatin1(prefix), &settingsLink::route);
}

} // namespace fenlark::settings
