#include "features/settings/SettingsFeature.h"

#include "features/settings/exports/SettingsLink.h"
#include "features/settings/exports/SettingsPanels.h"
#include "features/settings/store/SettingsStoreDescriptor.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::settings {

void registerSettings(shell::FeatureRegistry &registry)
{
    registry.setAccountStore(registry.addPageStore(settingsStoreDescriptor()));
    // The page's side panels take their content from the features that own it.
    auto &panels = registry.own(std::make_unique<SettingsPanels>());
    registry.provide<SettingsPanels>(panels);
    registry.addPage(QStringLiteral("settings"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Settings/SettingsShellPage.qml")),
                     {shell::takes<SettingsPanels>(QStringLiteral("panels"))});
    for (const char *prefix : {"/accounts", "/household", "/team", "/profile", "/settings"})
        registry.addLinkRoute(QString::fromLatin1(prefix), &settingsLink::route);
}

} // namespace fenlark::settings
