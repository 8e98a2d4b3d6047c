#include "features/settings/store/SettingsStoreDescriptor.h"

#include "features/settings/store/SettingsStore.h"

namespace fenlark::settings {

shell::PageStoreDescriptor settingsStoreDescriptor()
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("settings");
    d.creationOrder = 9;
    d.warmUpOrder = 13;
    // Made unbound: the warm-up step gives it the backend.
    d.create = [](backend::BackendSession *) -> std::unique_ptr<QObject> { return std::make_unique<SettingsStore>(); };
    d.start = [](QObject &store, backend::BackendSession *backend) {
        if (auto *settings = qobject_cast<SettingsStore *>(&store))
            settings->configure(backend::callsOf(backend));
    };
    return d;
}

} // namespace fenlark::settings
