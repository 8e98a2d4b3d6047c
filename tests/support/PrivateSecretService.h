#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace fenlark::testsupport {

// A session bus of its own with an unlocked gnome-keyring serving org.freedesktop.secrets, so a
// remembered sign-in can be tried without depending on the desktop of the machine that runs it.
class PrivateSecretService
{
public:
    PrivateSecretService() = default;
    PrivateSecretService(const PrivateSecretService &) = delete;
    PrivateSecretService &operator=(const PrivateSecretService &) = delete;
    ~PrivateSecretService();

    // Empty when it runs, else what is missing.
    QString start();
    // The bus address clients pass as DBUS_SESSION_BUS_ADDRESS.
    QString address() const { return m_address; }

private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
};

} // namespace fenlark::testsupport
