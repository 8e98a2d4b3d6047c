#pragma once

#include "shell/PageStoreCatalog.h"

#include <memory>

namespace fenlark::platform {
class Clock;
}

namespace fenlark::settings {

// How the window shell makes and binds the session's settings store. It takes no part in the
// recovery after a reconnect and feeds no sidebar line.
shell::PageStoreDescriptor settingsStoreDescriptor(std::shared_ptr<const platform::Clock> clock);

} // namespace fenlark::settings
