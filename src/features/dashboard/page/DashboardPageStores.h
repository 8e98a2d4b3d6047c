#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::dashboard {

// The dashboard's three page stores as the window shell makes, warms and re-arms them. The
// composition root adds each to the catalog.
shell::PageStoreDescriptor dashboardStoreDescriptor();
shell::PageStoreDescriptor dashboardIntelStoreDescriptor();
shell::PageStoreDescriptor dashboardSavingsStoreDescriptor();

} // namespace fenlark::dashboard
