/*
 * Describes the dashboard's three page stores to the window shell and gives two of them an early
 * start. Each descriptor pairs a name and order numbers with callbacks that create the store from
 * a backend session and start it; two also restart a store that failed once the connection is
 * back. The callbacks receive a plain QObject and cast it down unchecked, so a descriptor's
 * callbacks must be run only on the store that its own create made.
 */
#include "features/dashboard/page/DashboardPageStores.h"

#include "features/dashboard/insights/store/DashboardIntelStore.h"
#include "features/dashboard/savings/store/DashboardSavingsSummaryStore.h"
#include "features/dashboard/store/DashboardStore.h"
#include "features/household/exports/HouseholdAccess.h"
#include "platform/core/Clock.h"
#include "shell/ServiceDirectory.h"
#include "shell/SessionPageStores.h"

namespace fenlark::dashboard {

shell::PageStoreDescriptor dashboardStoreDescriptor(std::shared_ptr<const platform::Clock> clock)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("dashboard");
    d.creationOrder = 13;
    d.warmUpOrder = 1;
    d.recoveryOrder = 8;
    // The descriptor and each store it creates hold their own share of the clock, so neither
    // depends on the caller keeping it.
    d.create = [clock](backend::BackendSession *backend) {
        return std::make_unique<DashboardStore>(
            DashboardStore::Dependencies{backend::callsOf(backend), [clock] { return clock->timePoint(); }});
    };
    // Loads only when the month changed, so the page's own start costs nothing after this.
    d.start = [](QObject &store, backend::BackendSession *) { static_cast<DashboardStore &>(store).load(); };
    d.recoverAfterReconnect = [](QObject &store) {
        auto &summary = static_cast<DashboardStore &>(store);
        // A store that has not failed is left alone, so a reconnect does not subscribe it a second
        // time from here.
        if (summary.hasFailed())
            summary.subscribe();
    };
    return d;
}

shell::PageStoreDescriptor dashboardIntelStoreDescriptor(const shell::ServiceDirectory &provided,
                                                         std::shared_ptr<const platform::Clock> clock)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("dashboardIntel");
    d.creationOrder = 0;
    d.warmUpOrder = 0;
    d.recoveryOrder = 0;
    // The directory is captured by address and read only when create runs, so the household's
    // access may be registered after this descriptor is made.
    d.create = [provided = &provided, clock](backend::BackendSession *backend) {
        DashboardIntelStore::Dependencies dependencies;
        dependencies.backend = backend::callsOf(backend);
        dependencies.now = [clock] { return clock->timePoint(); };
        dependencies.writes = household::HouseholdWrites(provided->get<household::HouseholdAccess>());
        return std::make_unique<DashboardIntelStore>(std::move(dependencies));
    };
    d.start = [](QObject &store, backend::BackendSession *) { static_cast<DashboardIntelStore &>(store).start(); };
    d.recoverAfterReconnect = [](QObject &store) {
        auto &intel = static_cast<DashboardIntelStore &>(store);
        if (intel.hasFailed())
            intel.restart();
    };
    return d;
}

// Sets no recovery order or callback, so both keep the descriptor's own defaults.
shell::PageStoreDescriptor dashboardSavingsStoreDescriptor()
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("dashboardSavings");
    d.creationOrder = 1;
    d.warmUpOrder = 3;
    d.create = [](backend::BackendSession *backend) {
        return std::make_unique<DashboardSavingsSummaryStore>(DashboardSavingsSummaryStore::Dependencies{backend::callsOf(backend)});
    };
    d.start = [](QObject &store, backend::BackendSession *) { static_cast<DashboardSavingsSummaryStore &>(store).start(); };
    return d;
}

// A store the session does not have is skipped, and the other one is still started.
void startDashboardPage(shell::SessionPageStores &stores)
{
    // The month's summary and budgets decide when the page shows its content, the insights its
    // hero chart; the page starts them again once built, which does nothing more.
    if (auto *summary = stores.find<DashboardStore>())
        summary->load();
    if (auto *intel = stores.find<DashboardIntelStore>())
        intel->start();
}

} // namespace fenlark::dashboard
