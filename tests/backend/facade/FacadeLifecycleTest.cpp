/*
 * Checks the facade's life around its data: how the client's authentication states and the sign-in
 * source together decide the connection state, how logins and logouts queue, and when the snapshot
 * cache is cleared. Tests set the fake sign-in source, send a state or call the facade, pump
 * events and then read the outcome. Unlike the edit tests, the fixture signs nobody in, so each
 * test starts from an idle facade with a prepared cache. Table tests build a new harness per case,
 * because connection state, cache and login count would carry over.
 */
#include "FacadeHarness.h"
#include "backend/facade/AccountDetailModel.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/facade/TransactionHistoryModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::backend::testing {
namespace {

class FacadeLifecycleTest : public ::testing::Test
{
protected:
    void sendAuth(BackendAuthState state)
    {
        h.client->auth.send(state);
        h.deliver();
    }

    FacadeHarness h;
};

TEST_F(FacadeLifecycleTest, StartsIdleWithEmptyModelsAndArmsNothing)
{
    const FenlarkBackend &facade = *h.facade;
    EXPECT_EQ(facade.connectionState(), BackendConnectionState::idle());
    EXPECT_FALSE(facade.isOffline());
    EXPECT_FALSE(facade.isAccountBlocked());
    // The harness clock starts on 15 March 2025.
    EXPECT_EQ(facade.currentMonth(), "2025-03");
    EXPECT_FALSE(facade.snapshotDate());
    EXPECT_TRUE(h.facade->review().reviewPendingIsDone()) << "done until a page says more follow";
    EXPECT_FALSE(h.facade->review().reviewPendingHasLoaded());
    EXPECT_FALSE(h.facade->history().transactionHistoryCanLoadMore());
    // Queued work gets its chance to run first; otherwise a request still waiting in the event
    // queue would be missed.
    h.deliver();
    EXPECT_EQ(h.client->count(), 0u);
}

// The client's state is weighed against the sign-in source. With a user present, a failure to
// authenticate is shown as failed and the cache stays. Once sign-in has loaded without a user, any
// outcome means signed out and clears the cache. While sign-in is still loading, a missing user
// proves nothing, so the cache is kept even where the state is signed out.
TEST_F(FacadeLifecycleTest, AuthenticationStatesDriveTheConnectionState)
{
    const struct
    {
        const char *name;
        bool loaded;
        bool user;
        BackendAuthState state;
        BackendConnectionState expected;
        bool cacheCleared;
    } cases[] = {
        {"loading", true, true, BackendAuthState::Loading, BackendConnectionState::connecting(), false},
        {"authenticated with a user", true, true, BackendAuthState::Authenticated, BackendConnectionState::connected(), false},
        {"authenticated while sign-in loads", false, false, BackendAuthState::Authenticated, BackendConnectionState::connected(), false},
        {"authenticated without a user", true, false, BackendAuthState::Authenticated, BackendConnectionState::signedOut(), true},
        {"unauthenticated with a user", true, true, BackendAuthState::Unauthenticated,
         BackendConnectionState::failed("Can't reach the server."), false},
        {"unauthenticated without a user", true, false, BackendAuthState::Unauthenticated, BackendConnectionState::signedOut(), true},
        {"unauthenticated while sign-in loads", false, false, BackendAuthState::Unauthenticated,
         BackendConnectionState::signedOut(), false},
        {"refused with a user", true, true, BackendAuthState::Refused,
         BackendConnectionState::failed(FenlarkBackend::sessionRefusedMessage().toStdString()), false},
        {"refused without a user", true, false, BackendAuthState::Refused, BackendConnectionState::signedOut(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FacadeHarness harness;
        if (c.user)
            harness.auth->signIn(QStringLiteral("user_1"));
        // Set after signIn(), which turns loaded on by itself.
        harness.auth->loaded = c.loaded;
        harness.cache().write(snapshots::testing::summary(5), "backend.transactionSummary.2025-03");
        harness.client->auth.send(c.state);
        harness.deliver();
        EXPECT_EQ(harness.facade->connectionState(), c.expected);
        // The harness prepared a scope at construction, so a missing one means the cache was
        // cleared.
        EXPECT_EQ(harness.cache().preparedScope().has_value(), !c.cacheCleared);
    }
}

// Logins and logouts share one queue: the next starts when the one before has been answered,
// whether it succeeded or failed.
TEST_F(FacadeLifecycleTest, AuthenticationWorkRunsOneAtATimeInOrder)
{
    std::vector<std::string> outcomes;
    auto first = h.facade->refreshAuthentication().subscribe([&](std::string token) { outcomes.push_back(token); });
    auto second = h.facade->refreshAuthentication().subscribe(
        [&](std::string token) { outcomes.push_back(token); },
        [&](rx::Completion<std::string> c) {
            if (c.isFailure())
                outcomes.push_back("error: " + c.error());
        });
    h.deliver();
    // This stops the test if no login is pending, since answerLogin() takes the first pending one
    // without checking.
    ASSERT_EQ(h.client->loginCount, 1) << "the second login waits for the first";
    h.client->answerLogin(std::string("jwt-1"));
    h.deliver();
    ASSERT_EQ(h.client->loginCount, 2);
    // A failed login reaches its own subscriber as an error and does not block the queue: the
    // third login below still starts.
    h.client->answerLogin(Unexpected(std::string("Clerk has not finished loading.")));
    h.deliver();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"jwt-1", "error: Clerk has not finished loading."}));

    // The sign-out's logout queues behind pending work, and only once work has ever run.
    auto third = h.facade->refreshAuthentication().subscribe([](std::string) {});
    h.facade->resetForSignOut();
    h.deliver();
    // The logout is missing from the log while the third login is unanswered; it appears only
    // after the answer.
    EXPECT_EQ(h.client->log, (std::vector<std::string>{"login", "login", "login"}));
    h.client->answerLogin(std::string("jwt-3"));
    h.deliver();
    EXPECT_EQ(h.client->log, (std::vector<std::string>{"login", "login", "login", "logout"}));
}

// A sign-in is under way from the refresh until the client's outcome has been handled: the
// token's answer alone is not one.
TEST_F(FacadeLifecycleTest, ASignInIsUnderWayUntilItsOutcome)
{
    const struct
    {
        const char *name;
        BackendAuthState outcome;
    } cases[] = {
        {"authenticated", BackendAuthState::Authenticated},
        {"unauthenticated", BackendAuthState::Unauthenticated},
        {"refused", BackendAuthState::Refused},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FacadeHarness harness;
        harness.auth->signIn(QStringLiteral("user_1"));
        std::vector<bool> seen;
        // A new subscriber gets the current value at once, which is the leading false in the
        // expected lists.
        auto watch = harness.facade->signingIn().subscribe([&](bool signingIn) { seen.push_back(signingIn); });
        auto login = harness.facade->refreshAuthentication().subscribe([](std::string) {});
        EXPECT_EQ(seen, (std::vector<bool>{false, true})) << "under way from the call on";
        // Loading is a step on the way, not an outcome, so the flag must stay true through it.
        harness.client->auth.send(BackendAuthState::Loading);
        harness.deliver();
        harness.client->answerLogin(std::string("jwt-1"));
        harness.deliver();
        EXPECT_EQ(seen.back(), true) << "the token is in, the backend has not answered yet";
        harness.client->auth.send(c.outcome);
        harness.deliver();
        EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    }
}

TEST_F(FacadeLifecycleTest, SignOutBeforeAnyLoginAsksForNoLogout)
{
    // The client was never asked to log in, so there is no session to end there; the state and the
    // cache are reset all the same.
    h.facade->resetForSignOut();
    h.deliver();
    EXPECT_TRUE(h.client->log.empty());
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::signedOut());
    EXPECT_FALSE(h.cache().preparedScope()) << "the sign-out clears the snapshot cache";
}

// A refusal differs from an ordinary sign-out in one respect: the user did not choose to leave, so
// the sign-out that follows it keeps the snapshot files. The exemption lasts until the next
// successful sign-in.
TEST_F(FacadeLifecycleTest, ARefusedSessionAsksToEndWithAMessageAndKeepsItsSnapshotsUntilTheNextSignIn)
{
    h.auth->signIn(QStringLiteral("user_1"));
    h.cache().write(snapshots::testing::summary(5), "backend.transactionSummary.2025-03");
    QSignalSpy refused(h.facade.get(), &FenlarkBackend::sessionRefused);
    sendAuth(BackendAuthState::Authenticated);
    sendAuth(BackendAuthState::Refused);
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString(), FenlarkBackend::sessionRefusedMessage());
    EXPECT_FALSE(FenlarkBackend::sessionRefusedMessage().isEmpty());

    // The session's owner signs out: everything resets but the files stay.
    h.auth->signOut();
    h.facade->resetForSignOut();
    // Without a user this state would normally clear the cache by itself, so the exemption has to
    // cover the client's late report as well as the reset.
    sendAuth(BackendAuthState::Unauthenticated);
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::signedOut());
    EXPECT_TRUE(h.cache().preparedScope());
    EXPECT_TRUE(h.cache().newestSnapshotDateAfterQueuedWork()) << "the files are still there";

    // A later sign-in and sign-out clears them as always.
    h.auth->signIn(QStringLiteral("user_1"));
    // Being authenticated again ends the exemption, so the sign-out below clears the scope.
    sendAuth(BackendAuthState::Authenticated);
    h.auth->signOut();
    h.facade->resetForSignOut();
    EXPECT_FALSE(h.cache().preparedScope());
    // Neither sign-out raised the signal again; it belongs to the refusal alone.
    EXPECT_EQ(refused.count(), 1);
}

TEST_F(FacadeLifecycleTest, ARestoredNetworkPathRefreshesAuthenticationUnlessConnected)
{
    const struct
    {
        const char *name;
        BackendConnectionState state;
        int logins;
    } cases[] = {
        {"connected", BackendConnectionState::connected(), 0},
        {"failed", BackendConnectionState::failed("x"), 1},
        {"signed out", BackendConnectionState::signedOut(), 1},
        {"idle", BackendConnectionState::idle(), 1},
        {"connecting", BackendConnectionState::connecting(), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FacadeHarness harness;
        QSignalSpy offline(harness.facade.get(), &FenlarkBackend::isOfflineChanged);
        harness.facade->setConnectionState(c.state);
        // The path starts as available, so this first report changes nothing: the two signals
        // counted below come from losing the path and getting it back.
        harness.facade->handleNetworkPath(true);
        harness.facade->handleNetworkPath(false);
        EXPECT_TRUE(harness.facade->isOffline());
        harness.facade->handleNetworkPath(true);
        harness.deliver();
        EXPECT_FALSE(harness.facade->isOffline());
        EXPECT_EQ(offline.count(), 2);
        // Only a connected facade skips the login when the path returns; every other state in the
        // table asks for exactly one.
        EXPECT_EQ(harness.client->loginCount, c.logins);
    }
}

TEST_F(FacadeLifecycleTest, WaitingForTheConnectionEndsWithTheFirstConnectedState)
{
    std::vector<bool> results;
    h.facade->setConnectionState(BackendConnectionState::connected());
    // Already connected, so the value arrives during subscribe, without pumping events.
    auto atOnce = h.facade->waitUntilConnected().subscribe([&](bool v) { results.push_back(v); });
    EXPECT_EQ(results, std::vector<bool>{true});

    h.facade->setConnectionState(BackendConnectionState::failed("x"));
    auto later = h.facade->waitUntilConnected().subscribe([&](bool v) { results.push_back(v); });
    // Neither a failure nor a sign-out ends the wait; it goes on until a connected state comes.
    for (auto state : {BackendConnectionState::connecting(), BackendConnectionState::signedOut(), BackendConnectionState::failed("y")})
        h.facade->setConnectionState(state);
    EXPECT_EQ(results.size(), 1u);
    h.facade->setConnectionState(BackendConnectionState::connected());
    EXPECT_EQ(results, (std::vector<bool>{true, true}));

    h.facade->setConnectionState(BackendConnectionState::idle());
    auto orphaned = h.facade->waitUntilConnected().subscribe([&](bool v) { results.push_back(v); });
    // Destroying the facade must not leave a waiter hanging: it gets false. This has to be the
    // last step, as the harness has no facade afterwards.
    h.facade.reset();
    EXPECT_EQ(results, (std::vector<bool>{true, true, false}));
}

TEST_F(FacadeLifecycleTest, TheCurrentMonthFollowsTheClock)
{
    QSignalSpy changed(h.facade.get(), &FenlarkBackend::currentMonthChanged);
    // The month is still 2025-03, so no change is announced.
    h.facade->refreshCurrentMonth();
    EXPECT_EQ(changed.count(), 0);
    // The facade reads this member through its clock, but the month moves only when
    // refreshCurrentMonth() is called.
    h.now = FacadeHarness::day(2025, 4, 1);
    h.facade->refreshCurrentMonth();
    EXPECT_EQ(h.facade->currentMonth(), "2025-04");
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
} // namespace fenlark::backend::testing
