// The analytics store over the facade on a fake client, with fake timers and an injected clock:
// its warm-up load, the switch between months, the retries of a refused sign-in, its failure
// texts, the reload that recovers from them, and its place among the household's page stores.
#include "AnalyticsStoreFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/insights/InsightsFeature.h"
#include "features/insights/store/AnalyticsStatusRule.h"
#include "features/insights/store/AnalyticsStore.h"
#include "features/insights/store/InsightsPeriod.h"
#include "shell/FeatureRegistry.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::insights::testing {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;

// Every helper and check below picks its subscription by this query name, and one name covers both
// the page's month and today's month. When both are live, a test has to tell them apart by their
// arguments.
constexpr const char *kDashboard = AnalyticsStore::kDashboard;

// How the backend refuses a call without a sign-in: its code in the thrown data.
ClientError refusedSignIn()
{
    // The store tells a refused sign-in by the code in the data, not by the sentence. FailureTexts
    // holds it to that with errors that carry the same word only in their message.
    return ClientError::functionError("Uncaught Error: Sign in to continue.",
                                      R"({"code":"UNAUTHENTICATED","message":"Sign in to continue."})");
}

// The harness base supplies the fake client and timers in h, along with queries, send and pump.
// The helpers here pair each store call with a pump, so a test that calls the store directly is
// checking what happens before anything queued has run.
class AnalyticsStoreTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The count covers the whole test and is not reset when a store is replaced, so tests note it
    // first and compare the difference.
    std::size_t dashboards() const { return queries(kDashboard); }
    void load(const std::optional<std::string> &month = std::nullopt)
    {
        store->load(month);
        pump();
    }
    void changeMonth(const std::string &month)
    {
        store->changeMonth(month);
        pump();
    }
    void sendDashboard(const std::string &month, const std::string &previous, double spent)
    {
        send(kDashboard, dashboardJson(month, previous, spent));
    }
    void failWith(const ClientError &error)
    {
        // The ASSERT below leaves only this helper, not the calling test. With no live
        // subscription the failure is recorded and the test carries on without the error having
        // been delivered.
        auto request = h.live(kDashboard);
        ASSERT_TRUE(request);
        request->fail(error);
        pump();
    }
    // Firing runs the waiting retry without real time passing. The pump then lets the store open
    // its subscription again, which the next failWith needs to find live.
    void fireRetry()
    {
        h.timers->fire();
        pump();
    }

    // Order matters for these three members: the period and the store read this day through their
    // lambdas, and the store holds a pointer to the period. Declared last, the store is also
    // destroyed first.
    std::chrono::system_clock::time_point today = FacadeHarness::day(2025, 3, 15);
    InsightsPeriod period{[this] { return today; }};
    std::unique_ptr<AnalyticsStore> store = std::make_unique<AnalyticsStore>(
        AnalyticsStore::Dependencies{h.facade.get(), h.timers.get(), &period, [this] { return today; }});
};

// March is the month in progress on the 15th, so its arguments carry asOfDay 15 and one query
// serves both page and sidebar. January is over, so it goes without a day and needs a second query
// for March.
TEST_F(AnalyticsStoreTest, ALoadWithoutAMonthFollowsThePeriodAndAsksTheDayOnlyOfTheMonthInProgress)
{
    const struct
    {
        const char *periodMonth;
        const char *args;
        std::size_t asked; // another month than today's: today's too, for the sidebar
    } rows[] = {
        {"2025-03", R"({"month":"2025-03","historyMonths":10,"trendMonths":8,"asOfDay":15})", 1},
        {"2025-01", R"({"month":"2025-01","historyMonths":10,"trendMonths":8})", 2},
    };
    for (const auto &r : rows) {
        // The period has to be set before the load, since a load without a month takes its month
        // from there.
        period.setMonth(QString::fromLatin1(r.periodMonth));
        // A store that has already loaded would treat the next row as a repeat or a switch, so
        // each row gets its own. It replaces the old one before the count is taken.
        store = std::make_unique<AnalyticsStore>(
            AnalyticsStore::Dependencies{h.facade.get(), h.timers.get(), &period, [this] { return today; }});
        const std::size_t before = dashboards();
        EXPECT_EQ(dashboards() - before, 0u) << "nothing is asked before a load";
        load();
        load();
        EXPECT_EQ(dashboards() - before, r.asked) << r.periodMonth << ": a second load of the same month asks nothing";
        EXPECT_EQ(h.live(kDashboard)->args, r.args);
        EXPECT_EQ(store->presentation(), AnalyticsPresentation::initial(QDate(2025, 3, 15))) << "untouched until a value";
        EXPECT_EQ(store->knownMonths(), std::vector<std::string>{"2025-03"}) << "today's month alone before any value";
    }
}

// Two paths are followed here. A month without a cached value keeps the old figures and sets
// isRefreshing until its own value comes, while a cached month replaces them within the call
// itself.
TEST_F(AnalyticsStoreTest, SwitchingMonthsShowsACachedMonthAtOnceAndDimsTheOldFiguresOtherwise)
{
    QSignalSpy presented(store.get(), &AnalyticsStore::presentationChanged);
    load();
    changeMonth("2025-02");
    EXPECT_EQ(presented.count(), 0) << "before any value a switch leaves the presentation alone";
    // Going back to March makes it the selected month again, so the value sent next is accepted.
    changeMonth("2025-03");
    sendDashboard("2025-03", "2025-02", 300);
    EXPECT_EQ(store->presentation().displayedMonth, "2025-03");
    EXPECT_DOUBLE_EQ(store->presentation().derived.totalExpenseActual, 300);

    changeMonth("2025-02");
    EXPECT_TRUE(store->isRefreshing()) << "March's figures stay, dimmed, until February comes";
    EXPECT_EQ(store->presentation().displayedMonth, "2025-03");
    EXPECT_EQ(h.live(kDashboard)->args, R"({"month":"2025-02","historyMonths":10,"trendMonths":8})");
    // The subscription is February's by now but the payload names March, so the value is judged by
    // the month inside it. Were it accepted, 999 would overwrite the 300 kept for March.
    sendDashboard("2025-03", "2025-02", 999);
    EXPECT_TRUE(store->isRefreshing()) << "a late value of the month left is neither cached nor shown";
    EXPECT_DOUBLE_EQ(store->loadedMonths().at("2025-03").breakdown.at(0).actual, 300);
    sendDashboard("2025-02", "2025-01", 420);
    EXPECT_FALSE(store->isRefreshing());
    EXPECT_EQ(store->presentation().displayedMonth, "2025-02");

    const std::size_t before = dashboards();
    // Called without the helper so that no pump runs: the checks that follow prove the cached
    // month is shown synchronously, not after a reply.
    store->changeMonth("2025-03");
    EXPECT_EQ(store->presentation().displayedMonth, "2025-03") << "a month received before shows at once";
    EXPECT_FALSE(store->isRefreshing());
    EXPECT_DOUBLE_EQ(store->presentation().derived.totalExpenseActual, 300);
    pump();
    EXPECT_EQ(dashboards() - before, 1u) << "and is followed live again";
    store->changeMonth("2025-03");
    pump();
    EXPECT_EQ(dashboards() - before, 1u) << "the selected month again asks nothing";
    // The list comes from the payload on display, here March with February before it. January,
    // which arrived as the month before February, is not in it.
    EXPECT_EQ(store->knownMonths(), (std::vector<std::string>{"2025-02", "2025-03"})) << "of the month shown";
}

// Only a live value may start the count over. If a snapshot did so too, each new subscription
// would deliver it again and the refusals would never reach the sixth, the one that shows the
// text.
TEST_F(AnalyticsStoreTest, ARefusedSignInIsRetriedFiveTimesThenShownEvenWhenASnapshotComesFirst)
{
    // None has to run first: the harness and its cache live through all three rounds, so a
    // snapshot written in one round is still there in the next.
    enum class Snapshot { None, InMemory, OnDisk };
    for (const Snapshot snapshot : {Snapshot::None, Snapshot::InMemory, Snapshot::OnDisk}) {
        SCOPED_TRACE(int(snapshot));
        store = std::make_unique<AnalyticsStore>(
            AnalyticsStore::Dependencies{h.facade.get(), h.timers.get(), &period, [this] { return today; }});
        if (snapshot != Snapshot::None) {
            h.cache().write(dashboard("2025-03", "2025-02", 300), "analytics.dashboard.2025-03");
            // The write has to be finished before the memory is dropped below, or the OnDisk round
            // would find no file to read.
            h.settle();
        }
        if (snapshot == Snapshot::OnDisk)
            h.cache().resetState(); // the file stays, the memory goes
        load();
        std::vector<long long> delays;
        for (int failure = 0; failure < 6; ++failure) {
            failWith(refusedSignIn());
            if (failure < 5) {
                EXPECT_FALSE(store->errorMessage()) << "no text while a retry is due";
                // The delay is read before the retry fires, while its timer is still pending. The
                // waits double from 2 up to a ceiling of 16, so the fifth is 16 rather than 32.
                delays.push_back(h.timers->pendingSeconds().at(0));
                fireRetry();
            }
        }
        EXPECT_EQ(delays, (std::vector<long long>{2, 4, 8, 16, 16}));
        EXPECT_TRUE(h.timers->pending().empty()) << "the sixth refusal is not retried";
        EXPECT_EQ(store->errorMessageText(), "Still reconnecting to your account. Try again in a moment.");
        if (snapshot != Snapshot::None) {
            EXPECT_EQ(store->presentation().displayedMonth, "2025-03") << "the snapshot is shown meanwhile";
        }
    }
}

// A payload for the right month is not enough: it must also come from a subscription opened after
// the last reset. Otherwise figures from before the reset could return to the emptied store.
TEST_F(AnalyticsStoreTest, ValuesOfASubscriptionOpenedBeforeTheFacadeEmptiedItsDataAreDropped)
{
    load();
    sendDashboard("2025-03", "2025-02", 300);
    store->changeMonth("2025-02");
    pump();
    // The handle is kept so that the value can be sent through this very subscription after the
    // reset, whatever the store opens later.
    auto opened = h.live(kDashboard);
    ASSERT_TRUE(opened);
    h.facade->resetAllData();
    ASSERT_FALSE(*opened->cancelled) << "the store's own subscription outlives the reset";
    opened->send(dashboardJson("2025-02", "2025-01", 420));
    pump();
    EXPECT_EQ(store->loadedMonths().count("2025-02"), 0u);
    EXPECT_EQ(store->presentation().displayedMonth, "2025-03");
    // March was cached before the reset, so without the check on the data's age this switch would
    // show it at once, as in the switching test. Here it counts as a month never received.
    store->changeMonth("2025-03");
    EXPECT_TRUE(store->isRefreshing()) << "the months kept belong to the data emptied";
    EXPECT_TRUE(store->loadedMonths().empty());
}

// Two refusals in a row bring the delay to 4 seconds. After a value the next refusal waits 2
// again, where a count left running would have given 8.
TEST_F(AnalyticsStoreTest, ALiveValueStartsTheRetriesOver)
{
    load();
    failWith(refusedSignIn());
    fireRetry();
    failWith(refusedSignIn());
    EXPECT_EQ(h.timers->pendingSeconds(), std::vector<long long>{4});
    fireRetry();
    sendDashboard("2025-03", "2025-02", 300);
    EXPECT_EQ(store->authRetryAttempts(), 0);
    failWith(refusedSignIn());
    EXPECT_EQ(h.timers->pendingSeconds(), std::vector<long long>{2});
}

// The sign-in text needs the code in the data. Otherwise the function's own sentence is cut out
// from between its prefix and the stack lines, and an empty or validator message gives way to the
// general text.
TEST_F(AnalyticsStoreTest, FailureTexts)
{
    const struct
    {
        const char *row;
        ClientError error;
        const char *text;
    } rows[] = {
        {"a refused sign-in", refusedSignIn(), "Still reconnecting to your account. Try again in a moment."},
        {"the word in a message is no code", ClientError::serverError("[CONVEX] UNAUTHENTICATED"), "[CONVEX] UNAUTHENTICATED"},
        {"the word in another refusal's sentence",
         ClientError::functionError("Uncaught Error: UNAUTHENTICATED people cannot see this.",
                                    R"({"code":"HIDDEN_MONTH","message":"UNAUTHENTICATED people cannot see this."})"),
         "UNAUTHENTICATED people cannot see this."},
        {"no description", ClientError::serverError(""), "Couldn't load analytics. Try again."},
        {"a function's own sentence", ClientError::serverError("[Request ID: 1] Server Error\nUncaught Error: Budget gone\n  at f"),
         "Budget gone"},
        {"the validator's text is not for the person",
         ClientError::serverError("ArgumentValidationError: Value does not match validator."), "Couldn't load analytics. Try again."},
        {"a plain description", ClientError::serverError("Connection lost"), "Connection lost"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(analyticsFailureMessage(r.error).toStdString(), r.text) << r.row;
}

// Unlike a refused sign-in, this failure gets no retry and no grace period. Dimming has to end
// with it, since no February value is on its way and the page would stay dimmed.
TEST_F(AnalyticsStoreTest, AnotherFailureShowsAtOnceStopsTheDimmingAndLastsUntilAnotherMonth)
{
    load();
    sendDashboard("2025-03", "2025-02", 300);
    changeMonth("2025-02");
    ASSERT_TRUE(store->isRefreshing());
    failWith(ClientError::serverError("Connection lost"));
    EXPECT_EQ(store->errorMessageText(), "Connection lost");
    EXPECT_FALSE(store->isRefreshing()) << "the old figures stay, no longer dimmed";
    EXPECT_TRUE(h.timers->pending().empty()) << "nothing is retried by itself";
    changeMonth("2025-03");
    EXPECT_FALSE(store->errorMessage()) << "a change of month clears it";
}

TEST_F(AnalyticsStoreTest, AReloadForgetsEverythingCancelsTheRetryAndStartsOnThePeriodsMonth)
{
    load();
    sendDashboard("2025-03", "2025-02", 300);
    // A refusal after a value still schedules a retry. The reload has to cancel it, or it would
    // fire later into the fresh start.
    failWith(refusedSignIn());
    ASSERT_TRUE(store->hasPendingAuthRetry());
    // The store is not told of this change and still follows March. The reload reads the period
    // anew, which is how it ends up on January.
    period.setMonth(QStringLiteral("2025-01"));
    const std::size_t before = dashboards();
    store->reload();
    pump();
    EXPECT_FALSE(store->hasPendingAuthRetry());
    EXPECT_TRUE(h.timers->pending().empty());
    EXPECT_EQ(store->authRetryAttempts(), 0);
    EXPECT_EQ(store->presentation(), AnalyticsPresentation::initial(QDate(2025, 3, 15)));
    EXPECT_FALSE(store->history() || store->trend() || store->breakdown() || store->lastAppliedPayload());
    EXPECT_TRUE(store->loadedMonths().empty());
    EXPECT_EQ(dashboards() - before, 2u) << "January, and today's month for the sidebar";
    EXPECT_EQ(store->selectedMonth(), "2025-01");
    EXPECT_EQ(h.live(kDashboard)->args, R"({"month":"2025-01","historyMonths":10,"trendMonths":8})");
}

// The sidebar's line reads the month in progress, whichever month the page shows: February over
// its budget says nothing of March, whose 300 of 500 by the 15th runs over pace.
TEST_F(AnalyticsStoreTest, TheSidebarLineReadsTodaysMonthWhicheverMonthIsShown)
{
    period.setMonth(QStringLiteral("2025-02"));
    load();
    // The view is built anew on each call, so every check sees the store as it stands at that
    // moment.
    const auto line = [&] { return analyticsStatus(AnalyticsView::of(*store)); };
    // February and March are both live here, so the last argument picks the subscription whose
    // arguments contain this text.
    send(kDashboard, dashboardJson("2025-02", "2025-01", 600), R"("month":"2025-02")");
    EXPECT_FALSE(line());
    send(kDashboard, dashboardJson("2025-03", "2025-02", 300), R"("month":"2025-03")");
    ASSERT_TRUE(line());
    EXPECT_EQ(line()->text, "Over pace");
    EXPECT_EQ(store->presentation().displayedMonth, "2025-02") << "the page still shows its month";
    // Passing through March makes it the page's month for a while. Leaving it for January must not
    // drop the figures or the live subscription the sidebar needs.
    changeMonth("2025-03");
    changeMonth("2025-01");
    ASSERT_TRUE(line());
    EXPECT_EQ(line()->text, "Over pace") << "kept across switches";
    // 200 of 500 is 40 percent, while 15 of March's 31 days are about 48 percent, so the line
    // turns. The earlier 300 was 60 percent.
    send(kDashboard, dashboardJson("2025-03", "2025-02", 200), R"("month":"2025-03")");
    EXPECT_EQ(line()->text, "Under pace") << "and followed live";
}

// The store is driven here only through its page descriptor, the way the shell would use it:
// create, start, status and recovery. The cast serves to look inside.
TEST_F(AnalyticsStoreTest, ThePageStoreWarmsUpOnThePeriodRecoversFromAFailureAndFeedsTheSidebar)
{
    shell::FeatureRegistry registry(shell::FeatureRegistry::Services{h.facade.get(), h.timers.get(), nullptr, {}, {}, {}, {}, false});
    registerInsights(registry);
    const shell::PageStoreDescriptor *d = registry.catalog().find(registry.catalog().idNamed(u"analytics"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->statusSection, navigation::AuthenticatedSection::Analytics);
    auto *shared = registry.provided().get<InsightsPeriod>();
    ASSERT_TRUE(shared);
    // The feature's own period is used, not the fixture's, and it must be set before the start,
    // which takes its month from there.
    shared->setMonth(QStringLiteral("2025-02"));
    auto made = d->create(h.facade.get());
    auto *analytics = qobject_cast<AnalyticsStore *>(made.get());
    ASSERT_TRUE(analytics);
    const std::size_t before = dashboards();
    d->start(*made, h.facade.get());
    // A second start must be harmless: the count below stays at two queries, not four.
    d->start(*made, h.facade.get());
    pump();
    EXPECT_EQ(dashboards() - before, 2u) << "the month shown, and today's for the sidebar";
    EXPECT_EQ(analytics->selectedMonth(), "2025-02");
    EXPECT_FALSE(d->status(*made, h.facade.get())) << "nothing loaded yet";

    send(kDashboard, dashboardJson("2025-02", "2025-01", 600), R"("month":"2025-02")");
    EXPECT_FALSE(d->status(*made, h.facade.get())) << "a month looked at is not the month in progress";

    const std::size_t settled = dashboards();
    d->recoverAfterReconnect(*made);
    pump();
    EXPECT_EQ(dashboards(), settled) << "no failure: no reload";
    fail(kDashboard, "Connection lost");
    d->recoverAfterReconnect(*made);
    pump();
    // Only growth is checked, not an exact number of new queries. The cleared error shows that the
    // reload started over.
    EXPECT_GT(dashboards(), settled);
    EXPECT_FALSE(analytics->errorMessage());
}

} // namespace
} // namespace fenlark::insights::testing
