#include "RootFakes.h"

#include "app/AppLockController.h"
#include "app/AppRootController.h"
#include "app/FeatureFlagsStore.h"
#include "platform/devicelock/DeviceOwnerCheck.h"
#include "shell/AuthenticatedShell.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace fenlark;
using namespace fenlark::app;
using namespace fenlark::app::testing;
using namespace std::chrono_literals;

namespace {

class NoOwnerCheck : public devicelock::DeviceOwnerCheck
{
public:
    devicelock::DeviceOwnerCapability capability() const override { return devicelock::DeviceOwnerCapability::Password; }
    void evaluate(const QString &, Done) override { ++prompts; }
    int prompts = 0;
};

class RootTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        settings->setValue(QString::fromLatin1(AppLockController::kEnabledKey), true);
        lock = std::make_unique<AppLockController>(*settings, check, [] { return qint64(0); });
        root = std::make_unique<AppRootController>(signIn, backend, *lock, timers);
        root->addSessionStore([this](SessionBackend &, const std::optional<QString> &user,
                                     const std::optional<QString> &org) {
            backend.calls << QStringLiteral("bind store %1 %2").arg(user.value_or("-"), org.value_or("-"));
        });
    }

    SignInState signedIn(const QString &userId, std::optional<QString> org)
    {
        return SignInState{true, user(userId), std::move(org)};
    }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    NoOwnerCheck check;
    FakeSignIn signIn;
    FakeSessionBackend backend;
    FakeTimers timers;
    std::unique_ptr<AppLockController> lock;
    std::unique_ptr<AppRootController> root;
};

TEST_F(RootTest, LaunchBeforeTheClientLoadsShowsSignedOutWithoutReset)
{
    root->start();
    EXPECT_FALSE(root->isSignedIn());
    EXPECT_EQ(backend.takeCalls(), (QStringList{"bind store - -", "cancelBootstrap"}));
    EXPECT_TRUE(timers.pending().empty());
    EXPECT_FALSE(root->isAuthLoaded());

    QSignalSpy loadedChanged(root.get(), &AppRootController::isAuthLoadedChanged);
    signIn.set({true, std::nullopt, std::nullopt}); // loaded, nobody signed in
    EXPECT_EQ(backend.takeCalls(), QStringList{QStringLiteral("resetForSignOut")});
    EXPECT_TRUE(root->isAuthLoaded());
    EXPECT_EQ(loadedChanged.count(), 1);
}

TEST_F(RootTest, ClientAlreadyLoadedWithoutUserResetsAtFirstAppearance)
{
    signIn.set({true, std::nullopt, std::nullopt});
    root->start();
    EXPECT_EQ(backend.takeCalls(), (QStringList{"resetForSignOut", "bind store - -", "cancelBootstrap"}));
    EXPECT_TRUE(root->isAuthLoaded());
}

TEST_F(RootTest, SignInStartsTheSessionInOrderAndBindsStores)
{
    root->setSceneActive(true);
    root->start();
    backend.takeCalls();
    QSignalSpy signedInChanged(root.get(), &AppRootController::isSignedInChanged);

    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1")));
    EXPECT_TRUE(root->isSignedIn());
    EXPECT_EQ(signedInChanged.count(), 1);
    EXPECT_EQ(backend.takeCalls(), (QStringList{"hydrate u1 o1", "refreshAuthentication", "refreshCurrentMonth",
                                                "liveQuery users:getCurrentProfile", "bind store u1 o1",
                                                "bootstrap u1 Robin"}));
    EXPECT_EQ(timers.pending(), std::vector<std::chrono::milliseconds>{3s});
    EXPECT_TRUE(lock->isOverlayVisible()); // the lock now knows a user is there
}

TEST_F(RootTest, AHouseholdMadeByTheBootstrapIsReadBackFromTheSession)
{
    root->start();
    signIn.set(signedIn(QStringLiteral("u1"), std::nullopt));
    ASSERT_TRUE(backend.bootstrapReady);
    backend.bootstrapReady();
    EXPECT_EQ(signIn.reloads, 1);

    // With a household already active there is nothing to read again.
    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1")));
    backend.bootstrapReady();
    EXPECT_EQ(signIn.reloads, 1);
}

TEST_F(RootTest, HouseholdChangeRebindsWithoutHydratingAgain)
{
    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1")));
    root->start();
    backend.takeCalls();

    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o2")));
    EXPECT_EQ(backend.takeCalls(),
              (QStringList{"liveQuery users:getCurrentProfile", "bind store u1 o2", "bootstrap u1 Robin"}));

    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o2"))); // nothing new
    EXPECT_TRUE(backend.calls.isEmpty());
}

TEST_F(RootTest, SignOutResetsOnceUnbindsStoresUnlocksAndStopsTheHeartbeat)
{
    root->setSceneActive(true);
    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1")));
    root->start();
    backend.takeCalls();
    ASSERT_TRUE(lock->isOverlayVisible());

    signIn.set({true, std::nullopt, std::nullopt});
    EXPECT_FALSE(root->isSignedIn());
    EXPECT_EQ(backend.takeCalls(), (QStringList{"resetForSignOut", "bind store - -", "cancelBootstrap"}));
    EXPECT_FALSE(root->featureFlags()->isAppAdmin());
    EXPECT_FALSE(lock->isOverlayVisible());
    EXPECT_FALSE(lock->isLocked());
    EXPECT_TRUE(timers.pending().empty());

    signIn.set({true, std::nullopt, std::nullopt});
    EXPECT_TRUE(backend.calls.isEmpty()); // once
}

TEST_F(RootTest, HeartbeatFollowsWindowActivity)
{
    signIn.set(signedIn(QStringLiteral("u1"), std::nullopt));
    root->start();
    EXPECT_TRUE(timers.pending().empty()); // in the background: no heartbeat
    root->setSceneActive(true);
    EXPECT_EQ(timers.pending(), std::vector<std::chrono::milliseconds>{3s});
    timers.fire();
    EXPECT_TRUE(backend.takeCalls().contains(QStringLiteral(R"(activity:heartbeat {"platform":"macos"})")));
    root->setSceneActive(false);
    backend.finishMutations(true);
    EXPECT_TRUE(timers.pending().empty());
}

TEST_F(RootTest, AnotherUserStartsANewSession)
{
    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1")));
    root->start();
    backend.takeCalls();
    signIn.set(signedIn(QStringLiteral("u2"), std::nullopt));
    EXPECT_EQ(backend.takeCalls(), (QStringList{"hydrate u2 -", "refreshAuthentication", "refreshCurrentMonth",
                                                "liveQuery users:getCurrentProfile", "bind store u2 -",
                                                "bootstrap u2 Robin"}));
}

// The signed-in world's sign-out reaches the composition root; nobody signed in, nothing to end.
TEST_F(RootTest, SignOutIsAskedOnlyWhileSignedIn)
{
    QSignalSpy asked(root.get(), &AppRootController::signOutRequested);
    signIn.set({true, std::nullopt, std::nullopt});
    root->start();
    root->signOut();
    EXPECT_EQ(asked.count(), 0);

    signIn.set(signedIn(QStringLiteral("u1"), std::nullopt));
    ASSERT_TRUE(QMetaObject::invokeMethod(root.get(), "signOut"));
    EXPECT_EQ(asked.count(), 1);
}

// The signed-in window's shell lives exactly as long as its user's session, and is there
// whenever the signed-in world shows.
TEST_F(RootTest, TheShellFollowsTheSignedInUserAndHousehold)
{
    std::vector<std::optional<QString>> madeFor;
    root->setShellFactory([&](const SignInState &state) {
        madeFor.push_back(state.organizationId);
        shell::AuthenticatedShell::Dependencies d;
        d.organizationId = state.organizationId;
        return std::make_unique<shell::AuthenticatedShell>(std::move(d));
    });
    std::vector<bool> shellWhenWorldChanged;
    QObject::connect(root.get(), &AppRootController::isSignedInChanged, root.get(),
                     [&] { shellWhenWorldChanged.push_back(root->shell() != nullptr); });

    signIn.set({true, std::nullopt, std::nullopt});
    root->start();
    EXPECT_EQ(root->shell(), nullptr);

    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1")));
    QPointer<shell::AuthenticatedShell> first = root->shell();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->accountName(), QStringLiteral("Robin"));
    EXPECT_EQ(first->accountEmail(), QStringLiteral("robin@example.com"));
    EXPECT_EQ(first->pageStoresOwner()->organizationId(), std::optional<QString>(QStringLiteral("o1")));

    // Another household of the same person: same window, the household's own page stores.
    shell::SessionPageStores *storesOfO1 = first->stores();
    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o2")));
    EXPECT_EQ(root->shell(), first.data());
    EXPECT_EQ(first->pageStoresOwner()->organizationId(), std::optional<QString>(QStringLiteral("o2")));
    EXPECT_NE(first->stores(), storesOfO1);

    // Another person gets a new window; the old one goes once the views on it have.
    signIn.set(signedIn(QStringLiteral("u2"), std::nullopt));
    ASSERT_TRUE(root->shell());
    EXPECT_NE(root->shell(), first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);

    QPointer<shell::AuthenticatedShell> second = root->shell();
    signIn.set({true, std::nullopt, std::nullopt});
    EXPECT_EQ(root->shell(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(second);

    EXPECT_EQ(madeFor, (std::vector<std::optional<QString>>{QStringLiteral("o1"), std::nullopt}));
    // Shown with a shell, hidden while it was still there.
    EXPECT_EQ(shellWhenWorldChanged, (std::vector<bool>{true, true}));
}

// The shell's sign-out gets the sign-in service's own answer, so a failure can be shown.
TEST_F(RootTest, TheShellsSignOutReportsTheServicesAnswer)
{
    std::vector<std::optional<QString>> answers;
    const auto record = [&](std::optional<QString> error) { answers.push_back(std::move(error)); };

    signIn.set({true, std::nullopt, std::nullopt});
    root->start();
    root->signOut(record); // nobody to sign out: done at once, the service is not asked
    EXPECT_TRUE(signIn.pendingSignOuts.empty());

    signIn.set(signedIn(QStringLiteral("u1"), std::nullopt));
    QSignalSpy asked(root.get(), &AppRootController::signOutRequested);
    root->signOut(record);
    root->signOut(record);
    ASSERT_EQ(signIn.pendingSignOuts.size(), 2u);
    signIn.pendingSignOuts[0](QStringLiteral("offline"));
    signIn.pendingSignOuts[1](std::nullopt);
    EXPECT_EQ(answers, (std::vector<std::optional<QString>>{std::nullopt, QStringLiteral("offline"), std::nullopt}));
    // The shell has ended push registration itself; the composition root's path is not taken.
    EXPECT_EQ(asked.count(), 0);
}

} // namespace
