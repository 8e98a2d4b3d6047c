// The updater of this platform against a feed served on the loopback address: a signed feed
// offers its newest version with its notes and download page, an older one says up to date, and
// a tampered, unsigned, foreign-signed or unreachable feed loads nothing, fails the check and
// keeps the last success; automatic checks are daily and show only an update.
#include "features/support/store/AppUpdater.h"
#include "platform/updates/FeedUpdateFramework.h"
#include "platform/updates/UpdateFeed.h"

#include <sodium.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <map>

namespace fenlark::support {
namespace {

using updates::FeedUpdateFramework;

// Answers GET requests on 127.0.0.1 with the body kept for the path, or 404.
class FeedServer : public QObject
{
public:
    // Listens on a port the system picks, as none is given, so url() has the right number only
    // once this has run. Everything here runs in the test's own event loop: nothing is answered
    // unless the test spins it, as qWaitFor does.
    FeedServer()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // The socket is the context object too, so the handler goes when the socket does.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request may arrive in pieces; it is gathered until the blank line that
                    // ends the headers. The buffer is one for all sockets, so requests must come
                    // one after another, not side by side.
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    // "GET /feed.json HTTP/1.1" split at its spaces has "/feed.json" at index 1.
                    // value() gives an empty path for a line without spaces, where an index would
                    // assert.
                    const QByteArray path = m_request.split(' ').value(1);
                    m_request.clear();
                    // Counted before the lookup, so a request answered with 404 counts as well.
                    ++requests;
                    const auto found = bodies.find(QString::fromLatin1(path));
                    const QByteArray body = found != bodies.end() ? found->second : QByteArray("not here");
                    socket->write((found != bodies.end() ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") + QByteArray("Content-Type: application/json\r\nContent-Length: ")
                                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    // Closes only after the pending bytes are written, so the answer is not cut
                    // off.
                    socket->disconnectFromHost();
                });
                // Sockets belong to the server and would otherwise stay until it is destroyed.
                // Deletion is deferred because the signal comes from the socket itself.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url(const QString &path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path)); }

    // Keyed by the path with its leading slash, as it stands in the request line. It is read at
    // each request, so a test can replace a body between two checks.
    std::map<QString, QByteArray> bodies;
    int requests = 0;

private:
    QTcpServer m_server;
    QByteArray m_request;
};

// A new random pair for each instance, so the feeds of two instances never verify with each
// other's key.
struct KeyPair
{
    // Both buffers must have their full size before the constructor's body runs, because libsodium
    // writes through the raw pointers without knowing how long they are.
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
    KeyPair()
    {
        // sodium_init() gives 0 the first time, 1 when it has already run and -1 on failure, so a
        // second pair in the same process passes too.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey.data()), reinterpret_cast<unsigned char *>(secretKey.data()));
    }
    QString publicText() const { return QString::fromLatin1(publicKey.toBase64()); }

    // The feed document: the versions' text and its signature.
    QByteArray feed(const QJsonArray &versions, const std::function<void(QString &)> &tamper = {}) const
    {
        QString text = QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("versions"), versions}}).toJson(QJsonDocument::Compact));
        // The signature covers exactly these UTF-8 bytes of the compact text. A reader has to
        // verify the string as it arrived; parsing it and writing it again could change the bytes.
        const QByteArray bytes = text.toUtf8();
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr, reinterpret_cast<const unsigned char *>(bytes.constData()),
                             quint64(bytes.size()), reinterpret_cast<const unsigned char *>(secretKey.constData()));
        // Runs after signing, so the text changes while the signature still belongs to the old
        // one.
        if (tamper)
            tamper(text);
        // The versions travel as a string inside the outer object, not as a nested object, which
        // keeps the signed text intact whatever the outer formatting is.
        return QJsonDocument(QJsonObject{{QStringLiteral("feed"), text}, {QStringLiteral("signature"), QString::fromLatin1(signature.toBase64())}})
            .toJson(QJsonDocument::Compact);
    }
};

// One entry of the feed. The download page follows from the number: "1.10.0" gives
// fenlark_1.10.0_amd64.deb on the example host.
QJsonObject version(const char *number, const char *notes = "Faster imports.")
{
    return {{QStringLiteral("version"), QString::fromLatin1(number)}, {QStringLiteral("notes"), QString::fromLatin1(notes)},
            {QStringLiteral("url"), QStringLiteral("https://downloads.example.com/fenlark_%1_amd64.deb").arg(QString::fromLatin1(number))}};
}

// Where the manual clock starts. It stands still until a test advances it, so the stored dates can
// be compared exactly.
const QDateTime kFeedNow(QDate(2026, 3, 14), QTime(9, 0), QTimeZone::utc());

class FeedUpdatesTest : public ::testing::Test
{
protected:
    // Builds framework and updater over the fixture's one settings file and clock, with 1.2.0 as
    // the installed version in both. Dates stored by an earlier updater are therefore still there
    // for the next one.
    std::unique_ptr<AppUpdater> updaterFor(const QString &path, const QString &publicKey)
    {
        FeedUpdateFramework::Options options;
        options.feed = {server.url(path), publicKey, QStringLiteral("1.2.0"), &settings};
        options.clock = clock;
        // The test server speaks plain HTTP, which is refused without this option, as the last
        // part of the second test shows.
        options.allowsLoopbackHttp = true;
        // No check starts by itself; the tests call checkAutomatically() where a timer would.
        options.runsTimer = false;
        auto framework = std::make_unique<FeedUpdateFramework>(std::move(options));
        // Taken before the move below. The updater owns the framework from then on, so this
        // pointer is good only while that updater lives, and the next call replaces it.
        feeds = framework.get();
        AppUpdater::Dependencies d;
        d.framework = std::move(framework);
        d.build = {QStringLiteral("1.2.0"), QStringLiteral("7"), server.url(path).toString(), publicKey};
        d.settings = &settings;
        d.now = [this] { return clock->nowUtc(); };
        return std::make_unique<AppUpdater>(std::move(d));
    }
    // A check the person asks for, until the updater may check again.
    void check(AppUpdater &updater)
    {
        QTest::qWait(0); // the mirrored states arrive a turn later
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(updater.canCheckForUpdates());
        updater.checkForUpdates();
        // Without this, a check that never began would end the wait below at once and look
        // finished.
        ASSERT_TRUE(feeds->isChecking());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !feeds->isChecking(); }, 10000));
        // One turn more: the states come through the event loop.
        QTest::qWait(0);
    }

    FeedServer server;
    KeyPair key;
    // Declared before the settings, so it is destroyed after them and the folder still exists when
    // they write their file for the last time.
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kFeedNow);
    FeedUpdateFramework *feeds = nullptr;
};

TEST_F(FeedUpdatesTest, ASignedFeedOffersItsNewestVersionAndAnOlderOneSaysUpToDate)
{
    // The newest version stands in the middle, so neither the first nor the last entry will do.
    // Compared as text, 1.9.9 would beat 1.10.0.
    server.bodies[QStringLiteral("/feed.json")] = key.feed({version("1.2.1", "Old notes."), version("1.10.0", "Faster imports."), version("1.9.9")});
    auto updater = updaterFor(QStringLiteral("/feed.json"), key.publicText());
    EXPECT_TRUE(updater->isConfigured());
    EXPECT_FALSE(updater->installsUpdates());
    check(*updater);
    EXPECT_EQ(updater->lastSuccessfulCheck(), kFeedNow);
    EXPECT_FALSE(updater->lastFailedCheck().isValid());
    ASSERT_TRUE(updater->hasNotice());
    EXPECT_EQ(updater->noticeTitle(), QStringLiteral("Fenlark 1.10.0 is available"));
    EXPECT_EQ(updater->noticeMessage(), QStringLiteral("Faster imports.\n\nYou have 1.2.0 (7). Download the new version and install it with "
                                                      "your system's package manager."));
    EXPECT_EQ(updater->noticeDownloadUrl(), QUrl(QStringLiteral("https://downloads.example.com/fenlark_1.10.0_amd64.deb")));
    updater->dismissNotice();
    EXPECT_FALSE(updater->hasNotice());

    // The same path now holds only the installed version and an older one.
    server.bodies[QStringLiteral("/feed.json")] = key.feed({version("1.2.0"), version("1.1.3")});
    // An hour later, so the new success date (10:00) can be told from the first (09:00).
    clock->advance(std::chrono::hours(1));
    check(*updater);
    EXPECT_EQ(updater->lastSuccessfulCheck(), kFeedNow.addSecs(3600));
    // A check the person asked for answers even when there is nothing new; an automatic one stays
    // silent in that case.
    EXPECT_EQ(updater->noticeTitle(), QStringLiteral("Fenlark is up to date"));
    EXPECT_TRUE(updater->noticeDownloadUrl().isEmpty());
}

TEST_F(FeedUpdatesTest, AFeedThatCannotBeTrustedLoadsNothingAndKeepsTheLastSuccess)
{
    const KeyPair stranger;
    // Properly signed, so when it is not fetched below, the scheme is the reason and not the
    // signature.
    server.bodies[QStringLiteral("/good.json")] = key.feed({version("2.0.0")});
    // Only the host changes, after signing: the JSON stays well formed and nothing but the
    // signature can give it away.
    server.bodies[QStringLiteral("/tampered.json")] =
        key.feed({version("2.0.0")}, [](QString &text) { text.replace(QStringLiteral("downloads.example.com"), QStringLiteral("evil.example.net")); });
    server.bodies[QStringLiteral("/foreign.json")] = stranger.feed({version("2.0.0")});
    server.bodies[QStringLiteral("/unsigned.json")] =
        QJsonDocument(QJsonObject{{QStringLiteral("feed"), QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("versions"), QJsonArray{version("2.0.0")}}}).toJson())}})
            .toJson();
    // Signed after the change of address, so the signature holds and the download's scheme alone
    // is at fault.
    QJsonObject plainDownload = version("2.0.0");
    plainDownload.insert(QStringLiteral("url"), QStringLiteral("http://downloads.example.com/fenlark_2.0.0_amd64.deb"));
    server.bodies[QStringLiteral("/plain-http.json")] = key.feed({plainDownload});
    struct Case {
        const char *name;
        const char *path;
        const char *message;
    } cases[] = {
        {"a tampered feed", "/tampered.json", "The update feed's signature doesn't match this build's key, so nothing from it was used."},
        {"a feed signed with another key", "/foreign.json", "The update feed's signature doesn't match this build's key, so nothing from it was used."},
        {"an unsigned feed", "/unsigned.json", "The update feed isn't signed, so nothing from it was used."},
        {"a missing feed", "/gone.json", "The update feed couldn't be reached. Check your connection and try again."},
    };
    for (const Case &c : cases) {
        // The settings are shared by all cases and the clock doesn't move. A failure date left by
        // the case before would equal kFeedNow and hide a check that stored none, so it is removed
        // each time.
        settings.setValue(QLatin1String(AppUpdater::kLastSuccessKey), kFeedNow.addDays(-2));
        settings.remove(QLatin1String(AppUpdater::kLastFailureKey));
        auto updater = updaterFor(QString::fromLatin1(c.path), key.publicText());
        check(*updater);
        EXPECT_EQ(updater->lastSuccessfulCheck(), kFeedNow.addDays(-2)) << c.name;
        EXPECT_EQ(updater->lastFailedCheck(), kFeedNow) << c.name;
        EXPECT_EQ(updater->noticeTitle(), QStringLiteral("Couldn't check for updates")) << c.name;
        EXPECT_EQ(updater->noticeMessage(), QString::fromUtf8(c.message)) << c.name;
        EXPECT_TRUE(updater->noticeDownloadUrl().isEmpty()) << c.name;
    }

    // A feed that is not read over HTTPS is not fetched at all.
    FeedUpdateFramework::Options options;
    // Loopback HTTP is not allowed here, unlike in updaterFor().
    options.feed = {server.url(QStringLiteral("/good.json")), key.publicText(), QStringLiteral("1.2.0"), &settings};
    options.clock = clock;
    options.runsTimer = false;
    auto framework = std::make_unique<FeedUpdateFramework>(std::move(options));
    feeds = framework.get();
    AppUpdater::Dependencies d;
    d.framework = std::move(framework);
    d.build = {QStringLiteral("1.2.0"), QStringLiteral("7"), QStringLiteral("http://x"), key.publicText()};
    d.settings = &settings;
    d.now = [this] { return clock->nowUtc(); };
    AppUpdater plain(std::move(d));
    // The cases above have already raised the counter, so it is compared with its value now and
    // not with zero.
    const int before = server.requests;
    check(plain);
    EXPECT_EQ(server.requests, before);
    EXPECT_EQ(plain.lastFailedCheck(), kFeedNow);

    // A signed feed whose download is not an https page is not offered.
    auto updater = updaterFor(QStringLiteral("/plain-http.json"), key.publicText());
    check(*updater);
    EXPECT_EQ(updater->noticeMessage(), QStringLiteral("The update feed couldn't be read, so nothing from it was used."));
}

TEST_F(FeedUpdatesTest, AutomaticChecksAreDailyAndShowOnlyAnUpdate)
{
    server.bodies[QStringLiteral("/feed.json")] = key.feed({version("1.2.0")});
    auto updater = updaterFor(QStringLiteral("/feed.json"), key.publicText());
    EXPECT_EQ(feeds->nextAutomaticCheck(), kFeedNow) << "never checked: due now";
    feeds->checkAutomatically();
    // Waits for the date on the updater rather than for the end of the check, because the updater
    // learns of the result a turn later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return updater->lastSuccessfulCheck().isValid(); }, 10000));
    EXPECT_FALSE(updater->hasNotice()) << "nothing new, and nobody asked";
    // The next check is due one day after the last success: 14 March 09:00 gives 15 March 09:00.
    EXPECT_EQ(feeds->nextAutomaticCheck(), kFeedNow.addDays(1));

    server.bodies[QStringLiteral("/feed.json")] = key.feed({version("1.3.0")});
    // Lands exactly on the due time.
    clock->advance(std::chrono::hours(24));
    feeds->checkAutomatically();
    ASSERT_TRUE(QTest::qWaitFor([&] { return updater->hasNotice(); }, 10000));
    EXPECT_EQ(updater->noticeTitle(), QStringLiteral("Fenlark 1.3.0 is available"));

    updater->setAutomaticallyChecksForUpdates(false);
    // An invalid date means that no check is planned. The framework knows this at once; the
    // updater's own flag follows a turn later, hence the wait below.
    EXPECT_FALSE(feeds->nextAutomaticCheck().isValid());
    QTest::qWait(0);
    EXPECT_FALSE(updater->automaticallyChecksForUpdates());
}

TEST(UpdateFeedTest, VersionsCompareByTheirWholeNumbers)
{
    // The order is 1, 0 or -1, and nullopt when either text is not a version. Parts compare as
    // numbers, so 1.10.0 is above 1.9.9 because 10 > 9, and missing parts count as zero: 1.2
    // equals 1.2.0, while 1.2.0 is below 1.2.0.1. Letters, a sign, an empty text or an empty part
    // ("1..2") make no version.
    const struct {
        const char *a, *b;
        std::optional<int> order;
    } cases[] = {
        {"1.10.0", "1.9.9", 1}, {"1.2", "1.2.0", 0}, {"2.0.0", "10.0", -1}, {"1.2.0", "1.2.0.1", -1},
        {"1.2.x", "1.2.0", std::nullopt}, {"", "1", std::nullopt}, {"1..2", "1.2", std::nullopt}, {"-1", "1", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(updates::compareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.order) << c.a << " " << c.b;
}

} // namespace
} // namespace fenlark::support
