#pragma once

#include "shell/PageStoreCatalog.h"

#include <memory>

namespace fenlark::platform {
class Clock;
}

namespace fenlark::shell {
class ServiceDirectory;
class SessionPageStores;
}

namespace fenlark::dashboard {

// The dashboard's page stores as the window shell makes, warms and re-arms them.
shell::PageStoreDescriptor dashboardStoreDescriptor(std::shared_ptr<const platform::Clock> clock);
// The insights store sends its writes through the household's access from `provided`, which must
// outlive it.
shell::PageStoreDescriptor dashboardIntelStoreDescriptor(const shell::ServiceDirectory &provided,
                                                         std::shared_ptr<const platform::Clock> clock);
shell::PageStoreDescriptor dashboardSavingsStoreDescriptor();
// Starts what the dashboard shows first, just before its page is built.
void startDashboardPage(shell::SessionPageStores &stores);

} // namespace fenlark::dashboard
