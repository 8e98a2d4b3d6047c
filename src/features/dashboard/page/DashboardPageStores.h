#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::shell {
class SessionPageStores;
}

namespace fenlark::dashboard {

// The dashboard's page stores as the window shell makes, warms and re-arms them.
shell::PageStoreDescriptor dashboardStoreDescriptor();
shell::PageStoreDescriptor dashboardIntelStoreDescriptor();
shell::PageStoreDescriptor dashboardSavingsStoreDescriptor();
// Starts what the dashboard shows first, just before its page is built.
void startDashboardPage(shell::SessionPageStores &stores);

} // namespace fenlark::dashboard
