// The app's objects started headless, as the composition root builds them: the client stack
// (embedded local backend, sign-in stand-in, real-time client, facade), the root view's logic
// and the welcome screen's sign-in services. A new person signs up through the stand-in and the
// facade fills from the demo household; signing out empties it and the snapshot cache.
#include "app/AppLockController.h"
#include "app/AppRootController.h"
#include "app/AuthProfileEditor.h"
#include "app/BackendServices.h"
#include "app/SignInSource.h"
#include "app/welcome/HostedSignInModifier.h"
#include "app/welcome/SignedOutServices.h"
#include "app/welcome/StandInHostedAuthentication.h"
#include "app/welcome/WelcomeNotices.h"
#include "backend/facade/FenlarkBackend.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "backend/snapshots/OfflineSnapshotCache.h"
#include "features/household/page/HouseholdAccessGate.h"
#include "localbackend/store/DocumentQuery.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "platform/auth/AuthClient.h"
#include "platform/auth/SessionStore.h"
#include "platform/devicelock/DeviceOwnerCheck.h"
#include "platform/realtime/QtTimerSource.h"
#include "platform/realtime/RealtimeClient.h"
#include "support/SeededInvitation.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QMutex>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QFile>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace fenlark;
using namespace fenlark::app;
using backend::FenlarkBackend;
using records::BackendConnectionState;

namespace {

const QString kPassword = QStringLiteral("correct horse battery");

bool waitFor(const std::function<bool()> &condition, int ms = 30000) { return QTest::qWaitFor(condition, ms); }

class SessionOwnerCheck : public devicelock::DeviceOwnerCheck
{
public:
    devicelock::DeviceOwnerCapability capability() const override { return devicelock::DeviceOwnerCapability::Password; }
    void evaluate(const QString &, Done) override {}
};

// A port on the loopback address that nothing listens on.
quint16 closedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

class SessionEndToEndTest : public ::testing::Test
{
protected:
    // The objects as the composition root makes them, on the given deployment (empty: the
    // embedded backend).
    void startApp(const QString &deploymentUrl = {})
    {
        BackendServices::Options options;
        options.deploymentUrl = deploymentUrl;
        options.applicationId = QStringLiteral("app.fenlark.Tests");
        options.dataFolder = dir.filePath(QStringLiteral("data"));
        options.sessionStore = sessionStore;
        options.snapshotFolder = dir.filePath(QStringLiteral("snapshots"));
        // The test machine's network path is no part of this.
        options.watchNetworkPath = false;
        services = std::make_unique<BackendServices>(options);
        QString error;
        ASSERT_TRUE(services->start(&error)) << error.toStdString();

        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        lock = std::make_unique<AppLockController>(*settings, ownerCheck);
        signIn = std::make_unique<AuthClientSignInSource>(services->auth());
        signedOut = std::make_unique<SignedOutServices>(services->auth(), timers);
        root = std::make_unique<AppRootController>(*signIn, services->sessionBackend(), *lock, timers);
        QObject::connect(root.get(), &AppRootController::signOutRequested, &services->auth(),
                         [this] { services->auth().signOut(); });
        QObject::connect(&services->facade(), &FenlarkBackend::sessionRefused, &signedOut->signInDriver(),
                         &HostedSignInModifier::reportSessionEnded);
        root->start();
        services->auth().load();
        ASSERT_TRUE(waitFor([&] { return root->isAuthLoaded(); }));
    }

    void TearDown() override
    {
        root.reset();
        signedOut.reset();
        signIn.reset();
        lock.reset();
        services.reset();
    }

    // What the welcome screen's button and the person at the stand-in's sheet do.
    void signUpFromWelcome(const QString &email, const QString &first, const QString &last)
    {
        HostedSignInModifier &driver = signedOut->signInDriver();
        driver.setMode(AuthSheetMode::SignUp);
        ASSERT_TRUE(signedOut->hostedSignIn().isPresented());
        signedOut->hostedSignIn().submit(email, kPassword, first, last);
        ASSERT_TRUE(waitFor([&] { return driver.mode() == AuthSheetMode::None; }));
        ASSERT_FALSE(driver.showsFailure()) << driver.failureMessageText().toStdString();
        ASSERT_TRUE(waitFor([&] { return root->isSignedIn(); }));
    }

    // The household gate has opened the household (it may bootstrap twice for a new person: to
    // make the household, then in it once it is the session's active one).
    bool householdOpen() const { return root->gate() && root->gate()->isReady() && !services->facade().isBootstrapping(); }

    bool dataSetsFilled() const
    {
        const FenlarkBackend &f = services->facade();
        return householdOpen() && f.connectionState() == BackendConnectionState::connected() && !f.accounts().empty()
            && !f.categories().empty() && !f.categoryGroups().empty() && !f.categoryBudgetBreakdown().empty()
            && f.transactionSummary().transactionCount > 0 && !f.recentTransactions().empty()
            && !services->facade().history().transactionHistory().empty();
    }

    // A server of the test's own, its data in a folder, with a new person signed up on it.
    void signUpOnOwnServer(const QString &email, const QString &firstName)
    {
        serverOptions.dataFolder = dir.filePath(QStringLiteral("server"));
        ASSERT_TRUE(QDir().mkpath(serverOptions.dataFolder));
        server = std::make_unique<localbackend::LocalBackend>(serverOptions);
        ASSERT_TRUE(server->start());
        serverUrl = server->deploymentUrl();
        startApp(serverUrl.toString());
        signUpFromWelcome(email, firstName, QString());
        ASSERT_TRUE(waitFor([&] { return dataSetsFilled(); }));
    }

    // The own server back on its port with its data; with a signing key of its own when asked.
    void restartServer(bool newKey)
    {
        server.reset();
        if (newKey) {
            ASSERT_TRUE(QFile::remove(QDir(serverOptions.dataFolder).filePath(QStringLiteral("auth-signing-key"))));
        }
        server = std::make_unique<localbackend::LocalBackend>(serverOptions);
        ASSERT_TRUE(server->start(quint16(serverUrl.port())));
    }

    QStringList snapshotFiles() const
    {
        return QDir(dir.filePath(QStringLiteral("snapshots"))).entryList(QDir::Files);
    }

    QTemporaryDir dir;
    std::shared_ptr<auth::MemorySessionStore> sessionStore = std::make_shared<auth::MemorySessionStore>();
    realtime::QtTimerSource timers;
    SessionOwnerCheck ownerCheck;
    std::unique_ptr<BackendServices> services;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<AppLockController> lock;
    std::unique_ptr<AuthClientSignInSource> signIn;
    std::unique_ptr<SignedOutServices> signedOut;
    std::unique_ptr<AppRootController> root;
    localbackend::LocalBackend::Options serverOptions;
    std::unique_ptr<localbackend::LocalBackend> server;
    QUrl serverUrl;
};

TEST_F(SessionEndToEndTest, SignUpFillsTheDataSetsAndSignOutResetsEverything)
{
    startApp();
    ASSERT_NE(services->localBackend(), nullptr);
    EXPECT_FALSE(root->isSignedIn());
    EXPECT_EQ(services->facade().connectionState(), BackendConnectionState::signedOut());

    signUpFromWelcome(QStringLiteral("robin@example.com"), QStringLiteral("Robin"), QStringLiteral("Ng"));
    ASSERT_TRUE(waitFor([&] { return dataSetsFilled(); }))
        << "state " << services->facade().connectionState().label() << " "
        << services->facade().connectionState().message();

    // Every start-up data set answers, the secondary ones included: the embedded backend serves
    // each function the start-up path calls.
    ASSERT_TRUE(waitFor([&] {
        FenlarkBackend &f = services->facade();
        return !f.tags().empty() && !f.netWorthHistory().asOf.empty() && f.review().reviewCounts()
            && f.review().closeReadiness() && f.review().accountCheckMode() && f.review().reviewPendingHasLoaded()
            && !f.isAccountBlocked();
    }));

    // The new person now owns the demo household (and joined the small one beside it as a
    // member), and its data went to the snapshots.
    const QString userId = services->auth().user()->id;
    const auto members = services->localBackend()->store().find(
        QStringLiteral("members"), [&](const QJsonObject &m) { return m.value(QStringLiteral("userId")).toString() == userId; });
    ASSERT_EQ(members.size(), 2);
    const QJsonObject owned = members.front().value(QStringLiteral("role")) == QStringLiteral("owner") ? members.front() : members.back();
    ASSERT_EQ(owned.value(QStringLiteral("role")).toString(), QStringLiteral("owner"));
    // The household taken over at sign-up is the session's active one, and the bootstrap under it ran.
    ASSERT_TRUE(waitFor([&] {
        const auto session = services->auth().session();
        return session && session->lastActiveOrganizationId == owned.value(QStringLiteral("householdId")).toString()
               && !services->facade().isBootstrapping();
    }));
    EXPECT_TRUE(services->facade().hasBootstrappedForCurrentSession());
    // Written when the household's accounts arrive, which may be after the bootstrap settles.
    EXPECT_TRUE(waitFor([&] {
        return bool(services->facade().snapshots()->cachedValue<std::vector<records::BudgetAccount>>("backend.accounts"));
    }));
    ASSERT_TRUE(waitFor([&] { return snapshotFiles().contains(QStringLiteral("backend.accounts.json")); }))
        << snapshotFiles().join(QLatin1Char(' ')).toStdString();

    root->signOut();
    ASSERT_TRUE(waitFor([&] { return !root->isSignedIn(); }));
    const FenlarkBackend &facade = services->facade();
    EXPECT_EQ(facade.connectionState(), BackendConnectionState::signedOut());
    EXPECT_TRUE(facade.accounts().empty());
    EXPECT_TRUE(facade.accountTrust().empty());
    EXPECT_TRUE(facade.categories().empty());
    EXPECT_TRUE(facade.categoryGroups().empty());
    EXPECT_TRUE(facade.categoryBudgetBreakdown().empty());
    EXPECT_TRUE(facade.recentTransactions().empty());
    EXPECT_TRUE(services->facade().history().transactionHistory().empty());
    EXPECT_EQ(facade.transactionSummary(), FenlarkBackend::emptySummary());
    EXPECT_FALSE(facade.hasBootstrappedForCurrentSession());
    EXPECT_FALSE(facade.snapshots()->cachedValue<std::vector<records::BudgetAccount>>("backend.accounts"));
    EXPECT_TRUE(snapshotFiles().isEmpty()) << snapshotFiles().join(QLatin1Char(' ')).toStdString();

    // Nothing of the old session comes back while signed out: its queries end at the server, and
    // an answer to a call made now comes after anything the server sent before.
    ASSERT_TRUE(waitFor([&] { return services->localBackend()->server().activeQueryCount() == 0; }));
    bool answered = false;
    services->realtimeClient().action("nothing:here", "{}", &services->facade(),
                                      [&](const Expected<std::string, realtime::ClientError> &) { answered = true; });
    ASSERT_TRUE(waitFor([&] { return answered; }));
    EXPECT_TRUE(facade.accounts().empty());
    EXPECT_EQ(facade.connectionState(), BackendConnectionState::signedOut());
}

TEST_F(SessionEndToEndTest, TheNameGivenAtSignUpAppearsOnTheUser)
{
    startApp();
    signUpFromWelcome(QStringLiteral("kai@example.com"), QStringLiteral("  Kai "), QStringLiteral("Mori"));
    ASSERT_TRUE(services->auth().user());
    const QString userId = services->auth().user()->id;
    EXPECT_EQ(services->auth().user()->firstName, QStringLiteral("Kai"));
    EXPECT_EQ(services->auth().user()->lastName, QStringLiteral("Mori"));

    // The names live with the service: the next start of the app finds them on the user.
    TearDown();
    startApp();
    ASSERT_TRUE(waitFor([&] { return root->isSignedIn(); }));
    EXPECT_EQ(services->auth().user()->id, userId);
    EXPECT_EQ(services->auth().user()->firstName, QStringLiteral("Kai"));
    EXPECT_EQ(services->auth().user()->lastName, QStringLiteral("Mori"));
}

// The account category's password change through the app's own sign-in client: a wrong current
// password is refused under its field, the right one changes it, the window stays signed in, and
// from then on only the new password signs in.
TEST_F(SessionEndToEndTest, AChangedPasswordIsTheOneTheNextSignInTakes)
{
    startApp();
    signUpFromWelcome(QStringLiteral("ren@example.com"), QStringLiteral("Ren"), QString());
    AuthProfileEditor profile(services->auth());
    ASSERT_TRUE(profile.offersPasswordChange());
    EXPECT_TRUE(profile.offersProfilePicture());
    const auto change = [&](const QString &current, const QString &next) {
        std::optional<std::optional<shell::ProfileEditor::PasswordRefusal>> answer;
        profile.changePassword(current, next, [&](std::optional<shell::ProfileEditor::PasswordRefusal> r) { answer = std::move(r); });
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    };
    const QString next = QStringLiteral("staple battery horse");
    EXPECT_EQ(change(QStringLiteral("not it at all"), next),
              (shell::ProfileEditor::PasswordRefusal{shell::ProfileEditor::PasswordRefusal::Field::Current,
                                                     QStringLiteral("The current password is not right.")}));
    EXPECT_EQ(change(kPassword, QStringLiteral("short")),
              (shell::ProfileEditor::PasswordRefusal{shell::ProfileEditor::PasswordRefusal::Field::New,
                                                     QStringLiteral("Passwords need at least 8 characters.")}));
    EXPECT_EQ(change(kPassword, next), std::nullopt);
    EXPECT_TRUE(root->isSignedIn());

    services->auth().signOut();
    ASSERT_TRUE(waitFor([&] { return !root->isSignedIn(); }));
    const auto signIn = [&](const QString &password) {
        std::optional<bool> in;
        services->auth().signIn(QStringLiteral("ren@example.com"), password, [&](Expected<bool, auth::AuthFailure> r) { in = bool(r); });
        EXPECT_TRUE(waitFor([&] { return in.has_value(); }));
        return in.value_or(false);
    };
    EXPECT_FALSE(signIn(kPassword));
    EXPECT_TRUE(signIn(next));
}

// A server that goes away while someone is signed in: the facade says so and keeps the data;
// once the server is back the session goes on where it was.
TEST_F(SessionEndToEndTest, LosingTheServerWhileSignedInIsReportedAndTheDataStay)
{
    signUpOnOwnServer(QStringLiteral("ash@example.com"), QStringLiteral("Ash"));
    const auto accounts = services->facade().accounts();

    server.reset();
    ASSERT_TRUE(waitFor([&] {
        return services->facade().connectionState() == BackendConnectionState::failed("Can't reach the server.");
    })) << services->facade().connectionState().label();
    EXPECT_TRUE(root->isSignedIn());
    EXPECT_EQ(services->facade().accounts(), accounts);

    server = std::make_unique<localbackend::LocalBackend>(serverOptions);
    ASSERT_TRUE(server->start(quint16(serverUrl.port())));
    ASSERT_TRUE(waitFor([&] { return services->facade().connectionState() == BackendConnectionState::connected(); }))
        << services->facade().connectionState().label();
    EXPECT_EQ(services->facade().accounts(), accounts);
}

// The server comes back with a new signing key: the token the app holds is refused and one
// fetched anew is taken. When the session is gone from the server too, the sign-in ends with a
// message, and the offline data stay on disk for the next sign-in.
TEST_F(SessionEndToEndTest, ARefusedTokenIsReplacedAndARefusedSessionEndsWithAMessage)
{
    signUpOnOwnServer(QStringLiteral("rue@example.com"), QStringLiteral("Rue"));
    ASSERT_TRUE(waitFor([&] { return snapshotFiles().contains(QStringLiteral("backend.accounts.json")); }));
    const auto accounts = services->facade().accounts();
    const QString sessionId = services->auth().session()->id;

    restartServer(true);
    ASSERT_TRUE(waitFor([&] { return server->server().connectsReceived() > 0; }));
    ASSERT_TRUE(waitFor([&] { return services->facade().connectionState() == BackendConnectionState::connected(); }))
        << services->facade().connectionState().label();
    EXPECT_TRUE(root->isSignedIn());
    EXPECT_EQ(services->facade().accounts(), accounts);

    // The session is gone from the server too.
    server->server().write([&] { server->store().remove(QStringLiteral("authSessions"), sessionId); });
    restartServer(true);
    ASSERT_TRUE(waitFor([&] { return !root->isSignedIn(); }));
    EXPECT_EQ(services->facade().connectionState(), BackendConnectionState::signedOut());
    EXPECT_FALSE(services->auth().session());
    EXPECT_EQ(signedOut->signInDriver().failureMessageText(), FenlarkBackend::sessionRefusedMessage());
    EXPECT_TRUE(snapshotFiles().contains(QStringLiteral("backend.accounts.json")))
        << snapshotFiles().join(QLatin1Char(' ')).toStdString();
}

// Everything said at debug level while a person signs up, their token is renewed and the
// server refuses one: a known password, the session secret and every token never appear in
// the log nor in any file the app or its backend wrote.
TEST_F(SessionEndToEndTest, NoSecretReachesTheLogOrAnyFile)
{
    // The backend's and the client's threads log too.
    static QMutex lock;
    static QStringList logged;
    const auto loggedNow = [] {
        QMutexLocker locked(&lock);
        return logged;
    };
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &text) {
        QMutexLocker locked(&lock);
        logged.append(QString::fromUtf8(context.category ? context.category : "") + QLatin1Char(' ') + text);
    });
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    const auto restore = qScopeGuard([previous] {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
    });

    signUpOnOwnServer(QStringLiteral("canary@example.com"), QStringLiteral("Cana"));

    QStringList secrets{kPassword};
    sessionStore->load([&](std::optional<QString> kept) { secrets.append(kept.value_or(QString()).section(QLatin1Char(' '), 1)); });
    ASSERT_FALSE(secrets.last().isEmpty());
    const auto token = [&](bool fresh) {
        std::optional<QString> jwt;
        services->auth().getToken(QStringLiteral("convex"), 10, fresh, [&](Expected<std::optional<QString>, QString> t) {
            jwt = t && *t ? **t : QString();
        });
        EXPECT_TRUE(waitFor([&] { return jwt.has_value(); }));
        return jwt.value_or(QString());
    };
    secrets.append(token(false)); // the one in use
    secrets.append(token(true));  // a renewal

    // The server comes back with a new key and refuses the token in use; a new one is taken.
    restartServer(true);
    ASSERT_TRUE(waitFor([&] { return loggedNow().join(QLatin1Char('\n')).contains(QLatin1String("refused the identity token")); }));
    ASSERT_TRUE(waitFor([&] { return services->facade().connectionState() == BackendConnectionState::connected(); }));
    secrets.append(token(false));
    // The app stops (its file work done) and the server closes its database: every file is as
    // it stays.
    TearDown();
    server->stop();

    const QStringList lines = loggedNow();
    for (const QString &secret : std::as_const(secrets)) {
        ASSERT_GE(secret.size(), 16);
        for (const QString &line : lines)
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        QDirIterator files(dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            EXPECT_FALSE(file.readAll().contains(secret.toUtf8())) << file.fileName().toStdString();
        }
    }
}

// Nothing answers on the deployment's port: the sign-in client still loads (the kept session
// stays for later), the welcome screen can be used, and a sign-in fails with a clear message.
TEST_F(SessionEndToEndTest, AnUnreachableServerLeavesTheWelcomeScreenUsable)
{
    const quint16 port = closedPort();
    ASSERT_NE(port, 0);
    sessionStore->save(QStringLiteral("sess_kept secret_kept"));
    startApp(QStringLiteral("http://127.0.0.1:%1").arg(port));
    EXPECT_FALSE(root->isSignedIn());
    std::optional<QString> kept;
    sessionStore->load([&](std::optional<QString> session) { kept = session; });
    EXPECT_EQ(kept, QStringLiteral("sess_kept secret_kept"));
    EXPECT_EQ(services->facade().connectionState(), BackendConnectionState::signedOut());

    // The welcome screen says so before anyone tries.
    ASSERT_TRUE(waitFor([&] { return !signedOut->notices().offlineNotice().isEmpty(); }));

    HostedSignInModifier &driver = signedOut->signInDriver();
    driver.setMode(AuthSheetMode::SignIn);
    StandInHostedAuthentication &sheet = signedOut->hostedSignIn();
    sheet.submit(QStringLiteral("robin@example.com"), kPassword, {}, {});
    ASSERT_TRUE(waitFor([&] { return !sheet.form()->formError().isEmpty(); }));
    EXPECT_EQ(sheet.form()->formError(),
              QStringLiteral("Can't reach the sign-in service. Check your connection and try again."));
    EXPECT_TRUE(sheet.isPresented()) << "the sheet stays open with what was typed";
    EXPECT_EQ(driver.mode(), AuthSheetMode::SignIn);
    EXPECT_FALSE(driver.showsFailure());
    EXPECT_FALSE(root->isSignedIn());
}

// The endpoint may be started ahead, while the window's views load: a failure there is the
// start's failure, with its reason, and nothing else is made, prepared ahead or not.
TEST(BackendServicesStart, AnEndpointThatCannotStartFailsTheStartWhetherPreparedAheadOrNot)
{
    QTemporaryDir dir;
    // A file where the data folder's parent should be: the embedded backend's folder cannot be made.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    struct Case
    {
        const char *name;
        QString deploymentUrl;
        QString dataFolder;
        QString reason;
    };
    const Case cases[] = {
        {"a deployment URL that is no URL", QStringLiteral("http://[::1"), dir.path(),
         QStringLiteral("the deployment URL is not a valid URL")},
        {"a data folder that cannot be made", QString(), dir.filePath(QStringLiteral("blocker/data")),
         QStringLiteral("cannot make the private data folder")},
    };
    for (const Case &c : cases) {
        for (const bool preparedAhead : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (preparedAhead ? ", prepared ahead" : ""));
            BackendServices::Options options;
            options.deploymentUrl = c.deploymentUrl;
            options.applicationId = QStringLiteral("app.fenlark.Tests");
            options.dataFolder = c.dataFolder;
            options.sessionStore = std::make_shared<auth::MemorySessionStore>();
            options.watchNetworkPath = false;
            BackendServices services(options);
            if (preparedAhead)
                services.prepare();
            QString error;
            EXPECT_FALSE(services.start(&error));
            EXPECT_TRUE(error.startsWith(c.reason)) << error.toStdString();
            EXPECT_FALSE(services.localBackend());
            EXPECT_FALSE(services.deploymentUrl().isValid());
        }
    }
}

// A new person with an invitation waiting: the gate offers it instead of making a household, and
// accepting it opens that household: the session switched to it, the previous snapshots dropped
// and the bootstrap run there.
TEST_F(SessionEndToEndTest, AnAcceptedInvitationOpensItsHousehold)
{
    startApp();
    localbackend::LocalBackend &backend = *services->localBackend();
    fenlark::testing::SeededInvitation seeded;
    backend.server().write([&] { seeded = fenlark::testing::seedInvitation(backend.store(), QStringLiteral("kai@example.com")); });
    signUpFromWelcome(QStringLiteral("kai@example.com"), QStringLiteral("Kai"), QString());
    household::HouseholdAccessGate *gate = root->gate();
    ASSERT_TRUE(gate);
    ASSERT_TRUE(waitFor([&] { return !gate->isWorking(); }));
    ASSERT_EQ(gate->invitations().size(), 1);
    EXPECT_EQ(gate->title(), QStringLiteral("Join your household"));
    EXPECT_FALSE(gate->isReady());
    EXPECT_FALSE(services->facade().hasBootstrappedForCurrentSession()) << "no household was made for the invited person";

    const std::vector<records::BudgetAccount> marker;
    services->facade().snapshots()->write(marker, "backend.marker");
    gate->accept(seeded.invitation);
    ASSERT_TRUE(waitFor([&] { return householdOpen(); })) << gate->errorMessage().toStdString();
    EXPECT_EQ(services->auth().session()->lastActiveOrganizationId, seeded.household);
    EXPECT_FALSE(services->facade().snapshots()->cachedValue<std::vector<records::BudgetAccount>>("backend.marker"));
    EXPECT_TRUE(services->facade().hasBootstrappedForCurrentSession());
    EXPECT_GT(backend.store().count(localbackend::DocumentQuery::from(QStringLiteral("categories")).inHousehold(seeded.household)), 0)
        << "the bootstrap ran in the invited household";
}

// The account is blocked while the window shows: the blocked screen replaces it at once.
TEST_F(SessionEndToEndTest, ABlockedAccountSeesAccessRemoved)
{
    startApp();
    signUpFromWelcome(QStringLiteral("rue@example.com"), QStringLiteral("Rue"), QString());
    ASSERT_TRUE(waitFor([&] { return dataSetsFilled(); }));
    household::HouseholdAccessGate *gate = root->gate();
    ASSERT_EQ(gate->screen(), household::HouseholdAccessGate::Screen::Content);

    localbackend::LocalBackend &backend = *services->localBackend();
    const QString userId = services->auth().user()->id;
    backend.server().write([&] { backend.store().patch(QStringLiteral("users"), userId, {{QStringLiteral("blocked"), true}}); });
    ASSERT_TRUE(waitFor([&] { return gate->screen() == household::HouseholdAccessGate::Screen::Blocked; }));
    EXPECT_EQ(gate->title(), QStringLiteral("Access removed"));
    EXPECT_TRUE(root->isSignedIn()) << "the sign-out stays the person's to choose";
}

} // namespace
