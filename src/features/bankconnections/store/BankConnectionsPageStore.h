#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::shell {
class ServiceDirectory;
}

namespace fenlark::bankconnections {

// The bank links as a page store of the signed-in household: made without the facade, bound to
// it in its warm-up turn, never re-armed (a failed list keeps the last one). Each store follows
// the household's access from `provided`, which outlives the stores.
shell::PageStoreDescriptor plaidConnectionsStoreDescriptor(const shell::ServiceDirectory &provided);

} // namespace fenlark::bankconnections
