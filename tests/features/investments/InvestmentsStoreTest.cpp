// The investments store over the facade on a fake client: remembered then live values, the
// retry schedule on fake timers, stop, and the bank calls' order and arguments.
#include "../../backend/facade/FacadeHarness.h"
#include "InvestmentFixtures.h"

#include "features/investments/InvestmentsFeature.h"
#include "features/investments/store/InvestmentsStore.h"
#include "shell/FeatureRegistry.h"

#include "support/FakeHouseholdAccess.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::investments {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;
using namespace testing;

// The remembered overview and the live one both come from this text, so they decode to equal
// values; the test that expects no second change signal depends on that.
const std::string kReady = overviewJson(accountJson("a1", "ready"));

struct StoreHarness
{
    // The members are already built when this body runs, so the facade is connected before any
    // test can start the store.
    StoreHarness() { h.facade->setConnectionState(records::BackendConnectionState::connected()); }

    backend::BackendCalls *facade() { return backend::callsOf(h.facade.get()); }
    // Runs a fixed four rounds of settle and drain rather than waiting for idle. A change that
    // adds more hops between a reply and its effect may need more rounds here, or tests will look
    // at a half-delivered state.
    void pump()
    {
        for (int i = 0; i < 4; ++i) {
            h.settle();
            h.drain();
        }
    }
    void send(const char *feed, const std::string &json)
    {
        // An ASSERT inside a void helper leaves only the helper, so the calling test goes on after
        // this failure; the feed name in the message tells which step went wrong.
        auto request = h.live(feed);
        ASSERT_TRUE(request) << feed;
        request->send(json);
        pump();
    }
    void fail(const char *feed)
    {
        auto request = h.live(feed);
        ASSERT_TRUE(request) << feed;
        request->fail(ClientError::serverError("offline"));
        pump();
    }
    // Fails the feed `times` times in a row, each retry let through; the waits asked for.
    std::vector<long long> failInARow(const char *feed, int times)
    {
        std::vector<long long> waits;
        for (int i = 0; i < times; ++i) {
            fail(feed);
            // One failure must leave exactly one timer. With none or several the loop gives up,
            // and the caller's comparison fails on a list that is too short instead of firing the
            // wrong timer.
            if (timers.pending().size() != 1u)
                return waits;
            // The wait is read before firing, since a fired timer is no longer pending.
            waits.push_back(timers.pendingSeconds().front());
            timers.fireNext();
            // Lets the retry open its new request, which the next round's fail has to find live.
            pump();
        }
        return waits;
    }
    void rememberOverview()
    {
        // Written under the store's own key before start, so that the value is already there when
        // the overview feed opens.
        h.cache().write(records::decode<InvestmentsOverview>(kReady).value(), InvestmentsStore::kOverviewKey);
        h.settle();
    }

    FacadeHarness h;
    fenlark::testing::FakeTimers timers;
    // Declared last because it holds a pointer to the timers: it is built after them and destroyed
    // before them.
    InvestmentsStore store{{&timers, {}}};
};

TEST(InvestmentsStore, FailuresRetryOnAGrowingScheduleAndALiveValueStartsItOver)
{
    StoreHarness d;
    d.store.start(d.facade(), true);
    d.pump();
    // The wait doubles with each failure in a row: 2, 4, then 8 seconds.
    EXPECT_EQ(d.failInARow(InvestmentsStore::kOverview, 3), (std::vector<long long>{2, 4, 8}));
    EXPECT_EQ(d.store.loadError(), InvestmentsStore::unavailableText());
    d.send(InvestmentsStore::kOverview, kReady);
    EXPECT_FALSE(d.store.loadError()) << "a live value clears the error";
    // Three failures came before the live value, so a schedule that had not started over would ask
    // for 16 seconds here.
    EXPECT_EQ(d.failInARow(InvestmentsStore::kOverview, 1), std::vector<long long>{2});
    ASSERT_TRUE(d.store.overview()) << "a failure keeps the last overview";
}

TEST(InvestmentsStore, ARememberedOverviewShowsButDoesNotCountAsTheFeedWorking)
{
    StoreHarness d;
    d.rememberOverview();
    // The spy is attached before start, so the signal for the remembered overview is counted too.
    QSignalSpy changed(&d.store, &InvestmentsStore::overviewChanged);
    d.store.start(d.facade(), true);
    d.pump();
    ASSERT_TRUE(d.store.overview());
    EXPECT_EQ(changed.count(), 1);
    // Each reopened feed delivers the remembered overview first; the live one keeps failing.
    EXPECT_EQ(d.failInARow(InvestmentsStore::kOverview, 3), (std::vector<long long>{2, 4, 8}));
    // If the remembered overview counted as a success, each reopening would clear this error and
    // the waits above would read 2, 2, 2.
    EXPECT_EQ(d.store.loadError(), InvestmentsStore::unavailableText()) << "the error stays up";
    d.send(InvestmentsStore::kOverview, kReady);
    EXPECT_FALSE(d.store.loadError());
    EXPECT_EQ(changed.count(), 1) << "an equal live overview changes nothing visible";
    EXPECT_EQ(d.store.overviewAttempts(), 0);
}

TEST(InvestmentsStore, HistoryFailuresRetryAloneAndLeaveTheErrorAsItWas)
{
    StoreHarness d;
    d.store.start(d.facade(), true);
    d.pump();
    d.send(InvestmentsStore::kHistory, kHistoryJson);
    ASSERT_TRUE(d.store.history());
    // History keeps its own count of attempts, and its failures touch neither the load error nor
    // the last history received.
    EXPECT_EQ(d.failInARow(InvestmentsStore::kHistory, 2), (std::vector<long long>{2, 4}));
    EXPECT_FALSE(d.store.loadError());
    EXPECT_EQ(d.store.history()->total.size(), 2u);
}

TEST(InvestmentsStore, WithoutHistoryOnlyTheOverviewOpensAndRetries)
{
    StoreHarness d;
    d.store.start(d.facade(), false);
    d.pump();
    EXPECT_TRUE(d.h.live(InvestmentsStore::kOverview));
    EXPECT_FALSE(d.h.live(InvestmentsStore::kHistory));
    // Leaves one retry waiting, so that the manual retry below has a timer to drop.
    d.fail(InvestmentsStore::kOverview);
    d.store.retry();
    d.pump();
    EXPECT_TRUE(d.timers.pending().empty()) << "reopening drops the pending retry";
    EXPECT_EQ(d.store.overviewAttempts(), 0);
    EXPECT_TRUE(d.h.live(InvestmentsStore::kOverview));
    EXPECT_FALSE(d.h.live(InvestmentsStore::kHistory));
}

TEST(InvestmentsStore, AfterStopNothingOfTheOldRunLands)
{
    StoreHarness d;
    d.store.start(d.facade(), true);
    d.pump();
    d.send(InvestmentsStore::kOverview, kReady);
    // The handle to the old run's request is kept so that it can still send and fail after stop,
    // as a late reply would.
    auto overview = d.h.live(InvestmentsStore::kOverview);
    d.fail(InvestmentsStore::kHistory);
    ASSERT_EQ(d.timers.pending().size(), 1u);
    d.store.stop();
    EXPECT_TRUE(d.timers.pending().empty());
    // Counted after stop, so a feed reopened by a late reply or a surviving timer shows up as a
    // difference.
    const auto requests = d.h.client->count();
    // The late overview names another account, a2, so letting it through would replace the a1
    // expected below.
    overview->send(overviewJson(accountJson("a2", "pending")));
    overview->fail(ClientError::serverError("late"));
    d.timers.fireAll();
    d.pump();
    EXPECT_EQ(d.store.overview()->accounts[0].accountId, "a1") << "the values stay";
    EXPECT_FALSE(d.store.loadError());
    EXPECT_EQ(d.h.client->count(), requests);
    d.store.start(d.facade(), true);
    d.pump();
    // Two requests, because start was given true: one for the overview and one for the history.
    EXPECT_EQ(d.h.client->count(), requests + 2) << "a later start opens both anew";
}

TEST(InvestmentsStore, ConsentCallsSendTheirArguments)
{
    StoreHarness d;
    d.store.start(d.facade(), false);
    // Two layers to read: the optional is empty until the callback has run, and the Expected
    // inside tells success from failure.
    std::optional<Expected<std::string, InvestmentCallError>> token;
    d.store.createInvestmentsLinkToken("item_1", [&](auto outcome) { token = std::move(outcome); });
    auto call = d.h.call("plaid:createLinkToken");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args, R"({"itemId":"item_1","consentInvestments":true,"platform":"web"})");
    call->answer(R"("link-token-1")");
    d.pump();
    ASSERT_TRUE(token && *token);
    EXPECT_EQ(token->value(), "link-token-1");

    std::optional<Expected<bool, InvestmentCallError>> synced;
    d.store.requestSyncAfterConsent("item_1", [&](auto outcome) { synced = std::move(outcome); });
    call = d.h.call("plaid:requestSync");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args, R"({"itemId":"item_1","afterInvestmentsConsent":true})");
    // The second argument is the JSON the backend sends with a refusal. Its text is what the user
    // reads, so the fallback passed to text() must not appear.
    call->fail(ClientError::functionError("refused", R"("Only the person who connected this bank can do that.")"));
    d.pump();
    ASSERT_TRUE(synced && !*synced);
    EXPECT_EQ(synced->error().text("fallback"), "Only the person who connected this bank can do that.");

    // This store was never started and has no facade. Its callback runs before the call returns,
    // which is why no pump stands between the call and the check.
    InvestmentsStore unbound;
    token.reset();
    unbound.createInvestmentsLinkToken("item_1", [&](auto outcome) { token = std::move(outcome); });
    ASSERT_TRUE(token && !*token);
    EXPECT_EQ(token->error().text("fallback"), "Bank connections aren't ready yet. Please try again in a moment.");
}

// The link token and the syncs go through the household's gate: a viewer's fail at once, unsent.
TEST(InvestmentsStore, AViewersBankCallsAreRefusedUnsent)
{
    StoreHarness d;
    fenlark::testing::FakeHouseholdAccess access(true);
    // A second store on the same facade and timers, this one with a household gate; the harness's
    // own store has none and is not started here. It is declared after the access object it points
    // to, so it is destroyed first.
    InvestmentsStore store{{&d.timers, {}, household::HouseholdWrites(&access)}};
    store.start(d.facade(), false);
    std::vector<bool> failed;
    // The lambda is generic because the link token gives a string outcome and the syncs give a
    // bool one; only failure or success is recorded.
    const auto record = [&](const auto &outcome) { failed.push_back(!outcome); };
    store.createInvestmentsLinkToken("item_1", record);
    store.requestSyncAfterConsent("item_1", record);
    // Two banks but a single callback, so the list below has three entries and not four.
    store.requestSync({"item_1", "item_2"}, record);
    d.pump();
    EXPECT_EQ(failed, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(d.h.calls("plaid:createLinkToken") + d.h.calls("plaid:requestSync"), 0u);
}

TEST(InvestmentsStore, PriceRefreshAsksEachBankInTurnAndStopsAtTheFirstFailure)
{
    StoreHarness d;
    d.store.start(d.facade(), false);
    std::optional<Expected<bool, InvestmentCallError>> outcome;
    auto ask = [&](std::vector<std::string> ids) {
        // Cleared before each request, so that a result left by the previous one cannot satisfy
        // the checks.
        outcome.reset();
        d.store.requestSync(std::move(ids), [&](auto result) { outcome = std::move(result); });
        d.pump();
    };
    ask({});
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_TRUE(outcome->value()) << "nothing to ask: refreshed";
    EXPECT_EQ(d.h.calls("plaid:requestSync"), 0u);

    ask({"item_1", "item_2"});
    // A bank that answers scheduled false has not failed: the chain moves on to item_2. The
    // callback comes once, after the last bank, so the outcome is still empty at this point.
    d.h.call("plaid:requestSync")->answer(R"({"scheduled":false,"retryAfterMs":60000})");
    d.pump();
    EXPECT_FALSE(outcome);
    auto second = d.h.call("plaid:requestSync");
    EXPECT_EQ(second->args, R"({"itemId":"item_2"})");
    second->answer(R"({"scheduled":true})");
    d.pump();
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_FALSE(outcome->value()) << "one bank is syncing";

    // The harness counts calls over the whole test, so the last part compares with the count taken
    // here.
    const auto before = d.h.calls("plaid:requestSync");
    ask({"item_1", "item_2"});
    d.h.call("plaid:requestSync")->fail(ClientError::serverError("down"));
    d.pump();
    ASSERT_TRUE(outcome && !*outcome);
    EXPECT_EQ(d.h.calls("plaid:requestSync"), before + 1) << "the second bank is never asked";
}

TEST(InvestmentsStore, RegistersItsPageStoreWithTheSidebarLine)
{
    // Needs neither shell nor facade: registration alone makes the page's name resolve in the
    // catalog.
    shell::FeatureRegistry features;
    registerInvestments(features);
    EXPECT_TRUE(features.catalog().idNamed(u"investments").isValid());
}

} // namespace
} // namespace fenlark::investments
