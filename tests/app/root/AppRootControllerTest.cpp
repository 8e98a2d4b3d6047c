/*
 * Runs AppRootController against a fake sign-in client, session backend and timers, and checks
 * what a change of sign-in state sets off in the session, the stores, the heartbeat, the app lock,
 * the access gate and the window shell. State goes in through signIn.set(), start(),
 * setSceneActive() and setLaunchCovered(); effects are read from the ordered backend.calls, the
 * pending timers and the controller's signals. takeCalls() empties that list, so an expectation
 * covers what happened since the previous one. A shell needs more steps in order: memberships
 * answered, bootstraps finished, and a backend sign-in under way settled or timed out.
 */
#include "RootFakes.h"

#include "app/AppLockController.h"
#include "app/AppRootController.h"
#include "app/FeatureFlagsStore.h"
#include "features/household/page/HouseholdAccessGate.h"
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

// Reports a password as available and counts the prompts, but never calls Done. A prompt therefore
// stays unanswered, and no test can get past the lock through it.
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
        // Switched on before the lock is built, because later tests expect its overlay as soon as
        // somebody is signed in.
        settings->setValue(QString::fromLatin1(AppLockController::kEnabledKey), true);
        // The lock's clock stands still at 0, so elapsed time plays no part in what it decides.
        lock = std::make_unique<AppLockController>(*settings, check, [] { return qint64(0); });
        root = std::make_unique<AppRootController>(signIn, backend, *lock, timers);
        // The binder writes into the same list as the backend, which lets a test check the order
        // of session calls and store binding together. A missing value becomes "-": u2 without a
        // household gives "bind store u2 -".
        root->addSessionStore([this](SessionBackend &, const std::optional<QString> &user,
                                     const std::optional<QString> &org) {
            backend.calls << QStringLiteral("bind store %1 %2").arg(user.value_or("-"), org.value_or("-"));
        });
    }

    // The leading true says that the client has loaded. {true, nullopt, nullopt} is thus a
    // definite "nobody", unlike the fake's initial state, in which no answer has come yet.
    SignInState signedIn(const QString &userId, std::optional<QString> org)
    {
        return SignInState{true, user(userId), std::move(org)};
    }

    // Members are destroyed in reverse order, so this order matters: root goes before the lock and
    // the fakes it was built from, and the settings go before the folder that holds their file.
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
    // The stores are bound to nobody right away, but there is no reset yet: until the client has
    // loaded, a missing user is not known to be signed out.
    EXPECT_EQ(backend.takeCalls(), (QStringList{"bind store - -"}));
    EXPECT_TRUE(timers.pending().empty());
    EXPECT_FALSE(root->isAuthLoaded());

    QSignalSpy loadedChanged(root.get(), &AppRootController::isAuthLoadedChanged);
    signIn.set({true, std::nullopt, std::nullopt}); // loaded, nobody signed in
    // No second "bind store - -" here: user and household are as they were, only the loaded flag
    // has changed.
    EXPECT_EQ(backend.takeCalls(), QStringList{QStringLiteral("resetForSignOut")});
    EXPECT_TRUE(root->isAuthLoaded());
    EXPECT_EQ(loadedChanged.count(), 1);
}

// Under the launch splash the welcome page waits for the sign-in client's answer, so a
// remembered person's launch never builds it; without the splash it shows at once.
TEST_F(RootTest, TheSignedOutWorldWaitsUnderTheSplashForTheSignInClient)
{
    enum Change { Cover, Start, NobodyRemembered, SomeoneRemembered, Uncover };
    struct Case {
        const char *name;
        std::vector<Change> changes;
        std::vector<bool> shows; // after each change
    };
    // shows[i] is the value after changes[i], so both lists of a row need the same length. In the
    // third row Uncover alone brings the page up and the late answer leaves it there; in the last
    // row nothing covers the window, so Start is enough.
    const std::vector<Case> cases = {
        {"nobody remembered", {Cover, Start, NobodyRemembered, Uncover}, {false, false, true, true}},
        {"a remembered person", {Cover, Start, SomeoneRemembered, Uncover}, {false, false, false, false}},
        {"the client slower than the splash", {Cover, Start, Uncover, NobodyRemembered}, {false, false, true, true}},
        {"no splash", {Start, NobodyRemembered}, {true, true}},
    };
    for (const Case &c : cases) {
        // Every row plays a launch from the beginning, so it needs a client that has not answered
        // and a controller that has not started.
        FakeSignIn client;
        AppRootController controller(client, backend, *lock, timers);
        QSignalSpy changed(&controller, &AppRootController::showsSignedOutWorldChanged);
        bool before = controller.showsSignedOutWorld();
        int changes = 0;
        for (size_t i = 0; i < c.changes.size(); ++i) {
            switch (c.changes[i]) {
            case Cover: controller.setLaunchCovered(true); break;
            case Start: controller.start(); break;
            case NobodyRemembered: client.set({true, std::nullopt, std::nullopt}); break;
            case SomeoneRemembered: client.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1"))); break;
            case Uncover: controller.setLaunchCovered(false); break;
            }
            EXPECT_EQ(controller.showsSignedOutWorld(), c.shows[i]) << c.name << ", change " << i;
            // Counts the real flips of the value. The signal count must match after the loop, so a
            // signal without a change fails just like a missing one. In the first row,
            // NobodyRemembered turning false into true is such a flip.
            changes += controller.showsSignedOutWorld() != before;
            before = controller.showsSignedOutWorld();
        }
        EXPECT_EQ(changed.count(), changes) << c.name;
    }
}

TEST_F(RootTest, ClientAlreadyLoadedWithoutUserResetsAtFirstAppearance)
{
    signIn.set({true, std::nullopt, std::nullopt});
    root->start();
    // With the client's answer known before start(), the reset comes first and the binding
    // follows, the reverse of a launch that has to wait for the answer.
    EXPECT_EQ(backend.takeCalls(), (QStringList{"resetForSignOut", "bind store - -"}));
    EXPECT_TRUE(root->isAuthLoaded());
}

// The root view binds to isSignedIn before the controller starts; a sign-in the client already
// knows then (a remembered one whose keychain answered before the first frame) must be told.
TEST_F(RootTest, ASignInKnownBeforeTheStartIsToldToTheView)
{
    for (const bool remembered : {true, false}) {
        FakeSignIn client;
        client.set(remembered ? signedIn(QStringLiteral("u1"), QStringLiteral("o1")) : SignInState{true, std::nullopt, std::nullopt});
        AppRootController controller(client, backend, *lock, timers);
        QSignalSpy changed(&controller, &AppRootController::isSignedInChanged);
        controller.start();
        EXPECT_EQ(controller.isSignedIn(), remembered);
        // With nobody remembered the value is false before and after start(), so there is nothing
        // to announce.
        EXPECT_EQ(changed.count(), remembered ? 1 : 0) << "remembered " << remembered;
    }
}

TEST_F(RootTest, SignInStartsTheSessionInOrderAndBindsStores)
{
    root->setSceneActive(true);
    root->start();
    // Drops the "bind store - -" that start() records while nobody is signed in.
    backend.takeCalls();
    QSignalSpy signedInChanged(root.get(), &AppRootController::isSignedInChanged);
    // The session is under way before the signed-in world's views are built.
    QStringList callsWhenWorldShown;
    // Copies the call list at the moment the signal fires; looking at it after set() has returned
    // could not tell what came before the signal.
    QObject::connect(root.get(), &AppRootController::isSignedInChanged, root.get(),
                     [&] { callsWhenWorldShown = backend.calls; });

    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1")));
    EXPECT_TRUE(root->isSignedIn());
    EXPECT_EQ(signedInChanged.count(), 1);
    // Only the first three calls must precede the signal. Whether the live query and the binding
    // do is left open here; the next check fixes the order of all five.
    EXPECT_EQ(callsWhenWorldShown.mid(0, 3), (QStringList{"hydrate u1 o1", "refreshAuthentication", "refreshCurrentMonth"}));
    EXPECT_EQ(backend.takeCalls(), (QStringList{"hydrate u1 o1", "refreshAuthentication", "refreshCurrentMonth",
                                                "liveQuery users:getCurrentProfile", "bind store u1 o1"}));
    // This is the heartbeat's first wait. It needs both the user and the active scene set at the
    // top of the test.
    EXPECT_EQ(timers.pending(), std::vector<std::chrono::milliseconds>{3s});
    EXPECT_TRUE(lock->isOverlayVisible()); // the lock now knows a user is there
}

TEST_F(RootTest, HouseholdChangeRebindsWithoutHydratingAgain)
{
    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1")));
    root->start();
    backend.takeCalls();

    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o2")));
    // The profile query is opened again and the stores move to o2, but hydrate and the two
    // refreshes stay away: those belong to a change of user, not of household.
    EXPECT_EQ(backend.takeCalls(),
              (QStringList{"liveQuery users:getCurrentProfile", "bind store u1 o2"}));

    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o2"))); // nothing new
    EXPECT_TRUE(backend.calls.isEmpty());
}

TEST_F(RootTest, SignOutResetsOnceUnbindsStoresUnlocksAndStopsTheHeartbeat)
{
    root->setSceneActive(true);
    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1")));
    root->start();
    backend.takeCalls();
    // Without an overlay to begin with, the check that sign-out removes it would prove nothing.
    ASSERT_TRUE(lock->isOverlayVisible());

    signIn.set({true, std::nullopt, std::nullopt});
    EXPECT_FALSE(root->isSignedIn());
    EXPECT_EQ(backend.takeCalls(), (QStringList{"resetForSignOut", "bind store - -"}));
    EXPECT_FALSE(root->featureFlags()->isAppAdmin());
    // The owner check never answers, so it is the sign-out itself that takes the overlay and the
    // lock away.
    EXPECT_FALSE(lock->isOverlayVisible());
    EXPECT_FALSE(lock->isLocked());
    EXPECT_TRUE(timers.pending().empty());

    signIn.set({true, std::nullopt, std::nullopt});
    EXPECT_TRUE(backend.calls.isEmpty()); // once
}

TEST_F(RootTest, HeartbeatFollowsWindowActivity)
{
    // No household is given: the heartbeat depends on the user and the window only.
    signIn.set(signedIn(QStringLiteral("u1"), std::nullopt));
    root->start();
    EXPECT_TRUE(timers.pending().empty()); // in the background: no heartbeat
    root->setSceneActive(true);
    EXPECT_EQ(timers.pending(), std::vector<std::chrono::milliseconds>{3s});
    timers.fire();
    // Looks for the beat among other calls, since the list still holds everything recorded from
    // start() on.
    EXPECT_TRUE(backend.takeCalls().contains(QStringLiteral(R"(activity:heartbeat {"platform":"macos"})")));
    root->setSceneActive(false);
    // The beat is still unanswered when the window goes to the background; its late answer must
    // not start another wait.
    backend.finishMutations(true);
    EXPECT_TRUE(timers.pending().empty());
}

TEST_F(RootTest, AnotherUserStartsANewSession)
{
    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1")));
    root->start();
    backend.takeCalls();
    signIn.set(signedIn(QStringLiteral("u2"), std::nullopt));
    // Going straight from u1 to u2 runs the whole start sequence again, with no resetForSignOut in
    // between.
    EXPECT_EQ(backend.takeCalls(), (QStringList{"hydrate u2 -", "refreshAuthentication", "refreshCurrentMonth",
                                                "liveQuery users:getCurrentProfile", "bind store u2 -"}));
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
    // Called by name through the meta-object, as QML does it. This fails if signOut() stops being
    // a slot or invokable, which a direct C++ call would not notice.
    ASSERT_TRUE(QMetaObject::invokeMethod(root.get(), "signOut"));
    EXPECT_EQ(asked.count(), 1);
}

// Each signed-in user meets a gate of their own; the window shell is made only once that gate
// has opened the household, and lives as long as its user's session.
TEST_F(RootTest, TheShellFollowsTheGateOfTheSignedInUser)
{
    // Records the household of every shell the factory is asked for, so the end of the test can
    // tell how often and for whom one was built.
    std::vector<std::optional<QString>> madeFor;
    root->setShellFactory([&](const SignInState &state) {
        madeFor.push_back(state.organizationId);
        shell::AuthenticatedShell::Dependencies d;
        d.organizationId = state.organizationId;
        return std::make_unique<shell::AuthenticatedShell>(std::move(d));
    });
    std::vector<bool> gateWhenWorldChanged;
    QObject::connect(root.get(), &AppRootController::isSignedInChanged, root.get(),
                     [&] { gateWhenWorldChanged.push_back(root->gate() != nullptr); });

    signIn.set({true, std::nullopt, std::nullopt});
    root->start();
    EXPECT_EQ(root->gate(), nullptr);
    EXPECT_EQ(root->shell(), nullptr);

    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1")));
    // A QPointer turns null when its object is deleted, which lets the test tell a gate that is
    // merely no longer current from one that is gone.
    QPointer<household::HouseholdAccessGate> firstGate = root->gate();
    ASSERT_TRUE(firstGate);
    EXPECT_EQ(root->shell(), nullptr) << "no window before the household is open";
    signIn.answerMemberships({QStringLiteral("o1")});
    EXPECT_EQ(root->shell(), nullptr) << "nor while its bootstrap runs";
    // Filtered because the sign-in has recorded its own calls in the same list.
    EXPECT_EQ(backend.takeCalls().filter(QStringLiteral("bootstrap")), QStringList{QStringLiteral("bootstrap u1 Robin")});
    backend.finishBootstraps();
    QPointer<shell::AuthenticatedShell> first = root->shell();
    ASSERT_TRUE(first);
    // The factory fills in nothing but the household, so the name and the e-mail address must have
    // been given to the shell after it was built.
    EXPECT_EQ(first->accountName(), QStringLiteral("Robin"));
    EXPECT_EQ(first->accountEmail(), QStringLiteral("robin@example.com"));
    EXPECT_EQ(first->pageStoresOwner()->organizationId(), std::optional<QString>(QStringLiteral("o1")));

    // Another household of the same person: same gate and window, the household's own page stores.
    shell::SessionPageStores *storesOfO1 = first->stores();
    // The shell is kept and told about the new household, so pointers to it stay valid, while
    // stores() returns a different object from now on. Nothing may hold on to the old stores
    // across such a change.
    signIn.set(signedIn(QStringLiteral("u1"), QStringLiteral("o2")));
    EXPECT_EQ(root->gate(), firstGate.data());
    EXPECT_EQ(root->shell(), first.data());
    EXPECT_EQ(first->pageStoresOwner()->organizationId(), std::optional<QString>(QStringLiteral("o2")));
    EXPECT_NE(first->stores(), storesOfO1);

    // Another person gets a new gate, and a new window once it has opened their household; the
    // old ones go once the views on them have.
    signIn.set(signedIn(QStringLiteral("u2"), QStringLiteral("o3")));
    ASSERT_TRUE(root->gate());
    EXPECT_NE(root->gate(), firstGate.data());
    // The old shell is no longer handed out at this point, although the object itself lives until
    // its deferred deletion is delivered below.
    EXPECT_EQ(root->shell(), nullptr);
    // deleteLater() takes effect when a DeferredDelete event is delivered. No event loop runs in
    // this test, so it delivers those events itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstGate);
    signIn.answerMemberships({QStringLiteral("o3")});
    backend.finishBootstraps();
    QPointer<shell::AuthenticatedShell> second = root->shell();
    ASSERT_TRUE(second);

    signIn.set({true, std::nullopt, std::nullopt});
    EXPECT_EQ(root->shell(), nullptr);
    EXPECT_EQ(root->gate(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(second);

    // There is no o2 because the change of household kept the window: the factory ran once for u1
    // and once for u2.
    EXPECT_EQ(madeFor, (std::vector<std::optional<QString>>{QStringLiteral("o1"), QStringLiteral("o3")}));
    // Shown with a gate, hidden while it was still there.
    EXPECT_EQ(gateWhenWorldChanged, (std::vector<bool>{true, true}));
}

// A household opened while the backend's sign-in is under way gets its window once that sign-in
// has an outcome (after the backend's own handling of it), or after a short wait at most; a
// wait of a person who has gone opens nothing.
TEST_F(RootTest, TheWindowOfAnOpenedHouseholdWaitsForTheBackendsSignIn)
{
    enum class Outcome { Settles, NeverSettles, SignsOutMeanwhile, AnotherPersonMeanwhile };
    for (Outcome outcome : {Outcome::Settles, Outcome::NeverSettles, Outcome::SignsOutMeanwhile, Outcome::AnotherPersonMeanwhile}) {
        SCOPED_TRACE(int(outcome));
        FakeSignIn client;
        FakeSessionBackend session;
        FakeTimers clock;
        AppRootController controller(client, session, *lock, clock);
        std::vector<QString> madeFor;
        controller.setShellFactory([&](const SignInState &state) {
            madeFor.push_back(state.user->id);
            return std::make_unique<shell::AuthenticatedShell>(shell::AuthenticatedShell::Dependencies{});
        });
        controller.start();
        // Has to be sent before the household opens; otherwise nothing would hold the window back
        // and finishBootstraps() would already bring it.
        session.signingInNow.send(true);
        client.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1")));
        client.answerMemberships({QStringLiteral("o1")});
        session.finishBootstraps();
        // The gate is ready, so only the backend's sign-in can still be holding the window back.
        ASSERT_TRUE(controller.gate() && controller.gate()->isReady());
        EXPECT_EQ(controller.shell(), nullptr) << "not while the sign-in is under way";

        switch (outcome) {
        case Outcome::Settles:
            session.signingInNow.send(false);
            EXPECT_EQ(controller.shell(), nullptr) << "not inside the backend's report";
            // The report only queues the opening, so the window appears when posted events are
            // delivered. The same holds for the other outcomes, which deliver them before they
            // look at the shell.
            QCoreApplication::sendPostedEvents();
            EXPECT_NE(controller.shell(), nullptr);
            // The scene was never made active, so no heartbeat wait is in this list; empty means
            // that the fallback wait has been cancelled.
            EXPECT_TRUE(clock.pending().empty());
            break;
        case Outcome::NeverSettles:
            // signingInNow stays true here, so this one timer is all that opens the window.
            EXPECT_EQ(clock.fire(AppRootController::kSignInWait), 1);
            EXPECT_NE(controller.shell(), nullptr);
            break;
        case Outcome::SignsOutMeanwhile:
            client.set({true, std::nullopt, std::nullopt});
            session.signingInNow.send(false);
            QCoreApplication::sendPostedEvents();
            // Fires whatever is left: a wait of u1 that outlived the sign-out would open a window
            // now.
            clock.fire();
            EXPECT_EQ(controller.shell(), nullptr);
            break;
        case Outcome::AnotherPersonMeanwhile:
            // Replaces u1 while that person's window is still waiting. Neither the settled sign-in
            // nor a leftover timer may then open a window, because u2 has not passed a gate yet.
            client.set(signedIn(QStringLiteral("u2"), QStringLiteral("o2")));
            session.signingInNow.send(false);
            QCoreApplication::sendPostedEvents();
            clock.fire();
            EXPECT_EQ(controller.shell(), nullptr) << "the new person's household is not open yet";
            // Puts a sign-in under way again, so the household of u2 goes through a wait of its
            // own and opens only when that one settles.
            session.signingInNow.send(true);
            client.answerMemberships({QStringLiteral("o2")});
            session.finishBootstraps();
            EXPECT_EQ(controller.shell(), nullptr);
            session.signingInNow.send(false);
            QCoreApplication::sendPostedEvents();
            EXPECT_NE(controller.shell(), nullptr);
            break;
        }
        const bool opened = outcome == Outcome::Settles || outcome == Outcome::NeverSettles;
        // Checks who the window was made for as well as how often: after a change of person the
        // list holds u2 alone, so the factory was never called for u1.
        EXPECT_EQ(madeFor, opened ? std::vector<QString>{QStringLiteral("u1")}
                                  : outcome == Outcome::AnotherPersonMeanwhile ? std::vector<QString>{QStringLiteral("u2")}
                                                                               : std::vector<QString>{});
        // Signs out and delivers the pending deletions while this round's client, session and
        // clock still exist, so nothing is left over for the next round.
        client.set({true, std::nullopt, std::nullopt});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The gate's screens are built once they have something to say or nothing covers the window,
// and stay until the opened household's window is there.
TEST_F(RootTest, TheGateScreenWaitsUnderTheSplashUntilItHasSomethingToSay)
{
    enum Change { Uncover, NoHouseholdNoInvitation, Blocked, Unblocked, Opened, SignInSettles };
    struct Case {
        const char *name;
        std::vector<Change> changes;
        std::vector<bool> shows; // after each change
    };
    // In the second row the screen shows once the splash goes, stays when the household opens
    // because the window still waits for the backend's sign-in, and gives way when that settles:
    // true, true, false. The last row shows that a block gets through the splash, and that lifting
    // it hides the screen again.
    const std::vector<Case> cases = {
        {"a remembered person's household opens under the splash", {Opened, SignInSettles, Uncover}, {false, false, false}},
        {"still opening when the splash goes", {Uncover, Opened, SignInSettles}, {true, true, false}},
        {"the household's opening fails", {NoHouseholdNoInvitation, Uncover}, {true, true}},
        {"a blocked account", {Blocked, Unblocked}, {true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSignIn client;
        FakeSessionBackend session;
        FakeTimers clock;
        AppRootController controller(client, session, *lock, clock);
        controller.setShellFactory(
            [](const SignInState &) { return std::make_unique<shell::AuthenticatedShell>(shell::AuthenticatedShell::Dependencies{}); });
        controller.setLaunchCovered(true);
        controller.start();
        // Kept under way so that Opened and SignInSettles are separate steps; otherwise the
        // household's opening would bring the window at once.
        session.signingInNow.send(true);
        client.set(signedIn(QStringLiteral("u1"), QStringLiteral("o1")));
        EXPECT_FALSE(controller.showsGateScreen()) << "opening, under the splash";
        for (size_t i = 0; i < c.changes.size(); ++i) {
            switch (c.changes[i]) {
            case Uncover: controller.setLaunchCovered(false); break;
            case NoHouseholdNoInvitation:
                // The bootstrap runs, and still no household appears.
                client.answerMemberships({});
                // The first empty answer starts the bootstrap, and the memberships are answered
                // again once it has finished. Only the second empty answer means that the opening
                // has failed.
                session.finishBootstraps();
                client.answerMemberships({});
                break;
            case Blocked: session.blocked.send(true); break;
            case Unblocked: session.blocked.send(false); break;
            case Opened:
                client.answerMemberships({QStringLiteral("o1")});
                session.finishBootstraps();
                break;
            case SignInSettles:
                session.signingInNow.send(false);
                QCoreApplication::sendPostedEvents();
                break;
            }
            EXPECT_EQ(controller.showsGateScreen(), c.shows[i]) << "change " << i;
        }
    }
}

// The shell's sign-out gets the sign-in service's own answer, so a failure can be shown.
TEST_F(RootTest, TheShellsSignOutReportsTheServicesAnswer)
{
    std::vector<std::optional<QString>> answers;
    // Keeps the answers in the order they arrive; nullopt stands for a sign-out without an error.
    const auto record = [&](std::optional<QString> error) { answers.push_back(std::move(error)); };

    signIn.set({true, std::nullopt, std::nullopt});
    root->start();
    root->signOut(record); // nobody to sign out: done at once, the service is not asked
    EXPECT_TRUE(signIn.pendingSignOuts.empty());

    signIn.set(signedIn(QStringLiteral("u1"), std::nullopt));
    QSignalSpy asked(root.get(), &AppRootController::signOutRequested);
    root->signOut(record);
    // Asked again while the first request is unanswered: the two are not merged, and each keeps
    // its own callback.
    root->signOut(record);
    ASSERT_EQ(signIn.pendingSignOuts.size(), 2u);
    // The two requests get different answers, so a callback given the wrong one would show in the
    // list.
    signIn.pendingSignOuts[0](QStringLiteral("offline"));
    signIn.pendingSignOuts[1](std::nullopt);
    // The leading nullopt comes from the call made while nobody was signed in, which was answered
    // without the service; the other two are the service's answers in order.
    EXPECT_EQ(answers, (std::vector<std::optional<QString>>{std::nullopt, QStringLiteral("offline"), std::nullopt}));
    // The shell has ended push registration itself; the composition root's path is not taken.
    EXPECT_EQ(asked.count(), 0);
}

} // namespace
