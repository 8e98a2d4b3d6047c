/*
 * Checks that the savings summary store subscribes to its two queries once, publishes each value
 * it receives, equal or not, and keeps its values after a failure without retrying. Replies come
 * from the harness, and signals and query counts show what the store did with them.
 */
#include "DashboardHarness.h"

#include "features/dashboard/savings/store/DashboardSavingsSummaryStore.h"

#include <gtest/gtest.h>

namespace fenlark::dashboard::testing {
namespace {

const char *kSavingsSummary = "savingsGoals:getSavingsGoalSummary";
const char *kGoals = "savingsGoals:getSavingsGoals";

TEST(SavingsSummaryStore, StartsOnceAndTakesEveryValue)
{
    DashboardHarness d;
    DashboardSavingsSummaryStore store({d.h.facade.get()});
    QSignalSpy summaries(&store, &DashboardSavingsSummaryStore::summaryChanged);
    store.start();
    // The second start must add no queries; the counts of 1 below prove it.
    store.start();
    d.pump();
    EXPECT_EQ(d.queries(kSavingsSummary), 1u);
    EXPECT_EQ(d.queries(kGoals), 1u);
    EXPECT_EQ(d.h.live(kGoals)->args, R"({"includeInactive":false})");
    // Both values are optional, so "not answered yet" can be told apart from an answer with
    // nothing in it.
    EXPECT_FALSE(store.summary());
    EXPECT_FALSE(store.goals()) << "no goals yet is not an empty list";

    const char *summary = R"({"totalGoals":2,"activeGoals":2,"goalsReached":1,"totalSaved":900,"totalTarget":5000})";
    d.send(kSavingsSummary, summary);
    d.send(kSavingsSummary, summary);
    EXPECT_EQ(summaries.count(), 2) << "an equal value is assigned again";
    ASSERT_TRUE(store.summary());
    EXPECT_EQ(store.summary()->totalGoals, 2);

    d.send(kGoals, R"([{"_id":"g1","_creationTime":1,"clerkOrgId":"org","name":"Trip","targetAmount":3000,"currentAmount":600,"isActive":true,"percentComplete":20,"contributionCount":2}])");
    ASSERT_TRUE(store.goals());
    EXPECT_EQ(store.goals()->size(), 1u);

    // A failure keeps the values and is not retried.
    d.fail(kGoals);
    EXPECT_TRUE(store.goals());
    EXPECT_TRUE(d.h.timers->pending().empty());
    // Starting again after the failure does not subscribe anew either, so the count stays at 1.
    store.start();
    EXPECT_EQ(d.queries(kGoals), 1u);
}

} // namespace
} // namespace fenlark::dashboard::testing
