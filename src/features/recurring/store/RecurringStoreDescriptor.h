#pragma once

#include "shell/PageStoreCatalog.h"

#include <memory>

namespace fenlark::platform {
class Clock;
}
namespace fenlark::shell {
class ServiceDirectory;
}

namespace fenlark::recurring {

// The recurring store among the session page stores (named `recurring`), with the Recurring line
// of the sidebar. After a reconnect it reloads the list when it shows a load failure and retries
// the calendar's failed months. Each store follows the household's access from `provided`, which
// outlives the stores.
shell::PageStoreDescriptor recurringStoreDescriptor(const shell::ServiceDirectory &provided,
                                                    std::shared_ptr<const platform::Clock> clock);

} // namespace fenlark::recurring
