#include "platform/updates/UpdateFramework.h"

namespace fenlark::updates {

UpdateFramework::~UpdateFramework() = default;

std::unique_ptr<UpdateFramework> platformUpdateFramework()
{
    // Debian's package manager updates Fenlark; nothing here downloads or installs anything.
    return nullptr;
}

} // namespace fenlark::updates
