#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::transactions {

// The filter store among the session page stores (key `transactionsFilter`): made with the
// facade, started with its tag list and then its meta, once, while it has no tag list.
shell::PageStoreDescriptor transactionsFilterStoreDescriptor();

} // namespace fenlark::transactions
