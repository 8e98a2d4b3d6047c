#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::dashboard {

// The dashboard's page stores as the window shell makes, warms and re-arms them.
shell::PageStoreDescriptor dashboardStoreDescriptor();
shell::PageStoreDescriptor dashboardIntelStoreDescriptor();
shell::PageStoreDescriptor dashboardSavingsStoreDescriptor();

} // namespace fenlark::dashboard
