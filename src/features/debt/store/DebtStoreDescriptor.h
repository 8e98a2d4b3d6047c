#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::shell {
class ServiceDirectory;
}

namespace fenlark::debt {

// The debt store among the session page stores (named `debt`): made without the facade, given
// it by its warm-up step, reloaded after a reconnect while it shows a load failure. Its writes go
// through the household's access from `provided`, which must outlive the store.
shell::PageStoreDescriptor debtStoreDescriptor(const shell::ServiceDirectory &provided);

} // namespace fenlark::debt
