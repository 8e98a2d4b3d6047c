#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::recurring {

// The recurring suggestions among the session page stores (named `reviewRecurring`), with the
// Inbox line of the sidebar, which adds them to the review queue's counts. After a reconnect a
// failed feed is reloaded.
shell::PageStoreDescriptor reviewRecurringStoreDescriptor(realtime::TimerSource *timers);

} // namespace fenlark::recurring
