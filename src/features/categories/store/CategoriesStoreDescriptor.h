#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::categories {

// The categories store among the household's page stores, with the Categories line of the sidebar.
shell::PageStoreDescriptor categoriesStoreDescriptor(realtime::TimerSource *timers);

} // namespace fenlark::categories
