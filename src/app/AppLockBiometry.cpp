/*
 * Maps what the device can check to the lock's own enum, and that enum to the words and icon
 * shown.
 */
#include "app/AppLockBiometry.h"

#include <QCoreApplication>

namespace fenlark::app {

QString label(AppLockBiometry biometry)
{
    switch (biometry) {
    case AppLockBiometry::FaceId: return QCoreApplication::translate("AppLock", "Face ID");
    case AppLockBiometry::TouchId: return QCoreApplication::translate("AppLock", "Touch ID");
    case AppLockBiometry::OpticId: return QCoreApplication::translate("AppLock", "Optic ID");
    // Without any way to check the owner the lock still needs a name, so Unavailable borrows the
    // passcode's.
    case AppLockBiometry::Passcode:
    case AppLockBiometry::Unavailable: return QCoreApplication::translate("AppLock", "Passcode");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

QString iconName(AppLockBiometry biometry)
{
    switch (biometry) {
    case AppLockBiometry::FaceId: return QStringLiteral("scan-face");
    case AppLockBiometry::TouchId: return QStringLiteral("fingerprint");
    case AppLockBiometry::OpticId: return QStringLiteral("eye");
    case AppLockBiometry::Passcode:
    case AppLockBiometry::Unavailable: return QStringLiteral("lock");
    }
    return {};
}

AppLockBiometry biometryFor(devicelock::DeviceOwnerCapability capability)
{
    switch (capability) {
    // Biometrics always becomes Touch ID, so FaceId and OpticId never come out of this mapping.
    case devicelock::DeviceOwnerCapability::Biometrics: return AppLockBiometry::TouchId;
    case devicelock::DeviceOwnerCapability::Password: return AppLockBiometry::Passcode;
    case devicelock::DeviceOwnerCapability::None: return AppLockBiometry::Unavailable;
    }
    return AppLockBiometry::Unavailable;
}

} // namespace fenlark::app
