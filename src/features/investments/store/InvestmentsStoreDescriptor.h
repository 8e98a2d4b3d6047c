#pragma once

#include "shell/PageStoreCatalog.h"

#include <memory>

namespace fenlark::platform {
class Clock;
}
namespace fenlark::realtime {
class TimerSource;
}
namespace fenlark::shell {
class ServiceDirectory;
}

namespace fenlark::investments {

// The investments among the session page stores (named `investments`): started with the value
// history by its warm-up step, reopened after a reconnect while the overview failed, and the
// investments line of the sidebar.
shell::PageStoreDescriptor investmentsStoreDescriptor(realtime::TimerSource *timers, std::shared_ptr<const platform::Clock> clock,
                                                      const shell::ServiceDirectory &provided);

} // namespace fenlark::investments
