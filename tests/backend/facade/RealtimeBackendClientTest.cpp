/*
 * Runs the facade on the real realtime client rather than a fake, so sign-in, queries, mutations
 * and error texts go through actual connections. The fixture tests talk to a backend started on
 * loopback for each test; the last test points the client at a port where nobody listens. Results
 * arrive from the network at their own pace, so each step waits for a condition before it checks
 * anything. Sign-in comes first in the fixture tests, and queries follow once the client reports
 * it as confirmed.
 */
#include "support/MemberLoopback.h"

#include "backend/calls/BackendErrorText.h"

#include "FakeAuthSource.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTest>

namespace fenlark::backend {
namespace {

using realtime::ClientError;
using records::BackendConnectionState;
using records::TransactionSummary;

using fenlark::testing::MemberAuth;
using fenlark::testing::waitFor;

// The facade over the real client, talking to the embedded backend over loopback.
class RealtimeBackendClientTest : public ::testing::Test, protected fenlark::testing::MemberLoopback
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with a backend
    // that did not start.
    void SetUp() override { ASSERT_TRUE(start()); }
};

TEST_F(RealtimeBackendClientTest, SignsInAndKeepsAQueryLiveThroughTheFacade)
{
    std::vector<BackendAuthState> authStates;
    // Subscribed before the login starts, so the signed-out state is seen first and the change to
    // signed in is not missed.
    auto authToken = facade->client()->authStates().subscribe([&](BackendAuthState state) { authStates.push_back(state); });
    realtimeClient->loginFromCache();
    ASSERT_TRUE(waitFor([&] { return !authStates.empty() && authStates.back() == BackendAuthState::Authenticated; }));
    EXPECT_EQ(authStates.front(), BackendAuthState::Unauthenticated);

    facade->setConnectionState(BackendConnectionState::connected());
    std::vector<TransactionSummary> values;
    std::optional<rx::Completion<ClientError>> ended;
    auto token = facade
                     ->cachedLiveQuery<TransactionSummary>("transactions:getTransactionSummary", BackendArgs().set("month", "2025-03"),
                                                           "backend.transactionSummary.2025-03")
                     .subscribe([&](TransactionSummary value) { values.push_back(value); },
                                [&](rx::Completion<ClientError> completion) { ended = completion; });
    // Waiting for a value or an end lets a failed query stop the wait at once and show its own
    // message, instead of running into the time limit.
    ASSERT_TRUE(waitFor([&] { return !values.empty() || ended; }));
    ASSERT_FALSE(ended) << ended->error().message;
    EXPECT_GT(values.front().transactionCount, 0);
    // The first live value must also have been stored in the snapshot cache, under the key given
    // to the query.
    EXPECT_EQ(snapshots.cache->cachedValue<TransactionSummary>("backend.transactionSummary.2025-03"), values.front());

    std::optional<std::string> heartbeat;
    std::optional<rx::Completion<ClientError>> called;
    auto call = facade->mutation("activity:heartbeat")
                    .subscribe([&](std::string result) { heartbeat = result; },
                               [&](rx::Completion<ClientError> completion) { called = completion; });
    ASSERT_TRUE(waitFor([&] { return called.has_value(); }));
    ASSERT_TRUE(called->isFinished()) << called->error().message;
    // An untyped mutation hands over the raw JSON, so a function that returns nothing gives the
    // text null and not an empty optional.
    EXPECT_EQ(heartbeat, "null");
}

TEST_F(RealtimeBackendClientTest, FailuresReachThePageAsTheirUserTexts)
{
    realtimeClient->loginFromCache();
    ASSERT_TRUE(waitFor([&] { return realtimeClient->currentAuthState().kind == realtime::AuthState::Kind::Authenticated; }));

    std::vector<std::string> texts;
    // Only failures add a text, so waiting for two texts also proves that both queries failed.
    const auto collect = [&](rx::Completion<OneShotFailure> completion) {
        if (completion.isFailure())
            texts.push_back(userFacingErrorMessage(completion.error(), "Please try again."));
    };
    // The month is sent as a number here, while the same query gets text such as 2025-03 in the
    // test above, so the server's argument check turns it down.
    auto invalid = facade->oneShotQuery<TransactionSummary>("transactions:getTransactionSummary", BackendArgs().set("month", 7))
                       .subscribe([](TransactionSummary) {}, collect);
    auto missing = facade->oneShotQuery<TransactionSummary>("transactions:updateTransaction", BackendArgs().set("transactionId", "nope"))
                       .subscribe([](TransactionSummary) {}, collect);
    ASSERT_TRUE(waitFor([&] { return texts.size() == 2; }));
    // The two answers may come in either order, so sorting gives them fixed places. This relies on
    // the other text sorting before the fallback, which begins with a capital P.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts[1], "Please try again.") << "a validator failure is not shown";
    EXPECT_FALSE(texts[0].empty());
    // The text shown to the user must not carry the server's raw error marker.
    EXPECT_EQ(texts[0].find("Uncaught Error"), std::string::npos);
}

// Nothing listens on the deployment's port: a login cannot be confirmed, so it does not stay
// "loading"; with someone signed in the facade says the server cannot be reached.
TEST(RealtimeBackendClientUnreachable, ALoginNobodyConfirmsEndsAsCantReachTheServer)
{
    // Port 0 lets the system pick a free port. The probe closes at the end of the block, so the
    // number stays known while connections to it are refused.
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    auto provider = std::make_shared<MemberAuth>();
    provider->token = [] { return std::string("token-nobody-checks"); };
    realtime::ClientOptions options;
    // Short waits between attempts, from 20 up to 100 milliseconds, let several failed connections
    // happen within the time the test waits.
    options.serverBackoff = std::chrono::milliseconds(20);
    options.maxBackoff = std::chrono::milliseconds(100);
    auto realtimeClient = std::make_shared<realtime::RealtimeClient>(
        QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), provider, options);
    auto auth = std::make_shared<testing::FakeAuthSource>();
    // A signed-in user is needed for the failed state; the test is about a known user whose server
    // does not answer.
    auth->signIn(QStringLiteral("user_1"));
    snapshots::testing::CacheHarness snapshots;
    FenlarkBackend::Dependencies dependencies;
    dependencies.client = std::make_shared<RealtimeBackendClient>(realtimeClient);
    dependencies.snapshots = snapshots.cache;
    dependencies.auth = auth;
    // With the network watcher off, the state of the machine's own network cannot change the
    // connection states recorded below.
    dependencies.watchNetworkPath = false;
    FenlarkBackend facade(std::move(dependencies));

    std::vector<BackendConnectionState::Kind> kinds;
    auto states = facade.connectionStates().subscribe([&](BackendConnectionState state) { kinds.push_back(state.kind()); });
    std::optional<std::string> login;
    auto refreshed = facade.refreshAuthentication().subscribe([&](std::string token) { login = token; },
                                                              [](rx::Completion<std::string>) {});
    // Connecting while the login waits for the server, then failed once no server answers.
    ASSERT_TRUE(waitFor([&] {
        // The search for the failed state starts at the first connecting one, so a failure
        // recorded earlier does not count. With no connecting state yet, both searches stop at the
        // end of the list and the wait goes on.
        const auto connecting = std::find(kinds.begin(), kinds.end(), BackendConnectionState::Kind::Connecting);
        return std::find(connecting, kinds.end(), BackendConnectionState::Kind::Failed) != kinds.end();
    }));
    EXPECT_EQ(facade.connectionState(), BackendConnectionState::failed("Can't reach the server."));
    EXPECT_EQ(realtimeClient->currentAuthState().kind, realtime::AuthState::Kind::Unauthenticated);
    // The token from the provider is handed over even though no server confirmed it, so receiving
    // it does not mean being signed in; the client's own state above is still unauthenticated.
    EXPECT_EQ(login, "token-nobody-checks");

    // An action cannot wait for a server that is not there: it fails at the next failed attempt.
    std::optional<rx::Completion<ClientError>> called;
    auto call = facade.action("auth:getSession").subscribe([](std::string) {},
                                                           [&](rx::Completion<ClientError> completion) { called = completion; });
    ASSERT_TRUE(waitFor([&] { return called.has_value(); }));
    ASSERT_TRUE(called->isFailure());
    // The failed call carries the same text as the connection state, so the page and the status
    // tell the user the same thing.
    EXPECT_EQ(called->error().message, "Can't reach the server.");
}

} // namespace
} // namespace fenlark::backend
