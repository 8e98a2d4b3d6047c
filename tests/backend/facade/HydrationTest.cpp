/*
 * Checks how a freshly started facade fills itself from the snapshots of an earlier run. SetUp
 * writes the snapshots, reopens the cache and builds a second facade on the same fakes. Each test
 * starts hydrateSnapshots and calls settle before it looks at the result; what it does between the
 * two, such as a live value, a month change, a reset or another user, decides which of the values
 * read may still be applied.
 */
#include "FacadeHarness.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/facade/TransactionHistoryModel.h"

#include "backend/records/ReviewQueueItem.h"
#include "backend/records/TransferSuggestion.h"

#include <gtest/gtest.h>

namespace fenlark::backend::testing {
namespace {

using namespace records;
using snapshots::testing::summary;
using snapshots::testing::transaction;

BudgetAccount account(std::string name)
{
    // The id is built before the name is moved away. Two calls with the same name give equal
    // accounts, which the comparisons below rely on.
    BudgetAccount a;
    a.id = "acc_" + name;
    a.name = std::move(name);
    return a;
}

std::vector<BudgetTransaction> historyRows(int count)
{
    std::vector<BudgetTransaction> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(transaction("t" + std::to_string(1000 + i), "2025-03-01"));
    return rows;
}

class HydrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // What an earlier run of user_1 in org_1 left behind.
        h.cache().write(std::vector{account("Everyday")}, "backend.accounts");
        h.cache().write(summary(250), "backend.transactionSummary.2025-03");
        // More rows than hydration shows, so that its limit of 200 becomes visible.
        h.cache().write(historyRows(350), "backend.transactionHistory");
        ReviewQueueItem item;
        item.id = "r1";
        h.cache().write(std::vector{item}, "backend.review.pending");
        h.cache().write(std::vector{TransferSuggestion{"o", "i", 5, "2025-03-01", "2025-03-02", "x", "Transfer", {}, {}}},
                        "backend.review.transferSuggestions");
        // The new facade sees just what has been stored by the time of the reopen, so the writes
        // are settled first.
        h.settle();
        h.snapshots.reopen(); // a new run: nothing in memory
        FenlarkBackend::Dependencies d;
        d.client = h.client;
        d.snapshots = h.snapshots.cache;
        d.auth = h.auth;
        d.timers = h.timers;
        d.settings = h.settings;
        d.watchNetworkPath = false;
        // Reads the harness clock at each call, so a test can move the date after the facade is
        // built.
        d.now = [this] { return h.now; };
        // The new facade is built before the assignment destroys the old one, so both hold the
        // shared fakes for a moment.
        h.facade = std::make_unique<FenlarkBackend>(std::move(d));
    }
    void settle()
    {
        h.settle();
        h.drain();
    }

    FacadeHarness h;
};

TEST_F(HydrationTest, TheLastKnownDataShowsAtOnce)
{
    h.facade->hydrateSnapshots("user_1", "org_1");
    settle();
    EXPECT_EQ(h.facade->accounts(), std::vector{account("Everyday")});
    EXPECT_EQ(h.facade->transactionSummary(), summary(250));
    EXPECT_EQ(h.facade->history().transactionHistory().size(), 200u) << "at most the first 200 history rows";
    EXPECT_EQ(h.facade->review().reviewPending().size(), 1u);
    EXPECT_FALSE(h.facade->review().reviewPendingHasLoaded()) << "a snapshot is not a delivered page";
    EXPECT_EQ(h.facade->review().reviewTransferSuggestions().size(), 1u);
    EXPECT_TRUE(h.facade->snapshotDate());
    EXPECT_EQ(h.cache().preparedScope(), "user_1:org_1");

    // The same scope again reads nothing.
    h.client->auth.send(BackendAuthState::Authenticated);
    h.auth->signIn(QStringLiteral("user_1"));
    h.deliver();
    // An empty live list replaces the hydrated account. If the second hydration read the cache
    // again, Everyday would come back.
    h.send("accounts:getAccounts", std::vector<BudgetAccount>{});
    h.facade->hydrateSnapshots("user_1", "org_1");
    settle();
    EXPECT_TRUE(h.facade->accounts().empty());
}

TEST_F(HydrationTest, ALiveValueThatCameFirstWins)
{
    h.auth->signIn(QStringLiteral("user_1"));
    h.client->auth.send(BackendAuthState::Authenticated);
    h.deliver();
    h.facade->hydrateSnapshots("user_1", "org_1");
    // Arrives after hydration has started but before its reads are settled; the stored Everyday
    // must not replace it.
    h.send("accounts:getAccounts", std::vector{account("Live")});
    settle();
    EXPECT_EQ(h.facade->accounts(), std::vector{account("Live")});
}

TEST_F(HydrationTest, AMonthChangeOrAResetInBetweenLeavesTheTargetsAlone)
{
    h.facade->hydrateSnapshots("user_1", "org_1");
    // The summary is stored under its month, so the March value no longer fits. Accounts belong to
    // no month and still arrive.
    h.now = FacadeHarness::day(2025, 4, 1);
    h.facade->refreshCurrentMonth();
    settle();
    EXPECT_EQ(h.facade->transactionSummary(), FenlarkBackend::emptySummary()) << "March's summary is not April's";
    EXPECT_FALSE(h.facade->accounts().empty());

    // Writes the snapshots again and builds another facade for the second half. The clock stays on
    // the first of April, so the summary is not checked there.
    HydrationTest::SetUp();
    h.facade->hydrateSnapshots("user_1", "org_1");
    h.facade->resetAllData();
    settle();
    EXPECT_TRUE(h.facade->accounts().empty());
    EXPECT_FALSE(h.facade->snapshotDate());
}

TEST_F(HydrationTest, AnotherUserResetsEverythingFirst)
{
    h.facade->hydrateSnapshots("user_1", "org_1");
    // The first user's reads are still under way here. Without an organization the scope gets a
    // fixed placeholder in its second half.
    h.facade->hydrateSnapshots("user_2", std::nullopt);
    settle();
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::signedOut());
    EXPECT_TRUE(h.facade->accounts().empty()) << "the first user's reads are never applied";
    EXPECT_TRUE(h.facade->history().transactionHistory().empty());
    EXPECT_EQ(h.cache().preparedScope(), "user_2:no-active-org");
}

} // namespace
} // namespace fenlark::backend::testing
