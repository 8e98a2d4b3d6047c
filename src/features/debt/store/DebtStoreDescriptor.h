#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::debt {

// The debt store among the session page stores (named `debt`): made without the facade, given
// it by its warm-up step, reloaded after a reconnect while it shows a load failure.
shell::PageStoreDescriptor debtStoreDescriptor();

} // namespace fenlark::debt
