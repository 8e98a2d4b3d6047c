/*
 * Lets QML show and answer the device-owner check's prompt while keeping no state of its own.
 * Getters read the check directly, its promptChanged signal makes bindings read again, and a
 * submitted password is handed on without being stored. The check is held by reference and must
 * outlive this object.
 */
#include "app/DevicePasswordPrompt.h"

#include "platform/devicelock/PasswordDeviceOwnerCheck.h"

namespace fenlark::app {

DevicePasswordPrompt::DevicePasswordPrompt(devicelock::PasswordDeviceOwnerCheck &check, QObject *parent)
    : QObject(parent)
    , m_check(check)
{
    connect(&m_check, &devicelock::PasswordDeviceOwnerCheck::promptChanged, this, &DevicePasswordPrompt::changed);
}

bool DevicePasswordPrompt::isPrompting() const { return m_check.isPrompting(); }
bool DevicePasswordPrompt::isVerifying() const { return m_check.isVerifying(); }
QString DevicePasswordPrompt::reason() const { return m_check.reason(); }
QString DevicePasswordPrompt::userName() const { return m_check.userName(); }

void DevicePasswordPrompt::submit(const QString &password)
{
    m_check.submit(password);
}

void DevicePasswordPrompt::cancel()
{
    m_check.cancel();
}

} // namespace fenlark::app
