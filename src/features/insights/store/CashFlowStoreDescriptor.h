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

// The cash-flow store among the household's page stores (named `cashFlow`), following the
// shared period, with the Cash flow line of the sidebar. Its warm-up step starts it on the
// period's month; after a reconnect it reloads while a failure leaves the page nothing to show.
shell::PageStoreDescriptor cashFlowStoreDescriptor(InsightsPeriod &period, realtime::TimerSource *timers,
                                                   std::shared_ptr<const platform::Clock> clock);

} // namespace fenlark::insights
