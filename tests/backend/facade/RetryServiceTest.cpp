/*
 * Checks how the facade reacts when a live subscription ends: which failures change the connection
 * state, how long it waits before subscribing again, and what stops a retry. Retries run on fake
 * timers, so a test reads the pending waits in seconds and fires them by hand. The facade counts
 * failures by subscription name, and each retry calls the callback given with the failure, which
 * here adds a name to a shared list. A healthy value starts that count over.
 */
#include "FacadeHarness.h"

#include <gtest/gtest.h>

namespace fenlark::backend::testing {
namespace {

using Completion = rx::Completion<ClientError>;

const Completion failure = Completion::failure(ClientError::serverError("Connection lost"));
const Completion blocked = Completion::failure(ClientError::functionError("Uncaught Error: ACCOUNT_BLOCKED", "\"ACCOUNT_BLOCKED\""));

class RetryServiceTest : public ::testing::Test
{
protected:
    // Starting as connected matters, because a wait that ends while idle does not subscribe again.
    void SetUp() override { h.facade->setConnectionState(BackendConnectionState::connected()); }

    // Fails `name` once as a core data set; returns the delay of the retry it waits for.
    std::vector<long long> failCore(const std::string &name)
    {
        h.facade->handleCoreSubscriptionCompletion(failure, name, [this, name] { rearmed.push_back(name); });
        return h.timers->pendingSeconds();
    }

    FacadeHarness h;
    std::vector<std::string> rearmed;
};

TEST_F(RetryServiceTest, DelaysDoubleFromTwoSecondsUpToAMinute)
{
    std::vector<long long> waits;
    for (int i = 0; i < 8; ++i) {
        waits.push_back(failCore("accounts").at(0));
        // Firing ends the wait but does not clear the count, so the next failure waits longer: 2,
        // 4, 8, 16, 32, and then 60 in place of 64.
        ASSERT_EQ(h.timers->fire(), 1);
    }
    EXPECT_EQ(waits, (std::vector<long long>{2, 4, 8, 16, 32, 60, 60, 60}));
    EXPECT_EQ(rearmed.size(), 8u);
    // Subscribing again is no proof of health, so the failed state stays until a value arrives.
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::failed("Connection lost"));

    // A value of any core data set heals the state and starts the name's count over.
    h.facade->markSubscriptionHealthy("categories");
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::connected());
    h.facade->markSubscriptionHealthy("accounts");
    EXPECT_EQ(failCore("accounts"), std::vector<long long>{2});
}

TEST_F(RetryServiceTest, SecondaryFailuresKeepTheStateAndTheirCount)
{
    // A secondary data set backs off in the same way, 2 and then 4 seconds, but its failures leave
    // the connection state alone.
    for (long long expected : {2, 4}) {
        h.facade->handleSubscriptionCompletion(failure, "tags", [this] { rearmed.push_back("tags"); });
        EXPECT_EQ(h.timers->pendingSeconds(), std::vector<long long>{expected});
        h.timers->fire();
    }
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::connected());
    EXPECT_EQ(rearmed.size(), 2u);
}

TEST_F(RetryServiceTest, ANewerFailureReplacesTheWaitingRetry)
{
    failCore("accounts");
    failCore("accounts");
    // The first failure's wait of 2 seconds is gone and only the second one's 4 seconds remain.
    // Without the replacement, the same data set would be subscribed twice.
    EXPECT_EQ(h.timers->pendingSeconds(), std::vector<long long>{4});
    h.timers->fire();
    EXPECT_EQ(rearmed.size(), 1u);
}

TEST_F(RetryServiceTest, AWaitEndingSignedOutOrIdleRearmsNothing)
{
    const struct
    {
        BackendConnectionState state;
        bool rearms;
    } cases[] = {
        {BackendConnectionState::signedOut(), false},
        {BackendConnectionState::idle(), false},
        {BackendConnectionState::connecting(), true},
        {BackendConnectionState::failed("x"), true},
    };
    for (const auto &c : cases) {
        rearmed.clear();
        failCore("accounts");
        // The state is set after the failure, which itself sets the failed state, and before
        // firing, because what counts is the state at the moment the wait ends.
        h.facade->setConnectionState(c.state);
        h.timers->fire();
        EXPECT_EQ(rearmed.size(), c.rearms ? 1u : 0u) << c.state.label();
        h.facade->setConnectionState(BackendConnectionState::connected());
    }
}

TEST_F(RetryServiceTest, ABlockedAccountStopsEveryRetry)
{
    // A secondary failure is enough to mark the account as blocked, and it schedules no retry of
    // its own.
    h.facade->handleSubscriptionCompletion(blocked, "tags", [this] { rearmed.push_back("tags"); });
    EXPECT_TRUE(h.facade->isAccountBlocked());
    EXPECT_TRUE(h.timers->pending().empty());

    failCore("accounts");
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::failed("Connection lost")) << "a core failure still shows";
    // Asking for a retry directly is refused too, so the block holds for callers that do not go
    // through a completion handler.
    h.facade->scheduleSubscriptionRetry("macDashboard.summary", [this] { rearmed.push_back("dashboard"); });
    EXPECT_TRUE(h.timers->pending().empty());
    // Failures after the block are not counted either, so the name still stands at zero attempts.
    EXPECT_EQ(h.facade->subscriptionRetryAttempts("accounts"), 0);
    EXPECT_TRUE(rearmed.empty());
}

TEST_F(RetryServiceTest, ANormalEndSchedulesNothing)
{
    // A normal end is passed to both entry points, and neither may touch the state or start a
    // timer.
    h.facade->handleCoreSubscriptionCompletion(Completion::finished(), "accounts", [this] { rearmed.push_back("x"); });
    h.facade->reportSubscriptionFailure(Completion::finished());
    EXPECT_TRUE(h.timers->pending().empty());
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::connected());

    h.facade->reportSubscriptionFailure(failure);
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::failed("Connection lost"));
    EXPECT_TRUE(h.timers->pending().empty()) << "reporting never retries";
}

TEST_F(RetryServiceTest, ARetryWhoseFacadeIsGoneDoesNothing)
{
    failCore("accounts");
    // The retry callback refers to the fixture, which is still there, so an empty list shows that
    // the timer ended with the facade and not that the callback had nothing to write to.
    h.facade.reset();
    EXPECT_EQ(h.timers->fire(), 0) << "the facade's timers end with it";
    EXPECT_TRUE(rearmed.empty());
}

} // namespace
} // namespace fenlark::backend::testing
