#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::bankconnections {

// The bank links as a page store of the signed-in household: made without the facade, bound to
// it in its warm-up turn, never re-armed (a failed list keeps the last one).
shell::PageStoreDescriptor plaidConnectionsStoreDescriptor();

} // namespace fenlark::bankconnections
