/*
 * Checks the two welcome notices, first as plain functions of what is known and then as they
 * follow a real client. The second part needs the notices built before load(), so that the change
 * from unknown to known can be seen.
 */
#include "app/welcome/WelcomeNotices.h"
#include "localbackend/LocalBackend.h"
#include "platform/auth/AuthClient.h"
#include "platform/auth/SessionStore.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace fenlark;
using namespace fenlark::app;

TEST(WelcomeNotices, SayWhatIsWrongOnlyOnceItIsKnown)
{
    struct Case
    {
        const char *name;
        bool loaded, remembers, unreachable;
        bool keyring, offline;
    };
    // In the first row the sign-in isn't remembered either, but nothing is said because that isn't
    // known before loading.
    const std::vector<Case> cases = {
        {"before the keychain was read", false, false, false, false, false},
        {"all well", true, true, false, false, false},
        {"no keyring service", true, false, false, true, false},
        {"service unreachable", true, true, true, false, true},
        {"both", true, false, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WelcomeNotices::keyringText(c.loaded, c.remembers),
                  c.keyring ? QStringLiteral("Fenlark can't remember your sign-in: no keyring service is running.") : QString());
        EXPECT_EQ(WelcomeNotices::offlineText(c.unreachable).isEmpty(), !c.offline);
    }
}

// The notices follow a real client: one whose service is not there says it is offline before
// anyone tries, and a store that keeps nothing across runs is said once the client has loaded.
TEST(WelcomeNotices, FollowTheSignInClient)
{
    quint16 closed = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        // The probe closes at the end of this block, which leaves a port number that was free a
        // moment ago and has no listener.
        closed = probe.serverPort();
    }
    auth::AuthClient away({{}, {}, {}, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closed))},
                          std::make_shared<auth::MemorySessionStore>());
    WelcomeNotices awayNotices(away);
    away.load();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !awayNotices.offlineNotice().isEmpty(); }, 30000));
    // The keyring notice is already there when the offline one appears, so it doesn't depend on
    // reaching the service.
    EXPECT_FALSE(awayNotices.keyringNotice().isEmpty());

    // Declared before the backend, so the folder is removed after the backend that uses it is
    // gone.
    QTemporaryDir dir;
    localbackend::LocalBackend::Options options;
    options.dataFolder = dir.path();
    localbackend::LocalBackend backend(options);
    ASSERT_TRUE(backend.start());
    auth::AuthClient here({{}, {}, {}, backend.deploymentUrl()}, std::make_shared<auth::MemorySessionStore>());
    WelcomeNotices hereNotices(here);
    EXPECT_TRUE(hereNotices.keyringNotice().isEmpty()) << "not known before loading";
    here.load();
    EXPECT_TRUE(QTest::qWaitFor([&] { return here.isLoaded(); }, 30000));
    EXPECT_FALSE(hereNotices.keyringNotice().isEmpty());
    EXPECT_TRUE(hereNotices.offlineNotice().isEmpty());
}
