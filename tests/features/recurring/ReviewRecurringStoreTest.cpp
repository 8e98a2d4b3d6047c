// The suggestions feed over the facade on a fake client: what it keeps, what it publishes, and
// its own retry loop on fake timers.
#include "RecurringFixtures.h"

#include "../../backend/facade/StoreHarness.h"

#include "features/recurring/store/ReviewRecurringStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::recurring::testing {
namespace {

using fenlark::testing::FakeTimers;

std::vector<std::string> ids(const std::vector<RecurringSeriesSuggestion> &suggestions)
{
    std::vector<std::string> out;
    for (const auto &s : suggestions)
        out.push_back(s.id.str());
    return out;
}

class ReviewRecurringStoreTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Declared before the store so that it outlives it: a store that goes away with a retry
    // pending still has to cancel it here.
    FakeTimers timers;
    // Held by pointer so that a test can destroy the store halfway and look at what it leaves
    // behind.
    std::unique_ptr<ReviewRecurringStore> store =
        std::make_unique<ReviewRecurringStore>(ReviewRecurringStore::Dependencies{h.facade.get(), &timers});
};

TEST_F(ReviewRecurringStoreTest, SettledSeriesAreLeftOutAndAnUnchangedListIsNotPublished)
{
    store->subscribe();
    pump();
    QSignalSpy changes(store.get(), &ReviewRecurringStore::suggestionsChanged);
    // One series of each status. Confirmed and suppressed are settled and dropped; detected,
    // missed and ended stay, in the order sent.
    const std::string list = listJson({seriesJson("d", "detected"), seriesJson("c", "confirmed"), seriesJson("s", "suppressed"),
                                       seriesJson("m", "missed"), seriesJson("e", "ended")});
    send(kList, list);
    EXPECT_EQ(ids(store->suggestions()), (std::vector<std::string>{"d", "m", "e"}));
    send(kList, list);
    // This raw list differs from the last one, but what is kept of it does not. The comparison
    // therefore has to come after the filtering, or the signal would fire again.
    send(kList, listJson({seriesJson("d", "detected"), seriesJson("m", "missed"), seriesJson("e", "ended")}));
    EXPECT_EQ(changes.count(), 1) << "the same kept list again changes nothing";

    send(kList, listJson({seriesJson("c", "confirmed"), seriesJson("s", "suppressed")}));
    EXPECT_TRUE(store->suggestions().empty());
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(ReviewRecurringStoreTest, FiveRetriesInARowThenItStaysFailedUntilReload)
{
    store->subscribe();
    pump();
    send(kList, listJson({seriesJson("d", "detected")}));
    std::vector<long long> waits;
    // Runs up to the sixth failure, which finds no timer and leaves the loop. The waits double
    // from 2 to 16 seconds and then stay at 16.
    for (int failure = 1; failure <= 6; ++failure) {
        fail(kList);
        EXPECT_TRUE(store->hasFailed());
        const auto pending = timers.pendingSeconds();
        if (pending.empty())
            break;
        ASSERT_EQ(pending.size(), 1u);
        waits.push_back(pending.front());
        // A subscribe() during the wait must not cut it short: the query count still equals the
        // number of failures so far.
        store->subscribe();
        pump();
        EXPECT_EQ(queries(kList), std::size_t(failure)) << "the failed subscription is held until the retry";
        timers.fire();
        // Checked before the pump: the failed state ends when the timer fires, not when the new
        // subscription delivers.
        EXPECT_FALSE(store->hasFailed()) << "retrying";
        pump();
    }
    EXPECT_EQ(waits, (std::vector<long long>{2, 4, 8, 16, 16}));
    EXPECT_TRUE(store->hasFailed());
    EXPECT_TRUE(timers.pending().empty()) << "the sixth failure schedules nothing";
    // The first subscription and five retries.
    EXPECT_EQ(queries(kList), 6u);
    EXPECT_EQ(ids(store->suggestions()), std::vector<std::string>{"d"}) << "the last list stays through failures";

    store->reload();
    pump();
    EXPECT_FALSE(store->hasFailed());
    EXPECT_EQ(queries(kList), 7u);
    fail(kList);
    EXPECT_EQ(timers.pendingSeconds(), std::vector<long long>{2}) << "reload starts the count again";
}

TEST_F(ReviewRecurringStoreTest, AValueResetsTheCount)
{
    store->subscribe();
    pump();
    fail(kList);
    timers.fire();
    pump();
    // The retry did open a subscription, but no value came, so the count goes on and the next wait
    // is 4 seconds. Opening alone resets nothing.
    fail(kList);
    EXPECT_EQ(timers.pendingSeconds(), std::vector<long long>{4});
    timers.fire();
    pump();
    // Even an empty list is a value and sets the count back, so the next failure waits 2 seconds
    // again.
    send(kList, "[]");
    EXPECT_EQ(store->retryAttempts(), 0);
    fail(kList);
    EXPECT_EQ(timers.pendingSeconds(), std::vector<long long>{2});
}

TEST_F(ReviewRecurringStoreTest, ReloadDuringAPendingRetrySubscribesOnceAtOnce)
{
    store->subscribe();
    pump();
    fail(kList);
    ASSERT_TRUE(store->isRetryPending());
    store->reload();
    pump();
    // The first subscription and the one from reload(). Had the timer been left running, it would
    // have opened a third.
    EXPECT_EQ(queries(kList), 2u);
    EXPECT_FALSE(store->isRetryPending());
    EXPECT_EQ(timers.fire(), 0) << "the pending retry was cancelled";
    pump();
    EXPECT_EQ(queries(kList), 2u);
    // The failed subscription was let go when the new one opened.
    EXPECT_EQ(h.client->liveCount(), 1u);
}

TEST_F(ReviewRecurringStoreTest, AStoreThatWentAwayLeavesNoRetryBehind)
{
    store->subscribe();
    pump();
    fail(kList);
    ASSERT_EQ(timers.pending().size(), 1u);
    // Destroying the store must cancel its timer, whose callback would otherwise run on an object
    // that is gone.
    store.reset();
    EXPECT_TRUE(timers.pending().empty());
}

} // namespace
} // namespace fenlark::recurring::testing
