#pragma once

#include "shell/PageStoreCatalog.h"

#include <memory>

namespace fenlark::platform {
class Clock;
}

namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::categories {

// The categories store among the household's page stores, with the Categories line of the sidebar.
shell::PageStoreDescriptor categoriesStoreDescriptor(realtime::TimerSource *timers, std::shared_ptr<const platform::Clock> clock);

} // namespace fenlark::categories
