// The set-aside feeds store over the facade on a fake client: its four feeds, the month it
// follows, retries under the facade's named service on fake timers, and the posting it sends by
// itself; and its place among the household's page stores.
#include "InboxFixtures.h"

#include "../../backend/facade/StoreHarness.h"

#include "features/inbox/InboxFeature.h"
#include "features/inbox/store/InboxStore.h"
#include "platform/reactive/CurrentValueSubject.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "support/FakeHouseholdAccess.h"
#include "support/FakeTimers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::inbox::testing {
namespace {

constexpr const char *kReleases = "accruals:getAccrualReleaseSuggestions";
constexpr const char *kInferred = "accruals:inferAccrualsFromHistory";
constexpr const char *kAccruals = "accruals:listAccruals";
constexpr const char *kSecondLook = "review:getSecondLook";
// The four queries above are spelled out, so a name changed in the store fails these tests. The
// posting's name is read from the store and follows such a change.
constexpr const char *kPost = InboxStore::kEnsurePosted;

// The harness is a base class and `store` a member, so the store is destroyed while the facade it
// was started with still exists. Tests mostly change something, pump, and then count the queries
// or calls that reached the fake client.
class InboxStoreTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    std::size_t allQueries() const
    {
        // The sum counts the queries opened so far, not those still live: four after a start, five
        // once one feed is subscribed again.
        std::size_t n = 0;
        for (const char *name : {kReleases, kInferred, kAccruals, kSecondLook})
            n += queries(name);
        return n;
    }
    void start()
    {
        store->start(h.facade.get());
        pump();
    }

    // The store reads the date through the lambda below, so assigning `today` moves its clock. The
    // new date takes effect when the store next asks for it, as on a refresh or start.
    std::chrono::system_clock::time_point today = backend::testing::FacadeHarness::day(2025, 3, 15);
    std::unique_ptr<InboxStore> store = std::make_unique<InboxStore>(InboxStore::Dependencies{[this] { return today; }});
};

TEST_F(InboxStoreTest, StartOpensTheFourFeedsOnceAndPublishesOnlyWhatChanged)
{
    start();
    start();
    for (const char *name : {kReleases, kInferred, kAccruals, kSecondLook})
        EXPECT_EQ(queries(name), 1u) << name << ": a second start only binds the backend again";
    EXPECT_EQ(h.live(kSecondLook)->args, R"({"month":"2025-03"})");
    EXPECT_EQ(h.live(kReleases)->args, "");
    EXPECT_FALSE(store->releases() || store->inferred() || store->accruals() || store->secondLook()) << "none before a value";

    // The spies are attached after the start, so they count published values alone. The second
    // look receives -100, -100 and -120 and therefore signals twice.
    QSignalSpy releases(store.get(), &InboxStore::releasesChanged);
    QSignalSpy looks(store.get(), &InboxStore::secondLookChanged);
    QSignalSpy inferred(store.get(), &InboxStore::inferredChanged);
    send(kReleases, listOf({releaseJson("a1", "t1")}));
    send(kReleases, listOf({releaseJson("a1", "t1")}));
    send(kInferred, listOf({inferredJson("s1")}));
    send(kSecondLook, secondLookJson({}, {lookChargeJson("t1", -100)}));
    send(kSecondLook, secondLookJson({}, {lookChargeJson("t1", -100)}));
    send(kSecondLook, secondLookJson({}, {lookChargeJson("t1", -120)}));
    EXPECT_EQ(releases.count(), 1) << "the same list again changes nothing";
    EXPECT_EQ(inferred.count(), 1);
    EXPECT_EQ(looks.count(), 2);
    ASSERT_TRUE(store->secondLook());
    EXPECT_EQ(store->secondLook()->charges.front().amount, -120);
    EXPECT_EQ(store->releases()->front().identity(), "a1|t1");
}

TEST_F(InboxStoreTest, ARefreshFollowsANewMonthWithTheSecondLookAlone)
{
    start();
    send(kSecondLook, secondLookJson({}, {lookChargeJson("t1", -100)}));
    // A refresh has two jobs: it moves the second look to a new month and subscribes failed feeds
    // again. Neither is due here, so the count stays at four.
    store->refresh();
    pump();
    EXPECT_EQ(allQueries(), 4u) << "the same month and nothing failed: nothing";

    today = backend::testing::FacadeHarness::day(2025, 4, 1);
    store->refresh();
    pump();
    EXPECT_EQ(store->month(), "2025-04");
    EXPECT_EQ(queries(kSecondLook), 2u);
    EXPECT_EQ(h.live(kSecondLook)->args, R"({"month":"2025-04"})");
    EXPECT_EQ(allQueries(), 5u) << "the other three feeds are left alone";
    ASSERT_TRUE(store->secondLook()) << "March's look stays until April's comes";
    EXPECT_EQ(store->secondLook()->charges.front().transactionId, "t1");
}

TEST_F(InboxStoreTest, ARefreshBeforeTheFirstStartOnlyTakesTheMonth)
{
    // Without a facade the refresh records the month and the named subscription leaves nothing
    // queued: the later start opens four queries, not five.
    store->refresh();
    store->subscribeFeed("secondLook");
    pump();
    EXPECT_EQ(store->month(), "2025-03");
    EXPECT_EQ(allQueries(), 0u) << "no backend yet";
    start();
    EXPECT_EQ(allQueries(), 4u);
}

TEST_F(InboxStoreTest, AFailedFeedKeepsItsValueAndIsRetriedUnderItsName)
{
    start();
    send(kAccruals, accrualListJson(false, {accrualItemJson("a1")}));
    fail(kAccruals);
    EXPECT_TRUE(store->hasFailed(InboxStore::Feed::Accruals));
    EXPECT_FALSE(store->isSubscribed(InboxStore::Feed::Accruals));
    ASSERT_TRUE(store->accruals()) << "the last list stays while the retry waits";
    // The first wait is 2 seconds and the next, below, is 4, although the feed was subscribed
    // again in between. A new subscription that has brought no value does not set the wait back to
    // 2.
    EXPECT_EQ(h.timers->pendingSeconds(), std::vector<long long>{2});
    h.timers->fire();
    pump();
    EXPECT_EQ(queries(kAccruals), 2u);
    EXPECT_FALSE(store->hasFailed(InboxStore::Feed::Accruals));

    // The second failure waits longer; a refresh meanwhile subscribes it at once, and the retry
    // then finds it no longer failed.
    fail(kAccruals);
    EXPECT_EQ(h.timers->pendingSeconds(), std::vector<long long>{4});
    store->refresh();
    pump();
    EXPECT_EQ(queries(kAccruals), 3u);
    // The retry looks at the failed mark when it fires, so a feed the refresh has already brought
    // back is not subscribed twice. That leaves 4 queries from the start, 1 from the retry and 1
    // from the refresh, 6 in all.
    h.timers->fire();
    pump();
    EXPECT_EQ(queries(kAccruals), 3u);
    EXPECT_EQ(allQueries(), 6u) << "only the failed feed came back";
}

TEST_F(InboxStoreTest, AStartOnceEveryFeedFailedSubscribesAllFourWithTheMonthAnew)
{
    start();
    // A second start opens nothing while the feeds are live. Here none is, so it opens them all
    // without waiting for the retry timers: 4 + 4 = 8.
    for (const char *name : {kReleases, kInferred, kAccruals, kSecondLook})
        fail(name);
    today = backend::testing::FacadeHarness::day(2025, 5, 2);
    start();
    EXPECT_EQ(allQueries(), 8u);
    EXPECT_EQ(h.live(kSecondLook)->args, R"({"month":"2025-05"})");
}

TEST_F(InboxStoreTest, FeedNamesOutsideTheTableAreIgnored)
{
    start();
    store->subscribeFeed("macInbox.secondLook");
    store->subscribeFeed("");
    pump();
    EXPECT_EQ(allQueries(), 4u);
    // A known name subscribes even while its feed is live, so the count goes to 2 although nothing
    // failed.
    store->subscribeFeed("inferred");
    pump();
    EXPECT_EQ(queries(kInferred), 2u);
}

TEST_F(InboxStoreTest, OnePostingAtATimeAndARefusalIsNotRepeated)
{
    start();
    QSignalSpy accruals(store.get(), &InboxStore::accrualsChanged);
    const std::string due = accrualListJson(true, {accrualItemJson("a1")});
    send(kAccruals, due);
    EXPECT_TRUE(store->isPosting());
    EXPECT_EQ(h.calls(kPost), 1u);
    EXPECT_EQ(h.call(kPost)->args, "") << "sent without arguments";

    // More values that ask for it while the request runs ask nothing more.
    send(kAccruals, due);
    send(kAccruals, accrualListJson(true, {accrualItemJson("a1"), accrualItemJson("a2")}));
    EXPECT_EQ(h.calls(kPost), 1u);
    EXPECT_EQ(accruals.count(), 2) << "only the changed list was published";

    // A viewer's request is refused: dropped, shown nowhere, and not sent again by itself.
    refuseWith(kPost, "FORBIDDEN", "Viewers can't change this household.");
    EXPECT_FALSE(store->isPosting());
    // Firing the timers shows that a refused posting schedules no retry, unlike a failed feed.
    h.timers->fire();
    pump();
    EXPECT_EQ(h.calls(kPost), 1u);

    // The next value that asks sends it again, also when the list itself is unchanged.
    send(kAccruals, accrualListJson(true, {accrualItemJson("a1"), accrualItemJson("a2")}));
    // Whether to post is decided for each value received, apart from the comparison that holds
    // back the signal. Tying it to accrualsChanged would lose this request, as the list is the
    // same as before.
    EXPECT_EQ(h.calls(kPost), 2u);
    EXPECT_EQ(accruals.count(), 2);
    reply(kPost, "null");
    EXPECT_FALSE(store->isPosting());
    send(kAccruals, accrualListJson(false, {accrualItemJson("a1"), accrualItemJson("a2")}));
    EXPECT_EQ(h.calls(kPost), 2u) << "nothing left to book";
}

// The posting is a write: not sent for a viewer, nor before the access knows the member; asked
// for meanwhile, it goes as soon as the member may write.
TEST_F(InboxStoreTest, TheSetAsidesArePostedOnlyWithWriteAccess)
{
    const std::string due = accrualListJson(true, {accrualItemJson("a1")});
    const struct
    {
        const char *name;
        std::function<void(fenlark::testing::FakeHouseholdAccess &)> before;
    } cases[] = {
        {"a viewer", [](fenlark::testing::FakeHouseholdAccess &a) { a.setReadOnly(true); }},
        {"no member known yet", [](fenlark::testing::FakeHouseholdAccess &a) { a.forget(); }},
    };
    // The fake client's call count runs on across both cases, so the expected total does too: 0
    // then 1 in the first, 1 then 2 in the second.
    std::size_t sent = 0;
    for (const auto &c : cases) {
        fenlark::testing::FakeHouseholdAccess access;
        c.before(access);
        // `access` is declared before the store that is given its address, so it is destroyed
        // after it. The fixture's own store is not started in this test, so the postings counted
        // come from `guarded`.
        InboxStore guarded({[this] { return today; }, &access});
        guarded.start(h.facade.get());
        pump();
        send(kAccruals, due);
        EXPECT_FALSE(guarded.isPosting()) << c.name;
        EXPECT_EQ(h.calls(kPost), sent) << c.name;
        // No new list is sent here: the change of access alone releases the posting that was held
        // back.
        access.setReadOnly(false);
        EXPECT_TRUE(guarded.isPosting()) << c.name;
        EXPECT_EQ(h.calls(kPost), ++sent) << c.name << ": once the member may write";
        reply(kPost, "null");
        access.setReadOnly(false);
        EXPECT_EQ(h.calls(kPost), sent) << c.name << ": asked once, sent once";
    }
}

TEST_F(InboxStoreTest, AStoreThatWentAwayLeavesItsRetryIdle)
{
    start();
    fail(kReleases);
    ASSERT_EQ(h.timers->pending().size(), 1u);
    // The retry is already scheduled when the store is destroyed, so its callback must not reach
    // the dead object. A query count still at 1 shows that it does nothing.
    store.reset();
    h.timers->fire();
    pump();
    EXPECT_EQ(queries(kReleases), 1u);
}

TEST_F(InboxStoreTest, TheFeatureRegistersTheStoreInItsPlaces)
{
    shell::FeatureRegistry registry;
    registerInbox(registry);
    const shell::PageStoreDescriptor *d = registry.catalog().find(registry.catalog().idNamed(u"inbox"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->creationOrder, 14);
    EXPECT_EQ(d->warmUpOrder, 14);
    EXPECT_EQ(d->recoveryOrder, 10);
    EXPECT_FALSE(d->statusSection) << "the Inbox line is the suggestions store's";

    auto bare = d->create(nullptr);
    ASSERT_TRUE(qobject_cast<InboxStore *>(bare.get())) << "made without a facade for renders and tests";
    // Start and recovery both have to cope with having no facade, and in the next block recovery
    // even comes ahead of start. The total of 4 below shows that none of these calls asked for
    // anything.
    d->start(*bare, nullptr);
    d->recoverAfterReconnect(*bare);

    auto made = d->create(h.facade.get());
    d->recoverAfterReconnect(*made);
    d->start(*made, h.facade.get());
    pump();
    EXPECT_EQ(allQueries(), 4u);
    fail(kInferred);
    d->recoverAfterReconnect(*made);
    pump();
    EXPECT_EQ(queries(kInferred), 2u) << "a reconnect subscribes the failed feed again";
}

TEST_F(InboxStoreTest, TheReviewSectionsStartOpensTheFeedsBeforeItsPageIsMade)
{
    shell::FeatureRegistry registry;
    registerInbox(registry);
    fenlark::testing::FakeTimers timers;
    rx::CurrentValueSubject<records::BackendConnectionState> connection{records::BackendConnectionState::signedOut()};
    shell::SessionPageStores stores(registry.catalog(), h.facade.get(), connection.publisher(), timers);
    registry.startPage(QStringLiteral("dashboard"), stores);
    pump();
    EXPECT_EQ(allQueries(), 0u) << "another section's start asks for nothing of the inbox";

    registry.startPage(QStringLiteral("review"), stores);
    pump();
    for (const char *name : {kReleases, kInferred, kAccruals, kSecondLook})
        EXPECT_EQ(queries(name), 1u) << name << ": asked for with the click, without the recurring feature registered";
    // The store found here is the one the click above started, so starting it again binds the same
    // store; a second store would have raised the total to 8.
    stores.find<InboxStore>()->start(h.facade.get());
    registry.startPage(QStringLiteral("review"), stores);
    pump();
    EXPECT_EQ(allQueries(), 4u) << "the page's own start and another click open nothing more";
}

} // namespace
} // namespace fenlark::inbox::testing
