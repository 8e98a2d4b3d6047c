#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::debt {

// The debt page's plan feed among the session page stores (named `debtPlan`): made empty, given
// the facade by its warm-up step, retried after a reconnect when a feed failed.
shell::PageStoreDescriptor debtPlanFeedDescriptor();

} // namespace fenlark::debt
