#pragma once

#include "shell/PageStoreCatalog.h"

namespace fenlark::settings {

// How the window shell makes and binds the session's settings store. It takes no part in the
// recovery after a reconnect and feeds no sidebar line.
shell::PageStoreDescriptor settingsStoreDescriptor();

} // namespace fenlark::settings
