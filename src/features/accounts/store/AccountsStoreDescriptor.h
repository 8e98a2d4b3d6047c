#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::accounts {

// The accounts page's store in the household's page stores, with the accounts line of the
// sidebar.
shell::PageStoreDescriptor accountsStoreDescriptor();

} // namespace fenlark::accounts
