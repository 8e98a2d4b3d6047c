#pragma once

#include "platform/devicelock/DeviceOwnerCheck.h"

#include <QString>

namespace fenlark::app {

// What the device offers to check its owner, with the words and icon the lock shows for it.
enum class AppLockBiometry { FaceId, TouchId, OpticId, Passcode, Unavailable };

QString label(AppLockBiometry biometry);
// A Lucide icon name.
QString iconName(AppLockBiometry biometry);
AppLockBiometry biometryFor(devicelock::DeviceOwnerCapability capability);

} // namespace fenlark::app
