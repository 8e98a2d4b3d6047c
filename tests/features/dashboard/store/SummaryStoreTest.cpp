/*
 * Follows the month summary store through its life: load() picks the month from the clock and
 * subscribes, equal replies are swallowed, and a new month clears the old figures. A failure
 * leaves the figures in place and arms a retry timer, which the tests fire by hand. Query counts
 * show whether a call really subscribed again.
 */
#include "DashboardHarness.h"

#include "features/dashboard/store/DashboardStore.h"

#include <gtest/gtest.h>

namespace fenlark::dashboard::testing {
namespace {

const char *kSummary = "transactions:getTransactionSummary";

// Builds a reply that decodes. Without withNet the netExpenses field is absent altogether, not
// null, to show that the store accepts a summary lacking it.
std::string summaryJson(double expenses, bool withNet = true)
{
    std::string json = R"({"totalIncome":5000,"totalExpenses":)" + std::to_string(expenses) + R"(,"netChange":1000,)";
    if (withNet)
        json += R"("netExpenses":)" + std::to_string(expenses) + ",";
    return json + R"("transactionCount":12,"expensesByCategory":[{"categoryId":"c1","categoryName":"Food","amount":-40}]})";
}

class SummaryStoreTest : public ::testing::Test
{
protected:
    DashboardHarness d;
    DashboardStore store{{d.h.facade.get(), d.clock()}};
};

TEST_F(SummaryStoreTest, LoadsTheMonthOnceAndClearsItWhenTheMonthChanges)
{
    QSignalSpy summaries(&store, &DashboardStore::summaryChanged);
    store.load();
    store.load();
    EXPECT_EQ(d.queries(kSummary), 1u);
    ASSERT_TRUE(d.h.live(kSummary));
    EXPECT_EQ(d.h.live(kSummary)->args, R"({"month":"2025-03"})");

    d.send(kSummary, summaryJson(300, false));
    ASSERT_TRUE(store.summary());
    EXPECT_FALSE(store.summary()->netExpenses);
    EXPECT_EQ(store.summary()->expensesByCategory.at(0).categoryName, "Food");
    d.send(kSummary, summaryJson(300, false));
    // The spy was there from the start and two equal replies were sent, so the single signal
    // belongs to the first.
    EXPECT_EQ(summaries.count(), 1) << "an equal summary publishes nothing";

    d.h.now = FacadeHarness::day(2025, 4, 1);
    store.load();
    EXPECT_FALSE(store.summary()) << "the old month's figures are gone before the new month answers";
    EXPECT_EQ(d.h.live(kSummary)->args, R"({"month":"2025-04"})");
    EXPECT_EQ(d.queries(kSummary), 2u);
}

TEST_F(SummaryStoreTest, AFailureKeepsTheFiguresAndRetriesThroughTheFacade)
{
    store.load();
    d.send(kSummary, summaryJson(300));
    // A copy to compare with, taken before the failure, so the later checks cover the whole
    // summary and not one figure.
    const auto shown = store.summary();

    // A reply without its count does not decode: the subscription fails.
    d.send(kSummary, R"({"totalIncome":1,"totalExpenses":1,"netChange":0,"expensesByCategory":[]})");
    EXPECT_TRUE(store.hasFailed());
    EXPECT_FALSE(store.isSubscribed());
    EXPECT_EQ(store.summary(), shown);
    EXPECT_EQ(d.h.timers->pendingSeconds(), std::vector<long long>{2});

    store.load();
    EXPECT_EQ(d.queries(kSummary), 1u) << "the same month does not subscribe again, even failed";

    // The retry subscribes again and clears the failed flag at once, before any reply; the old
    // figures stay meanwhile.
    d.h.timers->fire();
    EXPECT_FALSE(store.hasFailed());
    EXPECT_EQ(d.queries(kSummary), 2u);
    EXPECT_EQ(store.summary(), shown);

    d.fail(kSummary);
    EXPECT_EQ(d.h.timers->pendingSeconds(), std::vector<long long>{4}) << "the attempt count of the name is never reset";
}

TEST_F(SummaryStoreTest, ValuesOfAnEarlierSubscriptionAreDropped)
{
    store.load();
    // Keeps hold of the first subscription so that the test can still send through it after the
    // store has replaced it.
    const auto first = d.h.live(kSummary);
    store.subscribe();
    first->send(summaryJson(999));
    // Lets a late delivery arrive, so the empty summary means that the 999 was dropped and not
    // merely still on its way.
    d.pump();
    EXPECT_FALSE(store.summary());
    d.send(kSummary, summaryJson(10));
    ASSERT_TRUE(store.summary());
    EXPECT_EQ(store.summary()->totalExpenses, 10);
}

TEST_F(SummaryStoreTest, SubscribeWithoutAMonthOrFacadeChangesNothing)
{
    // No load() has run, so the store has no month to ask for.
    store.subscribe();
    EXPECT_EQ(d.queries(kSummary), 0u);
    EXPECT_FALSE(store.hasFailed());

    DashboardStore orphan({nullptr, d.clock()});
    orphan.load();
    orphan.subscribe();
    EXPECT_FALSE(orphan.isSubscribed());
    EXPECT_FALSE(orphan.hasFailed());
}

TEST_F(SummaryStoreTest, ARetryAfterTheStoreIsGoneDoesNothing)
{
    auto owned = std::make_unique<DashboardStore>(DashboardStore::Dependencies{d.h.facade.get(), d.clock()});
    owned->load();
    d.fail(kSummary);
    // The timer armed by the failure outlives the store. It still fires, as the count of 1 shows,
    // but must not reach the destroyed store or start a second query.
    owned.reset();
    EXPECT_EQ(d.h.timers->fire(), 1);
    EXPECT_EQ(d.queries(kSummary), 1u);
}

} // namespace
} // namespace fenlark::dashboard::testing
