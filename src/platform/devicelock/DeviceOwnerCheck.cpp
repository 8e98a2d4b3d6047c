/*
 * Holds the out-of-line destructor of the abstract device owner check.
 */
#include "platform/devicelock/DeviceOwnerCheck.h"

namespace fenlark::devicelock {

DeviceOwnerCheck::~DeviceOwnerCheck() = default;

} // namespace fenlark::devicelock
