#pragma once

#include "shell/PageStoreCatalog.h"

#include <memory>

namespace fenlark::platform {
class Clock;
}

namespace fenlark::shell {
class ServiceDirectory;
}

namespace fenlark::inbox {

// The inbox's set-aside store among the household's page stores (named `inbox`). Its warm-up
// step binds the facade and opens the feeds; after a reconnect it follows the month and
// subscribes the failed feeds again. Each store follows the household's access from
// `provided`, which outlives the stores.
shell::PageStoreDescriptor inboxStoreDescriptor(const shell::ServiceDirectory &provided,
                                                std::shared_ptr<const platform::Clock> clock);

} // namespace fenlark::inbox
