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

    // One for the whole program, started on first use and ended with the application object,
    // after the keychain's thread: the keychain keeps its connection to the bus for the process,
    // and GLib ends a process whose session bus goes away under it. Ask for it before the first
    // keychain store is made. Empty `missing` when it runs, else what is missing.
    static PrivateSecretService &forThisProcess(QString *missing);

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
