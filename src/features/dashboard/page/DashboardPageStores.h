#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::shell {
class ServiceDirectory;
class SessionPageStores;
}

namespace fenlark::dashboard {

// The dashboard's page stores as the window shell makes, warms and re-arms them.
shell::PageStoreDescriptor dashboardStoreDescriptor();
// The insights store sends its writes through the household's access from `provided`, which must
// outlive it.
shell::PageStoreDescriptor dashboardIntelStoreDescriptor(const shell::ServiceDirectory &provided);
shell::PageStoreDescriptor dashboardSavingsStoreDescriptor();
// Starts what the dashboard shows first, just before its page is built.
void startDashboardPage(shell::SessionPageStores &stores);

} // namespace fenlark::dashboard
