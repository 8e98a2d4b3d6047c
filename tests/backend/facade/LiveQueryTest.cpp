/*
 * Checks the facade's generic live query, from the subscribe call to the decoded value or the
 * failure. The connection state acts as a gate: a subscriber is parked until the state is
 * connected, keeps its backend subscription while the state is connecting or failed, and loses it
 * on signed out or idle. Answers are sent through the fake client as JSON and reach the recorder
 * after a deliver, so each test delivers before it looks at values. A failure of the query itself
 * ends it for good, unlike a closed gate, and one that reports a blocked account also sets a flag
 * on the facade.
 */
#include "FacadeHarness.h"

#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::backend::testing {
namespace {

using records::TransactionSummary;
using snapshots::testing::summary;

const std::string summaryJson = records::encode(summary(100)).value();

class LiveQueryTest : public ::testing::Test
{
protected:
    // Building the query asks the backend nothing. Each subscribe to the result opens a backend
    // subscription of its own once the gate is open.
    rx::Publisher<TransactionSummary, ClientError> summaryQuery()
    {
        return h.facade->liveQuery<TransactionSummary>("transactions:getTransactionSummary", BackendArgs().set("month", "2025-03"));
    }

    FacadeHarness h;
};

TEST_F(LiveQueryTest, TheGateDecidesWhenTheBackendIsAsked)
{
    const BackendConnectionState connected = BackendConnectionState::connected();
    const BackendConnectionState connecting = BackendConnectionState::connecting();
    const BackendConnectionState failed = BackendConnectionState::failed("Can't reach the server.");
    const BackendConnectionState idle = BackendConnectionState::idle();
    const BackendConnectionState signedOut = BackendConnectionState::signedOut();
    const struct
    {
        const char *name;
        BackendConnectionState atSubscribe;
        std::vector<BackendConnectionState> then;
        // Backend subscriptions made in total, ended ones included. Connected, signed out,
        // connected gives two, since the second sign-in asks again.
        std::size_t subscribes;
        // Subscriptions still open at the end. Connected, idle, connecting, connected leaves one:
        // idle ended the first, connecting asked for nothing, and connected opened the second.
        std::size_t live;
    } cases[] = {
        {"connected", connected, {}, 1, 1},
        {"connecting", connecting, {}, 0, 0},
        {"failed", failed, {}, 0, 0},
        {"idle", idle, {}, 0, 0},
        {"signed out", signedOut, {}, 0, 0},
        {"connecting, then connected", connecting, {connected}, 1, 1},
        {"failed, then connected", failed, {connected}, 1, 1},
        {"connected, connecting, connected", connected, {connecting, connected}, 1, 1},
        {"connected, failed, connected", connected, {failed, connected}, 1, 1},
        {"connected, signed out", connected, {signedOut}, 1, 0},
        {"connected, signed out, connected", connected, {signedOut, connected}, 2, 1},
        {"connected, idle, connecting, connected", connected, {idle, connecting, connected}, 2, 1},
        {"signed out, idle, signed out", signedOut, {idle, signedOut}, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A harness per case, so that the request counts start from zero.
        FacadeHarness harness;
        // Set before subscribing, because the first state decides whether the query starts at once
        // or is parked.
        harness.facade->setConnectionState(c.atSubscribe);
        Recorder<TransactionSummary> recorder;
        auto token = recorder.subscribe(harness.facade->liveQuery<TransactionSummary>("transactions:getTransactionSummary"));
        for (const auto &state : c.then)
            harness.facade->setConnectionState(state);
        harness.deliver();

        EXPECT_EQ(harness.client->count(), c.subscribes);
        EXPECT_EQ(harness.client->liveCount(), c.live);
        EXPECT_TRUE(recorder.values.empty());
        EXPECT_TRUE(recorder.open()) << "signing out, connecting and failing are no failures of the query";
    }
}

TEST_F(LiveQueryTest, ValuesAreDecodedAndArriveLaterOnTheMainThread)
{
    h.facade->setConnectionState(BackendConnectionState::connected());
    Recorder<TransactionSummary> recorder;
    auto token = recorder.subscribe(summaryQuery());
    // Checked before any deliver: asking happens within the subscribe call, and just the answers
    // are put off.
    ASSERT_EQ(h.client->count(), 1u) << "subscribed during the subscribe call";
    EXPECT_EQ(h.client->last().name, "transactions:getTransactionSummary");
    EXPECT_EQ(h.client->last().args, R"({"month":"2025-03"})");

    h.client->last().send(summaryJson);
    EXPECT_TRUE(recorder.values.empty()) << "never synchronously";
    h.deliver();
    EXPECT_EQ(recorder.values, std::vector{summary(100)});

    // Answers from another thread. The join makes sure the value has been sent before the main
    // thread delivers.
    std::thread worker([&] { h.client->last().send(records::encode(summary(200)).value()); });
    worker.join();
    h.deliver();
    EXPECT_EQ(recorder.values, (std::vector{summary(100), summary(200)}));
    EXPECT_TRUE(recorder.open());
}

TEST_F(LiveQueryTest, ArgumentsGoAsTheyAreAndNoMapWhenEmpty)
{
    h.facade->setConnectionState(BackendConnectionState::connected());
    // No answer is sent in this test, so the result type does not matter.
    auto none = h.facade->liveQuery<TransactionSummary>("review:getReviewCounts").subscribe([](TransactionSummary) {});
    auto some = h.facade
                    ->liveQuery<TransactionSummary>(
                        "transactions:getTransactions",
                        BackendArgs().set("month", "2025-03").set("paginationOpts", BackendArgs().set("numItems", 300).setNull("cursor")))
                    .subscribe([](TransactionSummary) {});
    EXPECT_EQ(h.client->request(0).args, "");
    // The keys keep the order in which they were set, numItems before cursor, and setNull writes
    // an explicit null instead of leaving the key out.
    EXPECT_EQ(h.client->request(1).args, R"({"month":"2025-03","paginationOpts":{"numItems":300,"cursor":null}})");
}

TEST_F(LiveQueryTest, ANullResultOfAnOptionalTypeIsAnAbsentValue)
{
    h.facade->setConnectionState(BackendConnectionState::connected());
    Recorder<std::optional<TransactionSummary>> recorder;
    auto token = recorder.subscribe(h.facade->liveQuery<std::optional<TransactionSummary>>("reconciliation:getReconciliation"));
    // For an optional type null is an ordinary value, so the query stays open and the summary
    // after it arrives as well.
    h.client->last().send("null");
    h.client->last().send(summaryJson);
    h.deliver();
    EXPECT_EQ(recorder.values, (std::vector<std::optional<TransactionSummary>>{std::nullopt, summary(100)}));
    EXPECT_TRUE(recorder.open());
}

TEST_F(LiveQueryTest, AResultThatDoesNotDecodeEndsTheQueryWithAnInternalError)
{
    h.facade->setConnectionState(BackendConnectionState::connected());
    Recorder<TransactionSummary> recorder;
    auto token = recorder.subscribe(summaryQuery());
    // Text where a number belongs. The error message has to name the field, so that the bad result
    // can be traced.
    h.client->last().send(R"({"totalIncome":"lots"})");
    // Valid by itself, but it comes after the result that ended the query and must not be
    // delivered.
    h.client->last().send(summaryJson);
    h.deliver();

    EXPECT_TRUE(recorder.values.empty());
    ASSERT_TRUE(recorder.failure());
    EXPECT_EQ(recorder.failure()->kind, ClientError::Kind::Internal);
    EXPECT_NE(recorder.failure()->message.find("totalIncome"), std::string::npos);
    EXPECT_EQ(h.client->liveCount(), 0u) << "the backend subscription ends with it";
    EXPECT_FALSE(h.facade->isAccountBlocked());

    // For a query that is still open this sequence would subscribe a second time, as the gate test
    // shows.
    h.facade->setConnectionState(BackendConnectionState::signedOut());
    h.facade->setConnectionState(BackendConnectionState::connected());
    EXPECT_EQ(h.client->count(), 1u) << "an ended query does not come back on the next sign-in";
}

TEST_F(LiveQueryTest, ABlockedAccountIsMarkedBeforeTheSubscriberSeesTheFailure)
{
    h.facade->setConnectionState(BackendConnectionState::connected());
    QSignalSpy blockedChanged(h.facade.get(), &FenlarkBackend::isAccountBlockedChanged);
    std::vector<bool> blockedWhenFailed;
    // Reads the flag at the moment the failure arrives. The first entry proves the order, as the
    // flag is already set when the second query fails.
    const auto record = [&](rx::Completion<ClientError>) { blockedWhenFailed.push_back(h.facade->isAccountBlocked()); };
    auto first = summaryQuery().subscribe([](TransactionSummary) {}, record);
    auto second = summaryQuery().subscribe([](TransactionSummary) {}, record);

    // A blocked account is recognized in two forms: as a code in the error data here, and by the
    // wording of a server error further down.
    h.client->request(0).fail(ClientError::functionError("Uncaught Error: blocked", R"({"code":"ACCOUNT_BLOCKED"})"));
    h.deliver();
    h.client->request(1).fail(ClientError::serverError("This account has been blocked"));
    h.deliver();

    EXPECT_EQ(blockedWhenFailed, (std::vector{true, true}));
    // The second failure finds the flag set and raises no further signal.
    EXPECT_EQ(blockedChanged.count(), 1);
}

TEST_F(LiveQueryTest, OtherFailuresPassUnchangedAndLeaveTheFlag)
{
    h.facade->setConnectionState(BackendConnectionState::connected());
    Recorder<TransactionSummary> recorder;
    auto token = recorder.subscribe(summaryQuery());
    // The code in lower case inside a server error does not count as a blocked account, so the
    // error passes through like any other.
    const ClientError error = ClientError::serverError("Uncaught Error: account_blocked");
    h.client->last().send(summaryJson);
    h.client->last().fail(error);
    h.deliver();
    EXPECT_EQ(recorder.values, std::vector{summary(100)});
    ASSERT_TRUE(recorder.failure());
    EXPECT_EQ(*recorder.failure(), error);
    EXPECT_FALSE(h.facade->isAccountBlocked());
}

TEST_F(LiveQueryTest, TheFailureStillArrivesWhenTheFacadeIsGone)
{
    h.facade->setConnectionState(BackendConnectionState::connected());
    Recorder<TransactionSummary> recorder;
    auto token = recorder.subscribe(summaryQuery());
    // The query outlives the facade. Marking the account has nothing left to mark, yet the failure
    // must still reach the subscriber.
    h.facade.reset();
    h.client->last().fail(ClientError::serverError("ACCOUNT_BLOCKED"));
    h.deliver();
    ASSERT_TRUE(recorder.failure());
}

TEST_F(LiveQueryTest, EachSubscriberHasItsOwnBackendSubscriptionAndCancelsOnlyThat)
{
    const auto query = summaryQuery();
    // The harness has not been connected yet, so this subscriber waits at the gate and no request
    // exists to cancel.
    auto parked = query.subscribe([](TransactionSummary) {});
    parked.cancel();
    EXPECT_EQ(h.client->count(), 0u) << "cancelling while parked cancels nothing at the backend";

    h.facade->setConnectionState(BackendConnectionState::connected());
    auto first = query.subscribe([](TransactionSummary) {});
    auto second = query.subscribe([](TransactionSummary) {});
    EXPECT_EQ(h.client->liveCount(), 2u);
    first.cancel();
    // The request is returned as a copy, but the copy shares its cancelled flag with the recorded
    // one and shows the current state.
    EXPECT_TRUE(*h.client->request(0).cancelled);
    EXPECT_FALSE(*h.client->request(1).cancelled);
}

TEST_F(LiveQueryTest, ConnectionStatesAreRepublishedOnlyWhenTheyChange)
{
    QSignalSpy changed(h.facade.get(), &FenlarkBackend::connectionStateChanged);
    std::vector<bool> gate;
    // The gate is a yes or no drawn from the state: connecting and failed do not close it once it
    // was open.
    auto token = h.facade->signedInPublisher().subscribe([&](bool signedIn) { gate.push_back(signedIn); });
    for (const auto &state : {BackendConnectionState::idle(), BackendConnectionState::signedOut(), BackendConnectionState::connecting(),
                              BackendConnectionState::connected(), BackendConnectionState::connected(),
                              BackendConnectionState::failed("a"), BackendConnectionState::failed("b"),
                              BackendConnectionState::connected(), BackendConnectionState::idle()})
        h.facade->setConnectionState(state);
    // False at the start, true at the first connected, and false again at the final idle; the
    // failures in between change nothing.
    EXPECT_EQ(gate, (std::vector{false, true, false}));
    // Nine states are set but two repeat the one before: the first idle, which is the starting
    // state, and the second connected. The two failures count separately because their messages
    // differ.
    EXPECT_EQ(changed.count(), 7);
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::idle());
}

} // namespace
} // namespace fenlark::backend::testing
