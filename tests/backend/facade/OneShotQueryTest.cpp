/*
 * Runs queries, mutations and actions through the facade against a fake client whose requests the
 * test answers by hand. A one-shot query is a subscription that ends itself: the first result
 * becomes a value plus a finished completion, while an error or an early end becomes a failure.
 * Answers meant for the main thread are queued, so a test sends, fails or finishes the recorded
 * request, calls deliver(), and then reads the Recorder. The background form answers on another
 * thread, so its test waits for flags instead.
 */
#include "FacadeHarness.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QThread>

namespace fenlark::backend::testing {
namespace {

using records::TransactionSummary;
using snapshots::testing::summary;
using Summaries = std::vector<TransactionSummary>;

// Builds the JSON text of an answer with the records codec, so the tests can state their
// expectations as records rather than strings.
std::string oneShotJson(const TransactionSummary &value)
{
    return records::encode(value).value();
}

// The thread that owns the application object counts as the main one, so an application must exist
// before this is called.
bool onMainThread()
{
    return QThread::currentThread() == qApp->thread();
}

// GoogleTest builds a new fixture for each test, so requests and connection state do not carry
// over from one test to the next.
class OneShotQueryTest : public ::testing::Test
{
protected:
    FacadeHarness h;
};

TEST_F(OneShotQueryTest, TheFirstResultArrivesOnTheMainThreadAndEndsTheSubscription)
{
    Recorder<TransactionSummary, OneShotFailure> recorder;
    auto token = recorder.subscribe(h.facade->oneShotQuery<TransactionSummary>("transactions:getTransactionSummary",
                                                                               BackendArgs().set("month", "2025-03")));
    ASSERT_EQ(h.client->count(), 1u) << "no sign-in gate: asked while idle";
    EXPECT_EQ(h.client->last().args, R"({"month":"2025-03"})");

    // Both results are sent before the main thread handles either one, so the second is already on
    // its way when the first ends the query. Joining the worker makes the empty recorder below
    // meaningful: the sends have happened, and only delivery is outstanding.
    std::thread worker([&] {
        h.client->last().send(oneShotJson(summary(1)));
        h.client->last().send(oneShotJson(summary(2)));
    });
    worker.join();
    EXPECT_TRUE(recorder.values.empty());
    h.deliver();

    EXPECT_EQ(recorder.values, Summaries{summary(1)});
    ASSERT_EQ(recorder.completions.size(), 1u);
    EXPECT_TRUE(recorder.completions.front().isFinished());
    // Ending after one value must also cancel the client's subscription, or the request would stay
    // live with nobody reading it.
    EXPECT_TRUE(*h.client->last().cancelled);
}

TEST_F(OneShotQueryTest, Outcomes)
{
    // The second argument is JSON text, which is why the code keeps its own quotes inside the raw
    // string.
    const ClientError blocked = ClientError::functionError("Uncaught Error: x", R"("ACCOUNT_BLOCKED")");
    const struct
    {
        const char *name;
        std::function<void(const FakeBackendClient::Request &)> answer;
        // The outer optional tells whether the case expects a value, the inner one is that value.
        // A null answer sets the outer and leaves the inner empty, so one empty value must be
        // recorded; the failure cases leave the outer empty, so no value may be recorded.
        std::optional<std::optional<TransactionSummary>> value;
        std::optional<OneShotFailure> failure;
    } cases[] = {
        {"a null result is no value", [](const auto &r) { r.send("null"); }, std::optional<TransactionSummary>(), std::nullopt},
        {"a value", [](const auto &r) { r.send(oneShotJson(summary(4))); }, std::optional(summary(4)), std::nullopt},
        {"a failure before any value", [&](const auto &r) { r.fail(blocked); }, std::nullopt, OneShotFailure(blocked)},
        {"a result that does not decode",
         [](const auto &r) { r.send("[]"); },
         std::nullopt,
         OneShotFailure(ClientError::internalError("at the root: expected object, found list"))},
        {"finished without a value", [](const auto &r) { r.finish(); }, std::nullopt,
         OneShotFailure(OneShotQueryError{"transactions:getTransaction"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh harness for each case keeps last() and the blocked flag free of what earlier
        // cases did.
        FacadeHarness harness;
        harness.facade->setConnectionState(BackendConnectionState::connected());
        Recorder<std::optional<TransactionSummary>, OneShotFailure> recorder;
        auto token = recorder.subscribe(harness.facade->oneShotQuery<std::optional<TransactionSummary>>(
            "transactions:getTransaction", BackendArgs().set("transactionId", "t1")));
        c.answer(harness.client->last());
        harness.deliver();

        ASSERT_EQ(recorder.completions.size(), 1u);
        if (c.value) {
            EXPECT_EQ(recorder.values, std::vector{*c.value});
            EXPECT_TRUE(recorder.completions.front().isFinished());
        } else {
            EXPECT_TRUE(recorder.values.empty());
            ASSERT_TRUE(recorder.failure());
            // For an internal error only the kind is compared, so the wording of a decode message
            // does not decide the result. Other failures are compared whole, including the query
            // name held by the one for a missing value.
            if (std::holds_alternative<ClientError>(*c.failure) && std::get<ClientError>(*c.failure).kind == ClientError::Kind::Internal)
                EXPECT_EQ(std::get<ClientError>(*recorder.failure()).kind, ClientError::Kind::Internal);
            else
                EXPECT_EQ(*recorder.failure(), *c.failure);
        }
        // The blocked-account error reaches the caller as an ordinary failure; a one-shot query
        // does not mark the account as blocked.
        EXPECT_FALSE(harness.facade->isAccountBlocked()) << "no blocked-account test here";
    }
}

TEST_F(OneShotQueryTest, NoValueReadsAsItsOwnMessage)
{
    Recorder<Summaries, OneShotFailure> recorder;
    auto token = recorder.subscribe(h.facade->oneShotQuery<Summaries>("budgetRollovers:getMonthlySummary"));
    EXPECT_EQ(h.client->last().args, "{}") << "an empty map is passed as a map";
    // Finishing with no result sent is what produces the failure. It has a text of its own that
    // names the query, so the fallback passed below is not used.
    h.client->last().finish();
    h.deliver();
    ASSERT_TRUE(recorder.failure());
    EXPECT_EQ(userFacingErrorMessage(*recorder.failure(), "Try again."),
              "The query budgetRollovers:getMonthlySummary completed without returning a value.");
}

TEST_F(OneShotQueryTest, AnEmptyListIsAValue)
{
    Recorder<Summaries, OneShotFailure> recorder;
    auto token = recorder.subscribe(h.facade->oneShotQuery<Summaries>("budgetRollovers:getMonthlySummary"));
    h.client->last().send("[]");
    h.deliver();
    // One recorded value that is itself an empty list, which differs from no recorded value at
    // all.
    EXPECT_EQ(recorder.values, std::vector<Summaries>{Summaries{}});
}

TEST_F(OneShotQueryTest, CancellingWhileWaitingEndsTheSubscriptionAndDeliversNothing)
{
    Recorder<TransactionSummary, OneShotFailure> recorder;
    auto token = recorder.subscribe(h.facade->oneShotQuery<TransactionSummary>("debts:getDebtSummary"));
    // Cancelling comes before the answer, so the result sent next finds no subscriber even after
    // deliver().
    token.cancel();
    h.client->last().send(oneShotJson(summary(1)));
    h.deliver();
    EXPECT_TRUE(*h.client->last().cancelled);
    EXPECT_TRUE(recorder.values.empty());
    // Cancelling is not an end the subscriber hears about: no completion was recorded, neither
    // finished nor failed.
    EXPECT_TRUE(recorder.open());
}

TEST_F(OneShotQueryTest, TheBackgroundFormSubscribesAndAnswersOffTheMainThread)
{
    std::atomic<bool> done = false;
    // Starts as true so that a value callback that never runs cannot pass the check at the end.
    std::atomic<bool> answeredOnMain = true;
    std::optional<TransactionSummary> value;
    auto token = h.facade->backgroundOneShotQuery<TransactionSummary>("review:previewRule")
                     .subscribe(
                         [&](TransactionSummary v) {
                             answeredOnMain = onMainThread();
                             // A plain optional is enough here: it is written before done is set,
                             // and the test reads it only after seeing done as true.
                             value = v;
                         },
                         [&](rx::Completion<OneShotFailure>) { done = true; });
    // The request is made on another thread, so it may not exist yet when subscribe() returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.client->count() == 1; }));
    EXPECT_NE(h.client->last().thread, std::this_thread::get_id());

    std::thread clientThread([&] { h.client->last().send(oneShotJson(summary(3))); });
    clientThread.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.load(); }));
    EXPECT_FALSE(answeredOnMain);
    EXPECT_EQ(value, summary(3));
}

TEST_F(OneShotQueryTest, WriteCallsPassTheirResultOrFailureToTheMainThread)
{
    // Without a type argument the result is passed on as raw JSON text, so the quotes around tag_1
    // stay; the typed action below decodes its result into a record.
    Recorder<std::string> raw;
    auto rawToken = raw.subscribe(h.facade->mutation("tags:createTag", BackendArgs().set("name", "Trips")));
    Recorder<TransactionSummary> decoded;
    auto decodedToken = decoded.subscribe(h.facade->action<TransactionSummary>("plaid:requestSync"));
    Recorder<std::string> failed;
    auto failedToken = failed.subscribe(h.facade->action("plaid:createLinkToken"));

    const auto requests = h.client->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].kind, "mutation");
    EXPECT_EQ(requests[0].args, R"({"name":"Trips"})");
    EXPECT_EQ(requests[1].kind, "action");
    EXPECT_EQ(requests[1].args, "") << "an empty map goes as no arguments";
    requests[0].answer(R"("tag_1")");
    requests[1].answer(oneShotJson(summary(2)));
    // The shown text drops both the leading error marker and the code, leaving only the sentence
    // after them.
    requests[2].fail(ClientError::serverError("Uncaught Error: DUPLICATE_INSTITUTION: This bank is already linked."));
    EXPECT_TRUE(raw.values.empty());
    h.deliver();

    EXPECT_EQ(raw.values, std::vector<std::string>{R"("tag_1")"});
    EXPECT_EQ(decoded.values, Summaries{summary(2)});
    ASSERT_TRUE(failed.failure());
    EXPECT_EQ(userFacingErrorMessage(*failed.failure(), "Please try again."), "This bank is already linked.");
}

} // namespace
} // namespace fenlark::backend::testing
