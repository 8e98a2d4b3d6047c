#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::shell {
class ServiceDirectory;
}

namespace fenlark::transactions {

// The filter store among the session page stores (key `transactionsFilter`): made with the
// facade and the household's write gate from `provided`, started with its tag list and then its
// meta, once, while it has no tag list.
shell::PageStoreDescriptor transactionsFilterStoreDescriptor(const shell::ServiceDirectory &provided);

} // namespace fenlark::transactions
