#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::realtime {
class TimerSource;
}
namespace fenlark::shell {
class ServiceDirectory;
}

namespace fenlark::investments {

// The investment questions among the session page stores (named `investmentQuestions`): made
// without the facade, started with it by its warm-up step or by the accounts page.
shell::PageStoreDescriptor investmentQuestionsStoreDescriptor(realtime::TimerSource *timers, const shell::ServiceDirectory &provided);

} // namespace fenlark::investments
