// The cash-flow store over the facade on a fake client, with fake timers and an injected clock:
// the ranges it asks for, the switch between months, the replies it drops, the retries of its
// three feeds, its failure text, the bucket choice and its place among the page stores.
#include "CashFlowStoreFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "backend/records/RecordCodec.h"
#include "features/insights/InsightsFeature.h"
#include "features/insights/store/CashFlowRanges.h"
#include "features/insights/store/CashFlowStore.h"
#include "features/insights/store/InsightsPeriod.h"
#include "shell/FeatureRegistry.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::insights::testing {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;

// The store follows these three queries as separate feeds. Only the first depends on the month;
// each has its own retry count.
constexpr const char *kDashboards = CashFlowStore::kDashboards;
constexpr const char *kIntel = CashFlowStore::kIntel;
constexpr const char *kUpcoming = CashFlowStore::kUpcoming;

// The month in progress ends today and compares with as many days of the month before: June 1 to
// 14 against May 1 to 14. Any other month, even a future one, is taken whole. The six months start
// five months earlier and compare with themselves.
TEST(CashFlowRanges, MonthAndSixMonthRangesOfAKeyOnADay)
{
    const QDate june14(2025, 6, 14);
    // The last day of a 31-day month, where counting the same days into February would run past
    // its end. The comparison stops at the 28th, or at the 29th in 2024.
    const QDate march31(2025, 3, 31);
    const struct
    {
        const char *key;
        QDate today;
        CashFlowResolvedRange month;
        CashFlowResolvedRange six;
    } rows[] = {
        {"2025-06", june14, {"2025-06-01", "2025-06-14", "2025-05-01", "2025-05-14"},
         {"2025-01-01", "2025-06-14", "2025-01-01", "2025-06-14"}},
        {"2025-03", june14, {"2025-03-01", "2025-03-31", "2025-02-01", "2025-02-28"},
         {"2024-10-01", "2025-03-31", "2024-10-01", "2025-03-31"}},
        // The month in progress on its last day compares with the whole of a shorter February.
        {"2025-03", march31, {"2025-03-01", "2025-03-31", "2025-02-01", "2025-02-28"},
         {"2024-10-01", "2025-03-31", "2024-10-01", "2025-03-31"}},
        {"2025-07", june14, {"2025-07-01", "2025-07-31", "2025-06-01", "2025-06-30"},
         {"2025-02-01", "2025-07-31", "2025-02-01", "2025-07-31"}},
        {"2024-03", march31, {"2024-03-01", "2024-03-31", "2024-02-01", "2024-02-29"},
         {"2023-10-01", "2024-03-31", "2023-10-01", "2024-03-31"}},
        // Empty pieces drop out, and so do pieces that are not numbers.
        // Not today's key as written, so taken whole: against as many days of May.
        {"2025--06", june14, {"2025-06-01", "2025-06-30", "2025-05-01", "2025-05-30"},
         {"2025-01-01", "2025-06-30", "2025-01-01", "2025-06-30"}},
        {"June", june14, {"2025-06-14", "2025-06-14", "2025-06-14", "2025-06-14"},
         {"2025-06-14", "2025-06-14", "2025-06-14", "2025-06-14"}},
        {"2025-13", june14, {"2025-06-14", "2025-06-14", "2025-06-14", "2025-06-14"},
         {"2025-06-14", "2025-06-14", "2025-06-14", "2025-06-14"}},
        {"2025-06-01", june14, {"2025-06-14", "2025-06-14", "2025-06-14", "2025-06-14"},
         {"2025-06-14", "2025-06-14", "2025-06-14", "2025-06-14"}},
    };
    for (const auto &r : rows) {
        // A key that gives no valid year and month falls back to the single day today on both
        // sides, as with "June", month 13 or a key with a day in it. A doubled dash is still
        // readable, since its empty piece drops out.
        EXPECT_EQ(resolveCashFlowMonthRange(r.key, r.today), r.month) << r.key << " on " << r.today.toString().toStdString();
        EXPECT_EQ(resolveCashFlowSixMonthRange(r.key, r.today), r.six) << r.key << " on " << r.today.toString().toStdString();
    }
}

// The harness base supplies the fake client and timers in h. Helpers that call the store pump
// afterwards; tests leave them out where they check what the store does within the call itself.
class CashFlowStoreTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Also used for the first store below, so every store in a test shares one facade, one set of
    // timers, one period and one clock.
    std::unique_ptr<CashFlowStore> make()
    {
        return std::make_unique<CashFlowStore>(
            CashFlowStore::Dependencies{h.facade.get(), h.timers.get(), &period, [this] { return today; }});
    }
    void start(const std::optional<std::string> &month = std::nullopt)
    {
        store->start(month);
        pump();
    }
    void setMonth(const std::string &month)
    {
        store->setMonth(month);
        pump();
    }
    void sendReply(const std::string &month, double income, bool withSixMonths = true,
                   const std::vector<std::string> &buckets = {"w1"})
    {
        send(kDashboards, cashFlowReplyJson(month, income, withSixMonths, buckets));
    }
    void failFeed(const char *name, const ClientError &error = ClientError::serverError("Connection lost"))
    {
        // The feed must be live at this point. After a failure that means firing its retry first,
        // otherwise the ASSERT records an error and nothing is delivered.
        auto request = h.live(name);
        ASSERT_TRUE(request) << name;
        request->fail(error);
        pump();
    }
    void fireRetries()
    {
        h.timers->fire();
        pump();
    }
    // Throws when no dashboard is shown, which GoogleTest reports as a failed test, so it belongs
    // only where one is expected.
    double shownIncome() const { return store->dashboard().value().summary.income; }

    // These members are in order of need: the period reads the day, and make() below takes the
    // period's address while the fixture is still being built. The store comes last and is
    // destroyed first.
    std::chrono::system_clock::time_point today = FacadeHarness::day(2025, 6, 14);
    InsightsPeriod period{[this] { return today; }};
    std::unique_ptr<CashFlowStore> store = make();
};

// May is over on June 14, so it is asked for whole, with April to compare. Its six months run from
// December 2024.
TEST_F(CashFlowStoreTest, AStartWithoutAMonthTakesThePeriodsAndAsksForTheTwoRangesTheIntelAndFourteenDays)
{
    period.setMonth(QStringLiteral("2025-05"));
    EXPECT_EQ(store->month(), "2025-06") << "today's month before a start";
    EXPECT_FALSE(store->hasStarted());
    // Watching starts after the period was set, so the one change counted is the store's own move
    // from June to May at the start.
    QSignalSpy month(store.get(), &CashFlowStore::monthChanged);
    start();
    EXPECT_EQ(store->month(), "2025-05");
    EXPECT_EQ(month.count(), 1);
    EXPECT_EQ(h.live(kDashboards)->args,
              R"({"ranges":[{"preset":"month:2025-05","startDate":"2025-05-01","endDate":"2025-05-31",)"
              R"("comparisonStartDate":"2025-04-01","comparisonEndDate":"2025-04-30"},)"
              R"({"preset":"six:2025-05","startDate":"2024-12-01","endDate":"2025-05-31",)"
              R"("comparisonStartDate":"2024-12-01","comparisonEndDate":"2025-05-31"}]})");
    EXPECT_EQ(h.live(kIntel)->args, "") << "no arguments";
    EXPECT_EQ(h.live(kUpcoming)->args, R"({"days":14})");
    EXPECT_EQ(store->range(), (CashFlowResolvedRange{"2025-05-01", "2025-05-31", "2025-04-01", "2025-04-30"}));

    start("2025-05");
    EXPECT_EQ((std::vector<std::size_t>{queries(kDashboards), queries(kIntel), queries(kUpcoming)}),
              (std::vector<std::size_t>{1, 1, 1}))
        << "starting again on the month shown asks nothing";
    // Only the dashboards are asked for again. The other two feeds stay on the subscriptions they
    // have.
    start("2025-06");
    EXPECT_EQ((std::vector<std::size_t>{queries(kDashboards), queries(kIntel), queries(kUpcoming)}),
              (std::vector<std::size_t>{2, 1, 1}))
        << "once started, a start is a month switch";
}

// No reply is sent in this test, so whatever is shown can only have come from the cache.
TEST_F(CashFlowStoreTest, SnapshotsShowFirstUnderTheirKeysTheCurrentMonthsEndingToday)
{
    const auto reply = records::decode<CashFlowDashboardsResponse>(cashFlowReplyJson("2025-06", 4200)).value();
    // The key of the month in progress also carries the day its range ends on. A snapshot written
    // on another day has another key and would not be found on the 14th.
    h.cache().write(reply, "cashflow.month.2025-06.2025-06-14");
    h.cache().write(records::decode<CashFlowIntel>(cashFlowIntelJson(1500)).value(), "cashflow.intel");
    h.cache().write(records::decode<records::UpcomingRecurringPage>(upcomingJson(75)).value(), "cashflow.upcoming14");
    // The writes must be finished before the start, which is when the snapshots are looked up.
    h.settle();
    start("2025-06");
    ASSERT_TRUE(store->dashboard());
    EXPECT_DOUBLE_EQ(shownIncome(), 4200);
    EXPECT_EQ(store->dashboardMonth(), "2025-06");
    EXPECT_DOUBLE_EQ(store->intel().value().checkingBalance, 1500);
    EXPECT_DOUBLE_EQ(store->upcoming().value().totalOutflow, 75);
}

TEST_F(CashFlowStoreTest, SwitchingShowsAMonthSeenAtOnceAndKeepsTheOldOneUntilANewMonthComes)
{
    start("2025-06");
    sendReply("2025-06", 4200);
    EXPECT_FALSE(store->isMonthPending());
    setMonth("2025-05");
    EXPECT_TRUE(store->isMonthPending()) << "June stays on screen while May loads";
    EXPECT_EQ(store->dashboardMonth(), "2025-06");
    EXPECT_DOUBLE_EQ(shownIncome(), 4200);

    // May's subscription is the live one, but the reply names June in its presets. It is dropped
    // whole: neither the screen nor the June entry in memory takes the 9999.
    sendReply("2025-06", 9999);
    EXPECT_DOUBLE_EQ(shownIncome(), 4200) << "a late June reply is dropped";
    EXPECT_DOUBLE_EQ(store->loadedMonths().at("2025-06").summary.income, 4200);
    // The six months alone cannot stand in for the month. The reply is ignored without counting as
    // a failure, so May stays pending and no error text appears.
    send(kDashboards, R"({"dashboards":[)" + cashFlowDashboardJson("six:2025-05", 1) + "]}");
    EXPECT_TRUE(store->isMonthPending()) << "a reply without the month's dashboard is dropped";
    EXPECT_FALSE(store->loadError());
    sendReply("2025-05", 3100);
    EXPECT_FALSE(store->isMonthPending());
    EXPECT_DOUBLE_EQ(shownIncome(), 3100);

    const std::size_t before = queries(kDashboards);
    // No pump here: the month must come from memory within the call, before the new query can have
    // been answered.
    store->setMonth("2025-06");
    EXPECT_FALSE(store->isMonthPending()) << "June shows at once from memory";
    EXPECT_DOUBLE_EQ(shownIncome(), 4200);
    EXPECT_DOUBLE_EQ(store->sixMonthDashboard().value().summary.income, 4200 * 6);
    pump();
    EXPECT_EQ(queries(kDashboards) - before, 1u) << "and is asked for again";
    EXPECT_EQ(queries(kIntel), 1u) << "the intel and the upcoming items do not follow the month";
    EXPECT_EQ(queries(kUpcoming), 1u);
    setMonth("2025-06");
    EXPECT_EQ(queries(kDashboards) - before, 1u) << "the month shown again asks nothing";
}

// A reply replaces everything known of its month. Keeping the earlier six months would leave them
// beside a month they no longer arrived with.
TEST_F(CashFlowStoreTest, AReplyWithoutSixMonthsShowsNoneAndForgetsThatMonthsEntry)
{
    start("2025-06");
    sendReply("2025-06", 4200);
    ASSERT_EQ(store->loadedSixMonths().count("2025-06"), 1u);
    QSignalSpy published(store.get(), &CashFlowStore::dashboardChanged);
    // The month itself is the same as before, so the one signal counted is due to the missing six
    // months.
    sendReply("2025-06", 4200, false);
    EXPECT_EQ(published.count(), 1);
    EXPECT_FALSE(store->sixMonthDashboard());
    EXPECT_EQ(store->loadedSixMonths().count("2025-06"), 0u);
    // May is never answered, so June's dashboard on return is the one from memory, and its six
    // months must be missing there as well.
    setMonth("2025-05");
    setMonth("2025-06");
    EXPECT_TRUE(store->dashboard());
    EXPECT_FALSE(store->sixMonthDashboard()) << "from memory too";
}

TEST_F(CashFlowStoreTest, RepliesOfASubscriptionOpenedBeforeTheFacadeEmptiedItsDataAreDropped)
{
    start("2025-06");
    // Held on to so that the reply can be sent through the subscription opened before the reset.
    // Its month is the right one; only its age makes the store drop it.
    auto opened = h.live(kDashboards);
    ASSERT_TRUE(opened);
    h.facade->resetAllData();
    opened->send(cashFlowReplyJson("2025-06", 4200));
    pump();
    EXPECT_FALSE(store->dashboard());
    EXPECT_TRUE(store->loadedMonths().empty());
}

// A failed intel is cleared at once, not left on screen, and its retry must not bring the old
// snapshot back as if it were fresh.
TEST_F(CashFlowStoreTest, TheIntelIsRetriedWithoutItsSnapshotAfterGrowingDelaysUntilAValue)
{
    h.cache().write(records::decode<CashFlowIntel>(cashFlowIntelJson(1500)).value(), "cashflow.intel");
    h.settle();
    start("2025-06");
    ASSERT_TRUE(store->intel());
    std::vector<long long> delays;
    // The delays double from 2 and stop at 60 where the sixth would be 64. Seven failures show
    // both the ceiling and that, unlike the analytics sign-in, the retries do not end after a
    // fixed five.
    for (int failure = 0; failure < 7; ++failure) {
        failFeed(kIntel);
        EXPECT_FALSE(store->intel()) << "cleared, and the snapshot is not delivered again";
        delays.push_back(h.timers->pendingSeconds().at(0));
        fireRetries();
        EXPECT_FALSE(store->intel());
    }
    EXPECT_EQ(delays, (std::vector<long long>{2, 4, 8, 16, 32, 60, 60}));
    EXPECT_FALSE(store->loadError()) << "an intel failure shows no text";
    send(kIntel, cashFlowIntelJson(1800));
    EXPECT_DOUBLE_EQ(store->intel().value().checkingBalance, 1800);
    EXPECT_EQ(store->intelRetryAttempts(), 0);
    // Most of the required fields are missing. The decoding error takes the same path as a failure
    // of the feed, and the count is back at zero after the value above, so the delay is 2.
    send(kIntel, R"({"month":"2025-06"})"); // does not decode: a failure
    EXPECT_EQ(h.timers->pendingSeconds(), std::vector<long long>{2}) << "one value starts the delays over";
}

TEST_F(CashFlowStoreTest, AnEqualIntelOrUpcomingPublishesNothingButEndsTheFailure)
{
    start("2025-06");
    send(kIntel, cashFlowIntelJson(1500));
    send(kUpcoming, upcomingJson(75));
    // The spies start after the first values, so they count only what the repeats publish. A
    // balance of 1501 in place of 1500 is enough to make the intel differ.
    QSignalSpy intel(store.get(), &CashFlowStore::intelChanged);
    QSignalSpy upcoming(store.get(), &CashFlowStore::upcomingChanged);
    send(kIntel, cashFlowIntelJson(1500));
    send(kUpcoming, upcomingJson(75));
    EXPECT_EQ(intel.count(), 0);
    EXPECT_EQ(upcoming.count(), 0);
    send(kIntel, cashFlowIntelJson(1501));
    EXPECT_EQ(intel.count(), 1);
}

// Both feeds fail once and wait 2 seconds each. Then only the upcoming items fail again, which
// moves their count to two and leaves the intel's at one.
TEST_F(CashFlowStoreTest, AFailedUpcomingFeedIsRetriedLikeTheIntelOnItsOwnCount)
{
    start("2025-06");
    sendReply("2025-06", 4200);
    send(kUpcoming, upcomingJson(75));
    failFeed(kIntel);
    failFeed(kUpcoming);
    EXPECT_FALSE(store->upcoming());
    EXPECT_EQ(h.timers->pendingSeconds(), (std::vector<long long>{2, 2})) << "each feed counts its own failures";
    h.timers->fire();
    pump();
    failFeed(kUpcoming);
    EXPECT_EQ(store->upcomingRetryAttempts(), 2);
    EXPECT_EQ(store->intelRetryAttempts(), 1);
    // Fires the retry due after 4 seconds, the one from the second upcoming failure. The feed must
    // be live again before a value can be sent to it.
    h.timers->fire(std::chrono::seconds(4));
    pump();
    send(kUpcoming, upcomingJson(80));
    EXPECT_DOUBLE_EQ(store->upcoming().value().totalOutflow, 80) << "back without a reload";
    EXPECT_EQ(store->upcomingRetryAttempts(), 0);
}

// What a dashboards failure does depends on what is on screen. With nothing shown it becomes the
// blocking error and waits for a reload; with a dashboard shown it stays quiet and re-opens the
// feed after growing delays.
TEST_F(CashFlowStoreTest, ADashboardsFailureBlocksOnlyWithNothingShownAndIsReOpenedWhileADashboardShows)
{
    start("2025-06");
    failFeed(kDashboards);
    EXPECT_EQ(store->blockingLoadError(), QStringLiteral("Connection lost"));
    EXPECT_TRUE(h.timers->pending().empty()) << "with nothing shown the error block offers the retry";
    // The later total of four is counted from here: one query for the reload and one for each of
    // the three retries.
    const std::size_t before = queries(kDashboards);
    store->reload();
    EXPECT_FALSE(store->loadError()) << "a reload clears the text at once";
    pump();
    EXPECT_EQ(queries(kDashboards) - before, 1u);

    sendReply("2025-06", 4200);
    // Set up after the reply, so any signal would have to come from the failures or the retries.
    // Neither may redraw the page, since the figures stay the same.
    QSignalSpy published(store.get(), &CashFlowStore::dashboardChanged);
    std::vector<long long> delays;
    for (int failure = 0; failure < 3; ++failure) {
        failFeed(kDashboards);
        EXPECT_FALSE(store->blockingLoadError()) << "the dashboard stays on screen";
        delays.push_back(h.timers->pendingSeconds().at(0));
        fireRetries();
    }
    EXPECT_EQ(delays, (std::vector<long long>{2, 4, 8}));
    EXPECT_EQ(published.count(), 0) << "nothing on screen changes";
    EXPECT_DOUBLE_EQ(shownIncome(), 4200);
    EXPECT_EQ(queries(kDashboards) - before, 4u);
    sendReply("2025-06", 4300);
    EXPECT_DOUBLE_EQ(shownIncome(), 4300) << "the page follows the data again";
    EXPECT_EQ(store->dashboardsRetryAttempts(), 0);
}

// A reload opens all three feeds again but does not forgive the intel its earlier failure. The
// next one is its second in a row and waits 4 seconds, not 2.
TEST_F(CashFlowStoreTest, AReloadReopensTheThreeFeedsAndKeepsTheIntelsCount)
{
    start("2025-06");
    failFeed(kIntel);
    ASSERT_EQ(h.timers->pending().size(), 1u);
    store->reload();
    pump();
    EXPECT_TRUE(h.timers->pending().empty()) << "the pending retry is cancelled";
    EXPECT_EQ((std::vector<std::size_t>{queries(kDashboards), queries(kIntel), queries(kUpcoming)}),
              (std::vector<std::size_t>{2, 2, 2}));
    failFeed(kIntel);
    EXPECT_EQ(h.timers->pendingSeconds(), std::vector<long long>{4});

    // This second store has never been started. Its reload has to do the work of a start, or a
    // page that failed early could not be brought up by reloading.
    auto fresh = make();
    fresh->reload();
    EXPECT_TRUE(fresh->hasStarted()) << "a reload before a start starts on the store's month";
    EXPECT_EQ(fresh->month(), "2025-06");
}

// Each error is read twice, once by the function alone and once through a store that fails with
// it, so the text shown cannot drift from the function's.
TEST_F(CashFlowStoreTest, TheFailureTextIsTheAppsReadingOfTheError)
{
    const struct
    {
        const char *row;
        ClientError error;
        const char *text;
    } rows[] = {
        {"a plain description", ClientError::serverError("Connection lost"), "Connection lost"},
        {"no description", ClientError::serverError(""), "Please try again."},
        {"a function's own sentence",
         ClientError::serverError("[Request ID: 1] Server Error\nUncaught Error: Range too long\n  at f"), "Range too long"},
        {"the validator's words are not for the person",
         ClientError::serverError("ArgumentValidationError: Value does not match validator."), "Please try again."},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(cashFlowFailureMessage(r.error).toStdString(), r.text) << r.row;
        // A new store for each row has no dashboard yet, and that is what makes the failure a
        // blocking one with a text to read.
        store = make();
        start("2025-06");
        failFeed(kDashboards, r.error);
        EXPECT_EQ(store->blockingLoadErrorText().toStdString(), r.text) << r.row;
    }
}

// The store keeps the user's choice apart from the selection in effect. The second is the first
// only while the dashboard on screen has a bucket with that key.
TEST_F(CashFlowStoreTest, PickingTheSameBucketTwiceClearsItAndAnotherMonthForgetsIt)
{
    store->selectBucket("w1");
    EXPECT_FALSE(store->userSelectedBucketKey()) << "nothing to pick from";
    start("2025-06");
    sendReply("2025-06", 4200, true, {"w1", "w2"});
    // Checked against the buckets at hand when it is picked, so an unknown key is not remembered
    // for a later reply that might have it.
    store->selectBucket("w9");
    EXPECT_FALSE(store->userSelectedBucketKey()) << "a key not in the dashboard";
    store->selectBucket("w2");
    EXPECT_EQ(store->selectedBucketKey(), "w2");
    store->selectBucket("w2");
    EXPECT_FALSE(store->selectedBucketKey());
    store->selectBucket("w2");
    // The bucket w2 is gone from this reply. The choice itself is kept, which is why it takes
    // effect again once w2 is back.
    sendReply("2025-06", 4200, true, {"w1"});
    EXPECT_FALSE(store->selectedBucketKey()) << "a reply without the key hides the choice";
    EXPECT_EQ(store->userSelectedBucketKey(), "w2");
    sendReply("2025-06", 4200, true, {"w1", "w2"});
    EXPECT_EQ(store->selectedBucketKey(), "w2") << "and it returns with the key";
    setMonth("2025-05");
    EXPECT_FALSE(store->userSelectedBucketKey()) << "a change of month clears it";
}

// The store is reached through its page descriptor only, as the shell does it. The feature brings
// its own shared period, which must be set before the start for April to be asked for.
TEST_F(CashFlowStoreTest, ThePageStoreWarmsUpOnThePeriodRecoversABlockingFailureAndFeedsTheSidebar)
{
    shell::FeatureRegistry registry(shell::FeatureRegistry::Services{h.facade.get(), h.timers.get(), nullptr, {}, {}, {}, {}, false});
    registerInsights(registry);
    const shell::PageStoreDescriptor *d = registry.catalog().find(registry.catalog().idNamed(u"cashFlow"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->statusSection, navigation::AuthenticatedSection::CashFlow);
    auto *shared = registry.provided().get<InsightsPeriod>();
    ASSERT_TRUE(shared);
    shared->setMonth(QStringLiteral("2025-04"));
    auto made = d->create(h.facade.get());
    auto *cashFlow = qobject_cast<CashFlowStore *>(made.get());
    ASSERT_TRUE(cashFlow);
    d->start(*made, h.facade.get());
    // Starting twice must not open the feeds twice; the count below stays at one.
    d->start(*made, h.facade.get());
    pump();
    EXPECT_EQ(queries(kDashboards), 1u);
    EXPECT_EQ(cashFlow->month(), "2025-04");
    EXPECT_FALSE(d->status(*made, h.facade.get())) << "nothing shown yet";

    fail(kDashboards, "Connection lost");
    d->recoverAfterReconnect(*made);
    pump();
    EXPECT_EQ(queries(kDashboards), 2u) << "a failure with nothing shown reloads";
    // The reply answers the subscription the recovery opened. Income of 50 less the fixed spend of
    // 100 leaves -50, which the sidebar shows as 50 over.
    send(kDashboards, cashFlowReplyJson("2025-04", 50));
    const auto line = d->status(*made, h.facade.get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "$50 over") << "100 spent of 50";
    // April is on screen now, so the failure does not block. Its own retry is already waiting on
    // the timers, and a reload on reconnect would only ask a second time.
    fail(kDashboards, "Connection lost");
    d->recoverAfterReconnect(*made);
    pump();
    EXPECT_EQ(queries(kDashboards), 2u) << "with a dashboard shown the store re-opens by itself";
}

} // namespace
} // namespace fenlark::insights::testing
