// The investment questions store over the facade on a fake client: the snapshot first, the retry
// schedule on fake timers, the answer's call, and its registration as a page store.
#include "../../backend/facade/FacadeHarness.h"

#include "features/investments/InvestmentsFeature.h"
#include "features/investments/store/InvestmentQuestionsStore.h"
#include "shell/FeatureRegistry.h"
#include "support/FakeHouseholdAccess.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::investments {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;

// The tests drive the store through this feed's name: they look up its live request on the fake
// client, send it a list or let it fail, and then read the store's questions, the pending timers
// or the number of requests. Time passes only when a test fires a timer, so the retry waits are
// read as numbers instead of being waited for.
const char *kFeed = "accounts:getInvestmentQuestions";
// Decodes to the same question the snapshot tests write to the cache, with no last digits. The
// comparison of live list and snapshot depends on the two staying equal.
const std::string kOne = R"([{"accountId":"acc_cm","name":"Cash Management","institution":"Harbor Bank"}])";

struct Harness
{
    Harness() { h.facade->setConnectionState(records::BackendConnectionState::connected()); }

    backend::BackendCalls *facade() { return backend::callsOf(h.facade.get()); }
    void pump()
    {
        for (int i = 0; i < 4; ++i) {
            h.settle();
            h.drain();
        }
    }
    // A failed assertion in here ends only this helper, not the test that called it, so later
    // checks may fail as a result.
    void send(const std::string &json)
    {
        auto request = h.live(kFeed);
        ASSERT_TRUE(request);
        request->send(json);
        pump();
    }
    void failFeed()
    {
        auto request = h.live(kFeed);
        ASSERT_TRUE(request);
        request->fail(ClientError::serverError("offline"));
        pump();
    }

    FacadeHarness h;
    // Declared before the store, which keeps the address, so that the timers outlive it.
    fenlark::testing::FakeTimers timers;
    InvestmentQuestionsStore store{{&timers}};
};

TEST(InvestmentQuestionsStore, ShowsTheSnapshotFirstAndAnEqualLiveListChangesNothing)
{
    Harness d;
    const std::vector<InvestmentAccountQuestion> held{{"acc_cm", "Cash Management", "Harbor Bank", std::nullopt}};
    d.h.cache().write(held, InvestmentQuestionsStore::snapshotKey);
    // Lets the write finish before the store starts and looks for a snapshot.
    d.h.settle();

    // Attached before the start so that the snapshot's own change is counted. That is the one
    // signal expected after the equal live list; the empty list then makes it two.
    QSignalSpy changed(&d.store, &InvestmentQuestionsStore::questionsChanged);
    d.store.start(d.facade());
    d.pump();
    EXPECT_EQ(d.store.questions(), held);
    d.send(kOne);
    EXPECT_EQ(changed.count(), 1) << "the live list equals the snapshot";
    d.send("[]");
    EXPECT_TRUE(d.store.questions().empty());
    EXPECT_EQ(changed.count(), 2);
}

TEST(InvestmentQuestionsStore, FailuresReopenOnAGrowingScheduleAndAListResetsIt)
{
    Harness d;
    d.store.start(d.facade());
    d.pump();
    // No list yet, so no snapshot either: a held one would come first on each reopen.
    std::vector<long long> waits;
    for (int i = 0; i < 3; ++i) {
        d.failFeed();
        // Exactly one retry may be waiting, and the next line reads it without a check of its own.
        ASSERT_EQ(d.timers.pending().size(), 1u);
        waits.push_back(d.timers.pendingSeconds().front());
        d.timers.fireNext();
        d.pump();
    }
    EXPECT_EQ(waits, (std::vector<long long>{2, 4, 8}));
    // A live list ends the run of failures: the next wait is 2 seconds again instead of 16.
    d.send(kOne);
    d.failFeed();
    EXPECT_EQ(d.timers.pendingSeconds(), std::vector<long long>{2});
    EXPECT_EQ(d.store.count(), 1) << "a failure keeps the last list";
}

// If the remembered list counted as a success, each reopen would reset the schedule and the waits
// would stay at 2, 2, 2 for as long as the feed fails.
TEST(InvestmentQuestionsStore, ARememberedListDoesNotStartTheCountOver)
{
    // Every reopened feed delivers the held list first; the live feed behind it is still failing.
    Harness d;
    d.h.cache().write(std::vector<InvestmentAccountQuestion>{{"acc_cm", "Cash Management", "Harbor Bank", std::nullopt}},
                      InvestmentQuestionsStore::snapshotKey);
    d.h.settle();
    d.store.start(d.facade());
    d.pump();
    std::vector<long long> waits;
    for (int i = 0; i < 3; ++i) {
        d.failFeed();
        ASSERT_EQ(d.timers.pending().size(), 1u);
        waits.push_back(d.timers.pendingSeconds().front());
        d.timers.fireNext();
        d.pump();
    }
    EXPECT_EQ(waits, (std::vector<long long>{2, 4, 8}));
    EXPECT_EQ(d.store.count(), 1) << "the remembered list still shows";
}

TEST(InvestmentQuestionsStore, StartingAfterAFailureReopensAtOnceAndRetiresTheRetry)
{
    Harness d;
    d.store.start(d.facade());
    d.pump();
    d.failFeed();
    // Taken while the retry is still waiting. The new start adds one request at once, and the
    // count must then stay there through another start and the firing of the old timer.
    const auto before = d.h.client->count();
    d.store.start(d.facade());
    d.pump();
    EXPECT_EQ(d.h.client->count(), before + 1);
    d.store.start(d.facade());
    d.pump();
    EXPECT_EQ(d.h.client->count(), before + 1) << "a running feed is only rebound";
    d.timers.fireAll();
    d.pump();
    EXPECT_EQ(d.h.client->count(), before + 1) << "the older feed's retry does nothing";
}

TEST(InvestmentQuestionsStore, AnswersGoToTheBackendAndLeaveTheListAlone)
{
    InvestmentQuestionsStore unbound;
    // The outer optional tells whether the callback ran, the inner one whether it brought an
    // error. A plain optional couldn't tell a success from an answer still outstanding.
    std::optional<std::optional<InvestmentAnswerError>> outcome;
    // The store has no backend yet, so the callback runs before answer returns and nothing needs
    // pumping.
    unbound.answer("acc_cm", true, [&](const auto &failure) { outcome = failure; });
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ((*outcome)->text("fallback"), InvestmentAnswerError::kNotConfiguredText);

    Harness d;
    d.store.start(d.facade());
    d.pump();
    d.send(kOne);
    outcome.reset();
    d.store.answer("acc_cm", false, [&](const auto &failure) { outcome = failure; });
    const auto call = d.h.call("accounts:answerInvestmentQuestion");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args, R"({"accountId":"acc_cm","isInvestment":false})");
    call->fail(ClientError::functionError("refused", R"("This account was removed.")"));
    d.pump();
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ((*outcome)->text("fallback"), "This account was removed.");
    // The question stays in the list after the failed answer, so it can be answered again.
    EXPECT_EQ(d.store.count(), 1);
}

// The answer is a household write: a viewer's fails at once with the household's refusal, unsent.
TEST(InvestmentQuestionsStore, AViewersAnswerIsRefusedUnsent)
{
    // Built by hand because the shared harness gives its store no household access. The access
    // object comes before the store, which is handed a pointer to it.
    FacadeHarness h;
    h.facade->setConnectionState(records::BackendConnectionState::connected());
    fenlark::testing::FakeHouseholdAccess access(true);
    InvestmentQuestionsStore store{{nullptr, household::HouseholdWrites(&access)}};
    store.start(backend::callsOf(h.facade.get()));
    std::optional<std::optional<InvestmentAnswerError>> outcome;
    store.answer("acc_cm", true, [&](const auto &failure) { outcome = failure; });
    h.drain();
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ((*outcome)->backendError, household::HouseholdAccess::refusal());
    // The error alone could also have come from the backend; the count of zero shows that the call
    // was stopped before it was sent.
    EXPECT_EQ(h.calls("accounts:answerInvestmentQuestion"), 0u);
}

TEST(InvestmentQuestionsStore, RegistersItsPageStore)
{
    shell::FeatureRegistry features;
    registerInvestments(features);
    // The page store is looked up by name, so a changed spelling on either side makes the id
    // invalid.
    EXPECT_TRUE(features.catalog().idNamed(u"investmentQuestions").isValid());
}

} // namespace
} // namespace fenlark::investments
