/*
 * Fills in the record that the shell uses to create the settings store and later start it;
 * creation needs only the clock, and the backend follows in the start step.
 */
#include "features/settings/store/SettingsStoreDescriptor.h"

#include "features/settings/store/SettingsStore.h"
#include "platform/core/Clock.h"

namespace fenlark::settings {

shell::PageStoreDescriptor settingsStoreDescriptor(std::shared_ptr<const platform::Clock> clock)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("settings");
    d.creationOrder = 9;
    d.warmUpOrder = 13;
    // Made unbound: the warm-up step gives it the backend.
    d.create = [clock](backend::BackendSession *) -> std::unique_ptr<QObject> {
        auto store = std::make_unique<SettingsStore>();
        // The lambda keeps its own share of the clock, so the clock lives as long as the store can
        // ask for the day.
        store->setToday([clock] { return clock->today(); });
        return store;
    };
    d.start = [](QObject &store, backend::BackendSession *backend) {
        if (auto *settings = qobject_cast<SettingsStore *>(&store))
            settings->configure(backend::callsOf(backend));
    };
    return d;
}

} // namespace fenlark::settings
