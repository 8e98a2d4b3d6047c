#pragma once

#include "shell/PageStoreCatalog.h"

#include <memory>

namespace fenlark::platform {
class Clock;
}
namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::insights {

class InsightsPeriod;

// The analytics store among the household's page stores (named `analytics`), following the
// shared period, with the Analytics line of the sidebar. Its warm-up step loads the period's
// month; after a reconnect it reloads while it shows a failure.
shell::PageStoreDescriptor analyticsStoreDescriptor(InsightsPeriod &period, realtime::TimerSource *timers,
                                                   std::shared_ptr<const platform::Clock> clock);

} // namespace fenlark::insights
