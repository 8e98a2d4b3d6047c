/*
 * Tests a reader of the desktop's colour scheme against a fake settings portal on a private D-Bus
 * daemon. The fixture starts the daemon, a test serves the fake on one connection, and the reader
 * calls it over another, so messages really cross the bus. Replies and signals arrive through the
 * event loop, which is why the tests wait for a state instead of checking it at once. The tests
 * outside the fixture need no daemon.
 */
#include "platform/appearance/AppearancePortal.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using fenlark::appearance::AppearancePortal;
using Scheme = AppearancePortal::ColorScheme;

namespace {

// The settings portal as a desktop would serve it; `readOne` false plays a portal from before
// ReadOne, whose Read wraps the value in a second variant.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    FakePortal(uint scheme, bool readOne) : m_scheme(scheme), m_readOne(readOne) {}

    // Counts refused calls as well, so the fallback test expects two: the rejected ReadOne and the
    // Read after it.
    int reads = 0;

public Q_SLOTS:
    QDBusVariant ReadOne(const QString &nameSpace, const QString &key)
    {
        ++reads;
        if (!m_readOne) {
            // Once an error reply is sent, Qt ignores the slot's return value, so the empty
            // variant below does not reach the caller.
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        if (nameSpace != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("not found"));
            return {};
        }
        return QDBusVariant(m_scheme);
    }

    QDBusVariant Read(const QString &, const QString &)
    {
        ++reads;
        // QVariant::fromValue keeps the inner QDBusVariant as a layer of its own; passing it
        // directly would merely copy it and lose the double wrapping.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(m_scheme)));
    }

Q_SIGNALS:
    void SettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    // Not updated by changeSetting(), so a reader has to take the new scheme from the signal;
    // asking again would return the old one.
    uint m_scheme;
    bool m_readOne;
};

// A session bus of the test's own, so nothing depends on the machine's desktop.
class PrivateBus
{
public:
    PrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return;
        // --nofork keeps the daemon as this process's child, so the destructor can kill it. The
        // address is printed as one line, which is awaited below; any early return leaves it empty
        // and isUp() false.
        m_process.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!m_process.waitForStarted(5000))
            return;
        if (!QTest::qWaitFor([this] { return m_process.canReadLine(); }, 5000))
            return;
        m_address = QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        // Qt keeps connections by name for the whole process. Without this, the next test asking
        // for "portal" would get the connection to this dead bus.
        for (const QString &name : m_names)
            QDBusConnection::disconnectFromBus(name);
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool isUp() const { return !m_address.isEmpty(); }

    QDBusConnection connect(const QString &name)
    {
        m_names << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_process;
    QString m_address;
    QStringList m_names;
};

class AppearancePortalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!bus.isUp())
            GTEST_SKIP() << "dbus-daemon is not installed";
    }

    // Serves `portal` under the portal's well-known name.
    QDBusConnection serve(FakePortal &portal)
    {
        // The object is registered before the name is claimed, so whoever finds the service also
        // finds the object.
        QDBusConnection connection = bus.connect(QStringLiteral("portal"));
        EXPECT_TRUE(connection.registerObject(QString::fromLatin1(AppearancePortal::kPath), &portal,
                                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        EXPECT_TRUE(connection.registerService(QString::fromLatin1(AppearancePortal::kService)));
        return connection;
    }

    void changeSetting(QDBusConnection &connection, const QString &nameSpace, uint value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(AppearancePortal::kPath),
                                                         QString::fromLatin1(AppearancePortal::kInterface),
                                                         QStringLiteral("SettingChanged"));
        // The value is wrapped so that it travels as a D-Bus variant, as the signal declares, and
        // not as a bare number.
        signal << nameSpace << QStringLiteral("color-scheme") << QVariant::fromValue(QDBusVariant(value));
        EXPECT_TRUE(connection.send(signal));
    }

    PrivateBus bus;
};

TEST_F(AppearancePortalTest, ReadsTheSchemeAndFollowsChanges)
{
    FakePortal portal(1, true);
    QDBusConnection served = serve(portal);
    AppearancePortal reader(bus.connect(QStringLiteral("client")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return reader.prefersDark(); }, 5000));

    // Created after the first read has arrived, so it counts just the changes that follow.
    QSignalSpy changed(&reader, &AppearancePortal::colorSchemeChanged);
    changeSetting(served, QStringLiteral("org.freedesktop.appearance"), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reader.colorScheme() == Scheme::PreferLight; }, 5000));

    // Would mean dark if it were accepted. Messages from one sender arrive in order, so once the
    // next change shows, this one has been handled, and a count of two proves it was ignored.
    changeSetting(served, QStringLiteral("org.gnome.desktop.interface"), 1); // another namespace
    changeSetting(served, QStringLiteral("org.freedesktop.appearance"), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reader.colorScheme() == Scheme::NoPreference; }, 5000));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(AppearancePortalTest, FallsBackToReadOnOlderPortals)
{
    FakePortal portal(1, false);
    // The returned handle can be dropped: Qt holds the named connection open until the bus
    // disconnects it.
    serve(portal);
    AppearancePortal reader(bus.connect(QStringLiteral("client")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return reader.prefersDark(); }, 5000));
    EXPECT_EQ(portal.reads, 2);
}

TEST_F(AppearancePortalTest, NoPortalStaysWithoutPreference)
{
    AppearancePortal reader(bus.connect(QStringLiteral("client")));
    QSignalSpy changed(&reader, &AppearancePortal::colorSchemeChanged);
    // The failed read has come back once its watcher is gone; nothing may have changed.
    ASSERT_FALSE(reader.findChildren<QDBusPendingCallWatcher *>().isEmpty()) << "the read starts at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.findChildren<QDBusPendingCallWatcher *>().isEmpty(); }, 5000));
    EXPECT_EQ(reader.colorScheme(), Scheme::NoPreference);
    EXPECT_EQ(changed.count(), 0);
}

TEST(AppearancePortal, NoBusStaysWithoutPreference)
{
    AppearancePortal reader(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none")));
    EXPECT_EQ(reader.colorScheme(), Scheme::NoPreference);
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

TEST(AppearancePortal, SchemeFromValue)
{
    EXPECT_EQ(AppearancePortal::schemeFromValue(QVariant(1u)), Scheme::PreferDark);
    EXPECT_EQ(AppearancePortal::schemeFromValue(QVariant::fromValue(QDBusVariant(2u))), Scheme::PreferLight);
    EXPECT_EQ(AppearancePortal::schemeFromValue(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1u))))),
              Scheme::PreferDark);
    EXPECT_EQ(AppearancePortal::schemeFromValue(QVariant(7u)), Scheme::NoPreference);
    // A string is not converted, although QVariant could turn "1" into a number; the type must
    // match too.
    EXPECT_EQ(AppearancePortal::schemeFromValue(QVariant(QStringLiteral("1"))), Scheme::NoPreference);
    EXPECT_EQ(AppearancePortal::schemeFromValue(QVariant()), Scheme::NoPreference);
}

} // namespace

#include "AppearancePortalTest.moc"
