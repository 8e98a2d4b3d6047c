#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::shell {
class ServiceDirectory;
}

namespace fenlark::inbox {

// The inbox's set-aside store among the household's page stores (named `inbox`). Its warm-up
// step binds the facade and opens the feeds; after a reconnect it follows the month and
// subscribes the failed feeds again. Each store follows the household's access from
// `provided`, which outlives the stores.
shell::PageStoreDescriptor inboxStoreDescriptor(const shell::ServiceDirectory &provided);

} // namespace fenlark::inbox
