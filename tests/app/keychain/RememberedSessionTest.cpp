// A sign-in is remembered across starts when a Secret Service runs: gnome-keyring on a private
// session bus, both started here, so nothing depends on the desktop of the machine that runs it.
#include "app/BackendServices.h"
#include "app/welcome/WelcomeNotices.h"
#include "localbackend/LocalBackend.h"
#include "platform/auth/AuthClient.h"
#include "platform/auth/KeychainSessionStore.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace fenlark;

namespace {

bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 30000); }

// A session bus of the test's own with an unlocked keyring serving org.freedesktop.secrets.
class PrivateSecretService
{
public:
    // Empty when it runs, else what is missing.
    QString start()
    {
        const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (bus.isEmpty() || keyring.isEmpty())
            return QStringLiteral("dbus-daemon and gnome-keyring-daemon are needed (scripts/setup installs them)");
        m_bus.start(bus, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!m_bus.waitForStarted(5000) || !QTest::qWaitFor([this] { return m_bus.canReadLine(); }, 5000))
            return QStringLiteral("the private bus did not start");
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        // The keychain client and the keyring both find the bus here.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());

        const QString runtime = m_home.filePath(QStringLiteral("run"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        m_keyring.setProcessEnvironment(env);
        // The login keyring is made and unlocked with the password on standard input.
        m_keyring.start(keyring, {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"),
                                  QStringLiteral("--unlock")});
        if (!m_keyring.waitForStarted(5000))
            return QStringLiteral("gnome-keyring-daemon did not start");
        m_keyring.write("test keyring password\n");
        m_keyring.closeWriteChannel();

        QDBusConnection watcher = QDBusConnection::connectToBus(m_address, QStringLiteral("secret-service-watch"));
        const bool serving = QTest::qWaitFor(
            [&] { return watcher.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value(); },
            10000);
        QDBusConnection::disconnectFromBus(QStringLiteral("secret-service-watch"));
        return serving ? QString() : QStringLiteral("the keyring did not take the Secret Service name");
    }

    ~PrivateSecretService()
    {
        for (QProcess *process : {&m_keyring, &m_bus}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }

private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
};

} // namespace

TEST(RememberedSession, ASignInIsFoundAgainWhenTheSessionObjectsStartAnew)
{
    PrivateSecretService secrets;
    const QString missing = secrets.start();
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();

    QTemporaryDir dir;
    localbackend::LocalBackend::Options backendOptions;
    backendOptions.dataFolder = dir.filePath(QStringLiteral("backend"));
    localbackend::LocalBackend backend(backendOptions);
    ASSERT_TRUE(backend.start());

    // The app's session objects as the composition root makes them: the keychain by default.
    const auto makeServices = [&] {
        app::BackendServices::Options options;
        options.deploymentUrl = backend.deploymentUrl().toString();
        options.applicationId = QStringLiteral("org.fenlark.KeychainTest");
        options.dataFolder = dir.filePath(QStringLiteral("app"));
        options.snapshotFolder = dir.filePath(QStringLiteral("snapshots"));
        options.watchNetworkPath = false;
        auto services = std::make_unique<app::BackendServices>(options);
        EXPECT_TRUE(services->start());
        return services;
    };

    QString userId;
    {
        auto services = makeServices();
        app::WelcomeNotices notices(services->auth());
        services->auth().load();
        ASSERT_TRUE(waitFor([&] { return services->auth().isLoaded(); }));
        EXPECT_TRUE(services->auth().remembersSession());
        EXPECT_TRUE(notices.keyringNotice().isEmpty());
        std::optional<Expected<bool, auth::AuthFailure>> signedUp;
        services->auth().signUp(QStringLiteral("robin@example.com"), QStringLiteral("correct horse battery"),
                                QStringLiteral("Robin"), QStringLiteral("Ng"),
                                [&](Expected<bool, auth::AuthFailure> r) { signedUp = r; });
        ASSERT_TRUE(waitFor([&] { return signedUp.has_value(); }));
        ASSERT_TRUE(*signedUp) << signedUp->error().message.toStdString();
        userId = services->auth().user()->id;
        // The keychain write runs on; it has landed once another reader finds it.
        auth::KeychainSessionStore reader(QStringLiteral("org.fenlark.KeychainTest.session"));
        std::optional<QString> kept;
        ASSERT_TRUE(waitFor([&] {
            bool read = false;
            reader.load([&](std::optional<QString> session) {
                kept = session;
                read = true;
            });
            return QTest::qWaitFor([&] { return read; }, 5000) && kept.has_value();
        }));
        EXPECT_TRUE(reader.keepsAcrossRuns());
    }

    auto again = makeServices();
    again->auth().load();
    ASSERT_TRUE(waitFor([&] { return again->auth().isLoaded(); }));
    ASSERT_TRUE(again->auth().user()) << "the session was not remembered";
    EXPECT_EQ(again->auth().user()->id, userId);
    EXPECT_EQ(again->auth().user()->firstName, QStringLiteral("Robin"));
}
