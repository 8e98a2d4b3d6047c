// A sign-in is remembered across starts when a Secret Service runs: gnome-keyring on a private
// session bus, both started here, so nothing depends on the desktop of the machine that runs it.
#include "app/BackendServices.h"
#include "app/welcome/WelcomeNotices.h"
#include "localbackend/LocalBackend.h"
#include "platform/auth/AuthClient.h"
#include "platform/auth/KeychainSessionStore.h"
#include "support/PrivateSecretService.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

using namespace fenlark;

namespace {

bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 30000); }

} // namespace

TEST(RememberedSession, ASignInIsFoundAgainWhenTheSessionObjectsStartAnew)
{
    QString missing;
    testsupport::PrivateSecretService &secrets = testsupport::PrivateSecretService::forThisProcess(&missing);
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();
    // The keychain client finds the bus here.
    qputenv("DBUS_SESSION_BUS_ADDRESS", secrets.address().toUtf8());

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
