#include "features/settings/SettingsFeature.h"

#include "features/settings/exports/SettingsLink.h"
#include "features/settings/store/SettingsStoreDescriptor.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::settings {

void registerSettings(shell::FeatureRegistry &registry)
{
    registry.setAccountStore(registry.addPageStore(settingsStoreDescriptor()));
    for (const char *prefix : {"/accounts", "/household", "/team", "/profile", "/settings"})
        registry.addLinkRoute(QString::fromLatin1(prefix), &settingsLink::route);
}

} // namespace fenlark::settings
