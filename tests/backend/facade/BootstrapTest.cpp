/*
 * Steps the household bootstrap through its stages by answering each backend call by hand. The
 * order is login, organization, categories, then the stored flag and the data sets. A call exists
 * only once the previous one has been answered and the queue drained, so the helpers must be used
 * in that order. The signed-in user and household are checked between the stages, and a change of
 * either cancels the run.
 */
#include "FacadeHarness.h"

#include <gtest/gtest.h>

namespace fenlark::backend::testing {
namespace {

using Failure = FenlarkBackend::BootstrapFailure;

class BootstrapTest : public ::testing::Test
{
protected:
    void SetUp() override { h.auth->signIn(QStringLiteral("user_1")); }

    // The results stay in the fixture after a run and are not cleared here, so a test that starts
    // twice resets the failure itself.
    void start(bool force = false)
    {
        // Success is read from the value, not from the completion, so a finished stream without a
        // value leaves both results unset.
        token = h.facade->bootstrapHousehold("user_1", "Pat Lee", force)
                    .subscribe([this](bool) { succeeded = true; },
                               [this](rx::Completion<Failure> c) {
                                   if (c.isFailure())
                                       failure = c.error();
                               });
        h.drain();
    }
    void answerLogin()
    {
        // A failed ASSERT in a helper ends the helper and not the calling test, which carries on
        // with its next line.
        ASSERT_FALSE(h.client->pendingLogins.empty());
        h.client->answerLogin(std::string("jwt"));
        h.drain();
    }
    void answer(const std::string &name, std::optional<ClientError> error = std::nullopt)
    {
        auto call = h.call(name);
        ASSERT_TRUE(call) << name;
        error ? call->fail(*error) : call->answer("null");
        h.drain();
    }

    FacadeHarness h;
    rx::Cancellable token;
    bool succeeded = false;
    std::optional<Failure> failure;
};

TEST_F(BootstrapTest, AStoredFlagSkipsEverything)
{
    // The key joins user and household, so the flag of one household says nothing about another.
    h.settings->setValue(QStringLiteral("fenlark.bootstrapped.user_1.org_1"), true);
    start();
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(h.facade->hasBootstrappedForCurrentSession());
    EXPECT_FALSE(h.facade->isBootstrapping());
    EXPECT_EQ(h.client->count(), 0u);
    EXPECT_EQ(h.client->loginCount, 0);
}

TEST_F(BootstrapTest, ANewHouseholdIsSetUpAndItsDataArmed)
{
    // The flag is set as in the test above, but force makes the run ignore it.
    h.settings->setValue(QStringLiteral("fenlark.bootstrapped.user_1.org_1"), true);
    start(true);
    EXPECT_TRUE(h.facade->isBootstrapping());
    // A new token is requested past the cache before the login is answered, so the login does not
    // rest on a cached one.
    ASSERT_EQ(h.auth->tokenRequests.size(), 1u);
    EXPECT_TRUE(h.auth->tokenRequests[0].skipCache);
    answerLogin();
    EXPECT_EQ(h.call("myFunctions:ensureUserHasOrganization")->args, R"({"userName":"Pat Lee"})");
    answer("myFunctions:ensureUserHasOrganization");
    // Eleven failures are each followed by a single wait of 700 milliseconds, which does not grow.
    // The twelfth call succeeds.
    for (int i = 0; i < 11; ++i) {
        answer("myFunctions:ensureUserHasCategories", ClientError::serverError("no household yet"));
        ASSERT_EQ(h.timers->pending(), std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(700)});
        h.timers->fire();
    }
    EXPECT_EQ(h.call("myFunctions:ensureUserHasCategories")->args, "");
    answer("myFunctions:ensureUserHasCategories");
    EXPECT_TRUE(succeeded);
    EXPECT_FALSE(h.facade->isBootstrapping());
    EXPECT_EQ(h.calls("myFunctions:ensureUserHasCategories"), 12u);
    EXPECT_TRUE(h.settings->value(QStringLiteral("fenlark.bootstrapped.user_1.org_1")).toBool());
    EXPECT_TRUE(h.live("accounts:getAccounts")) << "the data sets are armed";
}

TEST_F(BootstrapTest, TheTwelfthFailureEndsTheRun)
{
    start();
    answerLogin();
    answer("myFunctions:ensureUserHasOrganization");
    // The limit counts calls, not retries: twelve calls have eleven waits between them, and the
    // twelfth failure is final.
    for (int i = 0; i < 12; ++i) {
        answer("myFunctions:ensureUserHasCategories", ClientError::serverError("still failing"));
        h.timers->fire();
    }
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->cancelled);
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::failed("still failing"));
    EXPECT_FALSE(h.facade->isBootstrapping());
    // Without the flag, the next start goes through the whole setup again.
    EXPECT_FALSE(h.settings->contains(QStringLiteral("fenlark.bootstrapped.user_1.org_1")));
    EXPECT_FALSE(h.live("accounts:getAccounts"));
}

TEST_F(BootstrapTest, ABlockedAccountIsMarked)
{
    start();
    answerLogin();
    answer("myFunctions:ensureUserHasOrganization",
           ClientError::functionError("Uncaught Error: This account has been blocked.",
                                      R"({"code":"ACCOUNT_BLOCKED","message":"This account has been blocked."})"));
    // The failure is there after one answer and without firing a timer, so this step is not
    // retried the way the categories are.
    ASSERT_TRUE(failure);
    EXPECT_TRUE(h.facade->isAccountBlocked());
    EXPECT_EQ(h.facade->connectionState().kind(), BackendConnectionState::Kind::Failed);
}

TEST_F(BootstrapTest, AChangeOfUserOrHouseholdEndsTheRunQuietly)
{
    start();
    // The user changes while the login is still open. The run notices when the login is answered
    // and stops before it sends the organization call.
    h.auth->signIn(QStringLiteral("user_2"));
    answerLogin();
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->cancelled);
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::idle()) << "a cancelled run leaves the state";
    EXPECT_EQ(h.calls("myFunctions:ensureUserHasOrganization"), 0u);

    failure.reset();
    h.auth->signIn(QStringLiteral("user_1"));
    start();
    answerLogin();
    // Here the user stays the same and just the active household changes, during the organization
    // call. That alone is enough to cancel before the categories are asked for.
    h.auth->currentSession->lastActiveOrganizationId = QStringLiteral("org_2");
    answer("myFunctions:ensureUserHasOrganization");
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->cancelled);
    EXPECT_EQ(h.calls("myFunctions:ensureUserHasCategories"), 0u);
    EXPECT_FALSE(h.facade->isBootstrapping());
}

TEST_F(BootstrapTest, WithoutASessionTheKeyEndsInNoneAndNoTokenIsAsked)
{
    h.auth->currentSession.reset();
    EXPECT_EQ(FenlarkBackend::bootstrapKey("user_1", std::nullopt), "fenlark.bootstrapped.user_1.none");
    start();
    // With no session the step that renews the token is left out, yet the login and the calls
    // after it still run, and the flag lands under "none".
    EXPECT_TRUE(h.auth->tokenRequests.empty());
    answerLogin();
    answer("myFunctions:ensureUserHasOrganization");
    answer("myFunctions:ensureUserHasCategories");
    EXPECT_TRUE(h.settings->value(QStringLiteral("fenlark.bootstrapped.user_1.none")).toBool());
}

TEST_F(BootstrapTest, TheRerunStartsCleanAndSendsTheFirstName)
{
    // An empty first name falls back to a fixed text, so the backend is not sent an empty user
    // name.
    h.auth->currentUser->firstName = QString();
    bool done = false;
    auto rerun = h.facade->rerunHouseholdBootstrap().subscribe([&](bool) { done = true; });
    h.drain();
    // The rerun logs in twice: once to prove that a login works before anything is reset, and
    // again inside the normal bootstrap. The cache scope has been prepared anew between the two.
    answerLogin();
    EXPECT_EQ(h.cache().preparedScope(), "user_1:org_1");
    answerLogin();
    EXPECT_EQ(h.call("myFunctions:ensureUserHasOrganization")->args, R"({"userName":"Fenlark User"})");
    answer("myFunctions:ensureUserHasOrganization");
    answer("myFunctions:ensureUserHasCategories");
    EXPECT_TRUE(done);
    EXPECT_TRUE(h.facade->hasBootstrappedForCurrentSession());
}

TEST_F(BootstrapTest, AFailedLoginEndsTheRerunBeforeAnyReset)
{
    h.facade->setConnectionState(BackendConnectionState::connected());
    auto rerun = h.facade->rerunHouseholdBootstrap().subscribe([](bool) {});
    h.drain();
    // This is the first of the two logins, so its failure comes while the cached data is still
    // whole.
    h.client->answerLogin(Unexpected(std::string("No active Clerk session is available.")));
    h.drain();
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::failed("No active Clerk session is available."));
    EXPECT_EQ(h.cache().preparedScope(), "user_1:org_1") << "nothing was cleared";
}

} // namespace
} // namespace fenlark::backend::testing
