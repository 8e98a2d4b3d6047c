/*
 * Checks DashboardIntelStore against a fake backend, with a clock and timers that the test moves
 * by hand. Starting the store opens the insights, upcoming, daily spend and draft queries and asks
 * for the month's budgets; values sent on the queries then show up in the store's getters and
 * signals. The failure tests follow one retry count that the queries share, and the write tests
 * take a draft through apply, line update and dismissal. Queries are counted after a pump, while
 * state that the store changes at once is checked before it.
 */
#include "DashboardHarness.h"

#include "features/dashboard/insights/store/DashboardIntelStore.h"
#include "backend/records/RecordCodec.h"
#include "support/FakeHouseholdAccess.h"

#include <gtest/gtest.h>

namespace fenlark::dashboard::testing {
namespace {

const char *kInsights = "insights:getDashboardInsights";
const char *kUpcoming = "insights:getUpcomingRecurring";
const char *kDaily = "analytics:getDailyCumulativeSpend";
const char *kDraft = "budgetDerivation:getBudgetDraft";
const char *kEnsure = "budgets:ensureCurrentMonthBudgets";
const char *kApply = "budgetDerivation:applyBudgetDraft";
const char *kDismiss = "budgetDerivation:dismissBudgetDraft";
const char *kUpdate = "budgetDerivation:updateDraftLine";

const char *kDraftJson = R"({"_id":"draft_1","targetMonth":"2025-04","proposedTotal":900,"conservativeMonthlyIncome":4000,)"
                         R"("isProposer":true,"lines":[{"categoryId":"c1","categoryName":"Food","classification":"steady",)"
                         R"("scope":"joint","proposedAmount":400,"confidence":"high","reason":"Median","lineStatus":"pending"}]})";

class IntelStoreTest : public ::testing::Test
{
protected:
    void startAndSettle()
    {
        store.start();
        d.pump();
    }

    DashboardHarness d;
    DashboardIntelStore store{{d.h.facade.get(), d.h.timers, d.clock()}};
};

TEST_F(IntelStoreTest, StartsOnceAndAsksForTheMonthsBudgetsOnce)
{
    startAndSettle();
    // A second start in the same month changes nothing: the queries stay at one each, and so does
    // the request for budgets.
    store.start();
    d.pump();
    for (const char *name : {kInsights, kUpcoming, kDaily, kDraft})
        EXPECT_EQ(d.queries(name), 1u) << name;
    EXPECT_EQ(d.h.calls(kEnsure), 1u);
    EXPECT_EQ(d.h.live(kDaily)->args, R"({"month":"2025-03"})");
    EXPECT_EQ(d.h.live(kInsights)->args, "");
}

// A viewer's store reads everything but asks for no budgets, at start or in a new month, and
// its draft writes fail without a call.
TEST_F(IntelStoreTest, AViewersStartSendsNoWrite)
{
    // The viewer's writes are built on this object's address, so it is declared first and outlives
    // the viewer.
    fenlark::testing::FakeHouseholdAccess access(true);
    DashboardIntelStore::Dependencies dependencies{d.h.facade.get(), d.h.timers, d.clock()};
    dependencies.writes = household::HouseholdWrites(&access);
    // The fixture's own store is not started in this test, so the queries and calls counted below
    // come from the viewer.
    DashboardIntelStore viewer(std::move(dependencies));
    viewer.start();
    d.pump();
    for (const char *name : {kInsights, kUpcoming, kDaily, kDraft})
        EXPECT_EQ(d.queries(name), 1u) << name;
    d.h.now = FacadeHarness::day(2025, 4, 1);
    viewer.start();
    d.pump();
    EXPECT_EQ(viewer.dailySpendMonth(), "2025-04");
    EXPECT_EQ(d.h.calls(kEnsure), 0u);

    d.send(kDraft, kDraftJson);
    std::vector<bool> sent;
    viewer.applyBudgetDraft([&](std::optional<BudgetDraftApplyResult> r) { sent.push_back(r.has_value()); });
    viewer.dismissBudgetDraft([&](bool ok) { sent.push_back(ok); });
    d.pump();
    EXPECT_EQ(sent, std::vector<bool>({false, false}));
    EXPECT_EQ(d.h.calls(kApply) + d.h.calls(kDismiss), 0u);
    EXPECT_FALSE(viewer.isApplyingDraft());
}

TEST_F(IntelStoreTest, RetriesFiveTimesWithGrowingDelaysThenWaitsForARestart)
{
    startAndSettle();
    std::vector<long long> delays;
    // Fires the retry and fails it again. The delay doubles from 2 seconds and stops at 16, giving
    // 2, 4, 8, 16, 16; the sixth failure schedules nothing, which leaves the loop.
    for (int i = 0; i < 6; ++i) {
        d.fail(kInsights);
        ASSERT_TRUE(store.hasFailed());
        const auto pending = d.h.timers->pendingSeconds();
        if (pending.empty())
            break;
        delays.push_back(pending.back());
        d.h.timers->fire();
        d.pump();
    }
    EXPECT_EQ(delays, (std::vector<long long>{2, 4, 8, 16, 16}));
    EXPECT_TRUE(store.hasFailed());
    EXPECT_FALSE(store.hasPendingRetry());
    EXPECT_EQ(store.retryAttempts(), 5);

    store.restart();
    d.pump();
    EXPECT_FALSE(store.hasFailed());
    d.fail(kInsights);
    EXPECT_EQ(d.h.timers->pendingSeconds().back(), 2) << "a restart counts from zero again";
}

TEST_F(IntelStoreTest, AValueResetsTheCountAndARestartCancelsTheSleepingRetry)
{
    startAndSettle();
    d.fail(kUpcoming);
    d.h.timers->fire();
    d.pump();
    d.fail(kUpcoming);
    EXPECT_EQ(store.retryAttempts(), 2);
    d.h.timers->fire();
    d.pump();
    // The count belongs to the store and not to one query: two failures of upcoming made it 2, and
    // a value on insights sets it back to 0.
    d.send(kInsights, "[]");
    EXPECT_EQ(store.retryAttempts(), 0);
    EXPECT_FALSE(store.hasFailed());

    d.fail(kDraft);
    ASSERT_TRUE(store.hasPendingRetry());
    // Read after the failure, so one more query can only come from the restart. If the sleeping
    // retry survived, firing the timers would add a second.
    const auto before = d.queries(kDraft);
    store.restart();
    d.pump();
    EXPECT_EQ(d.queries(kDraft), before + 1);
    EXPECT_EQ(d.h.timers->fire(), 0) << "the cancelled retry does not start again";
    EXPECT_EQ(d.queries(kDraft), before + 1);
}

TEST_F(IntelStoreTest, PublishesOnlyChangedValuesAndNullClearsTheDraft)
{
    startAndSettle();
    QSignalSpy drafts(&store, &DashboardIntelStore::budgetDraftChanged);
    QSignalSpy upcoming(&store, &DashboardIntelStore::upcomingChanged);
    d.send(kDraft, "null");
    EXPECT_EQ(drafts.count(), 0) << "absent and null are equal";
    d.send(kDraft, kDraftJson);
    ASSERT_TRUE(store.budgetDraft());
    // A line's id joins category and scope, so the same category can stand once as joint and once
    // as personal.
    EXPECT_EQ(store.budgetDraft()->lines.at(0).id(), "c1-joint");
    // A value equal to the current one raises no signal. Of the five sends in this test, the first
    // draft and the first null after it do, which makes 2.
    d.send(kDraft, kDraftJson);
    d.send(kDraft, "null");
    d.send(kDraft, "null");
    EXPECT_EQ(drafts.count(), 2);
    EXPECT_FALSE(store.budgetDraft());

    const char *page = R"({"items":[],"totalOutflow":0,"totalInflow":0})";
    d.send(kUpcoming, page);
    d.send(kUpcoming, page);
    EXPECT_EQ(upcoming.count(), 1) << "the first page differs from none; the second is the same";
}

TEST_F(IntelStoreTest, ASnapshotIsShownFirstAndKeepsItsKeys)
{
    BudgetDraft draft;
    draft.id = "draft_9";
    draft.targetMonth = "2025-03";
    d.h.cache().write(std::optional<BudgetDraft>(draft), "dashboard.budgetDraft");
    // The snapshot is written and settled before the store starts. This test sends nothing on the
    // draft query, so the draft shown at the end comes from the cache.
    d.h.settle();
    const std::string written = records::encode(std::optional<BudgetDraft>(draft)).value();
    // Searching backwards from position 0 can match only at the start, so this pins the first two
    // keys and their order.
    EXPECT_EQ(written.rfind(R"({"_id":"draft_9","targetMonth":"2025-03",)", 0), 0u) << written;
    EXPECT_EQ(written.find("kind"), std::string::npos) << "an absent kind is left out, not null";
    startAndSettle();
    ASSERT_TRUE(store.budgetDraft());
    EXPECT_EQ(store.budgetDraft()->id, "draft_9");
}

TEST_F(IntelStoreTest, AfterTheMonthRollsOverTheChartFollowsTheNewMonth)
{
    startAndSettle();
    // Keeps hold of the March query, so a value can still be sent on it after the store has moved
    // to April.
    const auto march = d.h.live(kDaily);
    d.send(kDaily, R"([{"date":"2025-03-01","spent":5,"cumulative":5}])");
    ASSERT_EQ(store.dailySpend().size(), 1u);

    d.h.now = FacadeHarness::day(2025, 4, 1);
    store.start();
    // Checked before the pump: the points go as soon as start sees the new month, not when April's
    // first value arrives.
    EXPECT_TRUE(store.dailySpend().empty()) << "last month's points do not stand for this month";
    d.pump();
    EXPECT_EQ(store.dailySpendMonth(), "2025-04");
    EXPECT_EQ(d.h.live(kDaily)->args, R"({"month":"2025-04"})");
    EXPECT_EQ(d.queries(kInsights), 1u) << "the other subscriptions stay";
    EXPECT_EQ(d.h.calls(kEnsure), 2u) << "the new month's budgets are asked for";

    march->send(R"([{"date":"2025-03-31","spent":5,"cumulative":900}])");
    d.pump();
    EXPECT_TRUE(store.dailySpend().empty()) << "a late value of March is dropped";
    d.send(kDaily, R"([{"date":"2025-04-01","spent":7,"cumulative":7}])");
    ASSERT_EQ(store.dailySpend().size(), 1u);
    EXPECT_EQ(store.dailySpend().front().date, "2025-04-01");
    // The month is part of the cache key, so April's points are stored apart from those of other
    // months.
    EXPECT_TRUE(d.h.cache().cachedValue<std::vector<DailySpendPoint>>("dashboard.dailySpend.2025-04"));
}

TEST_F(IntelStoreTest, ApplySendsOnceAndReportsItsFailure)
{
    startAndSettle();
    std::vector<std::optional<BudgetDraftApplyResult>> results;
    const auto record = [&](std::optional<BudgetDraftApplyResult> r) { results.push_back(r); };

    store.applyBudgetDraft(record);
    EXPECT_EQ(d.h.calls(kApply), 0u);
    EXPECT_FALSE(store.isApplyingDraft());

    d.send(kDraft, kDraftJson);
    store.applyBudgetDraft(record);
    // The first apply is still waiting for its reply, so this one is not sent and its callback
    // gets no result.
    store.applyBudgetDraft(record);
    EXPECT_EQ(d.h.calls(kApply), 1u);
    EXPECT_TRUE(store.isApplyingDraft());
    EXPECT_EQ(d.h.call(kApply)->args, R"({"draftId":"draft_1","acceptPending":true})");
    d.refuse(kApply, "Uncaught Error: Draft is stale\n  at handler");
    EXPECT_FALSE(store.isApplyingDraft());
    // The text shown to the user loses the Uncaught Error prefix and whatever follows the first
    // line.
    EXPECT_EQ(store.draftErrorMessage(), "Draft is stale");
    EXPECT_TRUE(store.budgetDraft());

    store.applyBudgetDraft(record);
    d.reply(kApply, R"({"targetMonth":"2025-04","appliedCount":1,"skippedCount":0,"lumpyCount":0,"appliedTotal":400})");
    // Four applies give four answers: the one without a draft, the duplicate and the refusal are
    // empty, and the last carries the 400.
    ASSERT_EQ(results.size(), 4u);
    EXPECT_FALSE(results[0]);
    EXPECT_FALSE(results[1]);
    EXPECT_FALSE(results[2]);
    ASSERT_TRUE(results[3]);
    EXPECT_EQ(results[3]->appliedTotal, 400);
    EXPECT_EQ(store.draftErrorMessage(), "Draft is stale") << "a success does not clear the last error";
}

TEST_F(IntelStoreTest, LineUpdatesAndDismissalCarryOnlyTheirKeys)
{
    startAndSettle();
    d.send(kDraft, kDraftJson);
    const auto line = store.budgetDraft()->lines.front();
    // True sends skip and false sends accept. The call names the line by draft, category and scope
    // and carries no amount.
    store.updateDraftLine(line, true);
    EXPECT_EQ(d.h.call(kUpdate)->args, R"({"draftId":"draft_1","categoryId":"c1","scope":"joint","action":"skip"})");
    store.updateDraftLine(line, false);
    EXPECT_EQ(d.h.call(kUpdate)->args, R"({"draftId":"draft_1","categoryId":"c1","scope":"joint","action":"accept"})");

    std::optional<bool> accepted;
    store.dismissBudgetDraft([&](bool ok) { accepted = ok; });
    EXPECT_EQ(d.h.call(kDismiss)->args, R"({"draftId":"draft_1"})");
    d.refuse(kDismiss, "Not allowed");
    EXPECT_EQ(accepted, false);
    EXPECT_EQ(store.draftErrorMessage(), "Not allowed");
    store.clearDraftError();
    EXPECT_FALSE(store.draftErrorMessage());
}

} // namespace
} // namespace fenlark::dashboard::testing
