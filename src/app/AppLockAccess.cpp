/*
 * Adapts the lock controller to the shell's lock interface. It keeps no state of its own: reads
 * and requests go straight to the controller, which must outlive it because it is held by
 * reference.
 */
#include "app/AppLockAccess.h"

#include "app/AppLockController.h"

namespace fenlark::app {

AppLockAccess::AppLockAccess(AppLockController &controller, QObject *parent)
    : shell::AppLock(parent)
    , m_controller(controller)
{
    // Five separate notifications become the single changed(), so a listener has to read again
    // whatever it shows. The list works because the signals share one signature.
    for (auto signal : {&AppLockController::isEnabledChanged, &AppLockController::isLockedChanged,
                        &AppLockController::isAuthenticatingChanged, &AppLockController::lastErrorMessageChanged,
                        &AppLockController::biometryChanged})
        connect(&controller, signal, this, &AppLock::changed);
}

AppLockAccess::~AppLockAccess() = default;

bool AppLockAccess::isEnabled() const
{
    return m_controller.isEnabled();
}

bool AppLockAccess::isLocked() const
{
    return m_controller.isLocked();
}

bool AppLockAccess::isAuthenticating() const
{
    return m_controller.isAuthenticating();
}

QString AppLockAccess::lastErrorMessage() const
{
    return m_controller.lastErrorMessageText();
}

bool AppLockAccess::canCheckOwner() const
{
    // A login password is enough here; biometrics are not required.
    return m_controller.biometry() != AppLockBiometry::Unavailable;
}

void AppLockAccess::setEnabled(bool enabled)
{
    m_controller.setEnabled(enabled);
}

void AppLockAccess::refreshCapability()
{
    m_controller.refreshBiometry();
}

} // namespace fenlark::app
