// The monthly investing store over the facade on a fake client: months switch without blanking,
// the months seen are kept, late values of a month left behind are dropped, and failures retry.
#include "../../backend/facade/FacadeHarness.h"
#include "InvestmentFixtures.h"

#include "features/investments/store/MonthlyInvestingStore.h"
#include "support/FakeHouseholdAccess.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::investments {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;
using namespace testing;

struct MonthHarness
{
    MonthHarness() { h.facade->setConnectionState(records::BackendConnectionState::connected()); }

    backend::BackendCalls *facade() { return backend::callsOf(h.facade.get()); }
    void pump()
    {
        for (int i = 0; i < 4; ++i) {
            h.settle();
            h.drain();
        }
    }
    // An empty optional asks for no month by name, which is a different feed from naming the
    // current month.
    void load(std::optional<std::string> month)
    {
        store.load(facade(), std::move(month));
        pump();
    }
    // Finds the open request by its month; the empty string stands for the feed opened without
    // one.
    std::optional<backend::testing::FakeBackendClient::Request> feed(const std::string &month)
    {
        return h.live(MonthlyInvestingStore::kMonth, month);
    }
    void send(const std::string &month, const std::string &json)
    {
        auto request = feed(month);
        ASSERT_TRUE(request) << month;
        request->send(json);
        pump();
    }
    // Gives a month's key or "none", so that a test can compare what is shown without first
    // checking that a summary exists.
    std::string shown() const { return store.summary() ? store.summary()->month.str() : "none"; }

    FacadeHarness h;
    fenlark::testing::FakeTimers timers;
    // Holds a pointer to the timers, so it has to stay below them: built later, destroyed earlier.
    MonthlyInvestingStore store{{&timers}};
};

TEST(MonthlyInvestingStore, MonthsSwitchWithoutBlankingAndSeenMonthsShowAtOnce)
{
    MonthHarness d;
    d.load("2025-03");
    EXPECT_EQ(d.shown(), "none");
    EXPECT_FALSE(d.store.isSwitching()) << "a first load has nothing to keep showing";
    EXPECT_EQ(d.feed("2025-03")->args, R"({"month":"2025-03"})");
    d.send("2025-03", monthJson("2025-03"));

    d.load("2025-02");
    // February has been asked for but not answered, so March stays up and the switching flag tells
    // the page that it is out of step.
    EXPECT_EQ(d.shown(), "2025-03");
    EXPECT_TRUE(d.store.isSwitching());
    d.send("2025-02", monthJson("2025-02"));
    EXPECT_EQ(d.shown(), "2025-02");
    EXPECT_FALSE(d.store.isSwitching());

    d.load("2025-03");
    EXPECT_EQ(d.shown(), "2025-03") << "from the months seen";
    EXPECT_FALSE(d.store.isSwitching());
    // Showing a kept month does not replace its feed: March was opened again, and the live value
    // takes the place of the kept one, moving contributions to 250.
    d.send("2025-03", monthJson("2025-03", 250));
    EXPECT_EQ(d.store.summary()->contributions, 250);
}

TEST(MonthlyInvestingStore, TheMonthFollowedChangesNothingAndALateMonthIsDropped)
{
    MonthHarness d;
    d.load(std::nullopt);
    EXPECT_EQ(d.feed("")->args, "") << "no month: the backend's current one";
    d.send("", monthJson("2025-03"));
    // Loading the month already followed must leave this count as it is; a second request would
    // mean the feed was reopened for nothing.
    const auto requests = d.h.client->count();
    d.load(std::nullopt);
    EXPECT_EQ(d.h.client->count(), requests);

    d.load("2025-01");
    // January's request is held from before the switch to December, so that it can still answer
    // once the store has moved on.
    auto january = d.feed("2025-01");
    d.load("2024-12");
    january->send(monthJson("2025-01"));
    d.pump();
    EXPECT_EQ(d.shown(), "2025-03") << "January was left behind";
    EXPECT_TRUE(d.store.isSwitching());
    // A reply naming another month is kept under its own month and still shown.
    d.send("2024-12", monthJson("2024-11"));
    EXPECT_EQ(d.shown(), "2024-11");
    // A month seen before shows at once without switching. Switching here therefore proves that
    // the dropped value did not get into the kept months either.
    d.load("2025-01");
    EXPECT_TRUE(d.store.isSwitching()) << "January's late value was never kept";
}

TEST(MonthlyInvestingStore, FailuresRetryOnAGrowingScheduleUntilAValueOrALoad)
{
    MonthHarness d;
    d.load("2025-03");
    std::vector<long long> waits;
    // Each round fails the live feed, notes the one pending wait and fires it, and the pump then
    // reopens the feed for the next round.
    for (int i = 0; i < 3; ++i) {
        d.feed("2025-03")->fail(ClientError::serverError("offline"));
        d.pump();
        ASSERT_EQ(d.timers.pending().size(), 1u);
        waits.push_back(d.timers.pendingSeconds().front());
        d.timers.fireNext();
        d.pump();
    }
    EXPECT_EQ(waits, (std::vector<long long>{2, 4, 8}));
    // A fourth failure leaves a retry waiting on purpose, so the load below has both a timer to
    // drop and a count to reset.
    d.feed("2025-03")->fail(ClientError::serverError("offline"));
    d.pump();
    const auto requests = d.h.client->count();
    d.load("2025-03");
    // The same month loaded again sends nothing while its feed works, but after a failure it is
    // the way to ask without waiting for the timer.
    EXPECT_EQ(d.h.client->count(), requests + 1) << "a load while failed reopens at once";
    EXPECT_EQ(d.store.retryAttempts(), 0);
    EXPECT_TRUE(d.timers.pending().empty());
    d.send("2025-03", monthJson("2025-03"));
    // The feed that has just delivered now fails. The value ended the earlier run of failures, so
    // the wait starts again at 2 seconds.
    d.feed("2025-03")->fail(ClientError::serverError("offline"));
    d.pump();
    EXPECT_EQ(d.timers.pendingSeconds(), std::vector<long long>{2});
}

TEST(MonthlyInvestingStore, MarkingSeenSendsTheKeyAndLeavesTheMonthAlone)
{
    MonthlyInvestingStore unbound;
    // The outer optional tells whether the callback ran, the inner one holds the error and is
    // empty on success. So a set outer with an empty inner means the mark went through.
    std::optional<std::optional<InvestmentCallError>> outcome;
    // Without a load there is no facade to call, and the failure arrives before markEventSeen
    // returns.
    unbound.markEventSeen("k", [&](const auto &failure) { outcome = failure; });
    ASSERT_TRUE(outcome && *outcome);

    MonthHarness d;
    d.load("2025-03");
    const std::string events = R"({"key":"2025-03:fee:1","kind":"new_fee","title":"t","detail":"d","amount":5,"date":"2025-03-02","seen":false})";
    d.send("2025-03", monthJson("2025-03", 100, events));
    outcome.reset();
    d.store.markEventSeen("2025-03:fee:1", [&](const auto &failure) { outcome = failure; });
    auto call = d.h.call("investing:markInvestingEventSeen");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args, R"({"key":"2025-03:fee:1"})");
    // The backend's JSON null is a successful answer here, not a missing one.
    call->answer("null");
    d.pump();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
    EXPECT_FALSE(d.store.summary()->events[0].seen) << "seen arrives with the backend's next value";
}

// A viewer's mark fails as the backend's refusal, and nothing is sent.
TEST(MonthlyInvestingStore, AViewersMarkSendsNothing)
{
    fenlark::testing::FakeHouseholdAccess access(true);
    MonthHarness d;
    // Loaded like any other store, so the mark fails because of the gate and not for want of a
    // facade.
    MonthlyInvestingStore viewer({&d.timers, household::HouseholdWrites(&access)});
    viewer.load(d.facade(), "2025-03");
    d.pump();
    std::optional<std::optional<InvestmentCallError>> outcome;
    viewer.markEventSeen("2025-03:fee:1", [&](const auto &failure) { outcome = failure; });
    d.pump();
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(d.h.calls("investing:markInvestingEventSeen"), 0u);
}

} // namespace
} // namespace fenlark::investments
