/*
 * Runs a D-Bus session bus and a gnome-keyring daemon of the test process's own, so that Secret
 * Service calls can go to them instead of the user's keyring. The first request starts the bus,
 * reads its address, starts the keyring on that address in a private home and waits until the
 * service name is taken. A failure is kept as text for later callers, and both daemons end when
 * the Qt application does.
 */
#include "support/PrivateSecretService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>

#include <functional>

namespace fenlark::testsupport {

namespace {

// The condition is tested before the deadline, so one that already holds succeeds even with no
// time left. Between tests pending events are handled, for at most 20 ms a turn.
bool waitFor(const std::function<bool()> &condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop().processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

PrivateSecretService &PrivateSecretService::forThisProcess(QString *missing)
{
    // A pointer rather than a static object, because the post routine must delete it while
    // QCoreApplication is being torn down, not after main returns.
    static PrivateSecretService *service = nullptr;
    static QString failure;
    if (!service) {
        service = new PrivateSecretService;
        failure = service->start();
        // Routines run in the reverse order of their adding: the keychain's thread, added by the
        // first store after this, ends before the bus.
        qAddPostRoutine([] {
            delete service;
            service = nullptr;
        });
    }
    // The service is returned even when it failed to start; an empty text is the sign that it
    // runs.
    if (missing)
        *missing = failure;
    return *service;
}

QString PrivateSecretService::start()
{
    const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (bus.isEmpty() || keyring.isEmpty())
        return QStringLiteral("dbus-daemon and gnome-keyring-daemon are needed (scripts/setup installs them)");
    // With --nofork the daemon stays this process's child, so the destructor's terminate reaches
    // it.
    m_bus.start(bus, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_bus.waitForStarted(5000) || !waitFor([this] { return m_bus.canReadLine() || m_bus.waitForReadyRead(50); }, 5000))
        return QStringLiteral("the private bus did not start");
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();

    const QString runtime = m_home.filePath(QStringLiteral("run"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // The overrides above must be in place before the start below, since a child takes its
    // environment when it is launched.
    m_keyring.setProcessEnvironment(env);
    // The login keyring is made and unlocked with the password on standard input.
    m_keyring.start(keyring, {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"),
                              QStringLiteral("--unlock")});
    if (!m_keyring.waitForStarted(5000))
        return QStringLiteral("gnome-keyring-daemon did not start");
    m_keyring.write("private keyring password\n");
    m_keyring.closeWriteChannel();

    const QString watcherName = QStringLiteral("private-secret-service-watch");
    QDBusConnection watcher = QDBusConnection::connectToBus(m_address, watcherName);
    const bool serving = waitFor(
        [&] { return watcher.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value(); },
        10000);
    QDBusConnection::disconnectFromBus(watcherName);
    return serving ? QString() : QStringLiteral("the keyring did not take the Secret Service name");
}

PrivateSecretService::~PrivateSecretService()
{
    // The keyring goes first because it is a client of the bus.
    for (QProcess *process : {&m_keyring, &m_bus}) {
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
    }
}

} // namespace fenlark::testsupport
