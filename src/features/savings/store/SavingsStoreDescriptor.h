#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::shell {
class ServiceDirectory;
}

namespace fenlark::savings {

// How the window shell makes, starts and re-arms the household's savings store, and the
// savings line of the sidebar.
shell::PageStoreDescriptor savingsStoreDescriptor(const shell::ServiceDirectory &provided);

} // namespace fenlark::savings
