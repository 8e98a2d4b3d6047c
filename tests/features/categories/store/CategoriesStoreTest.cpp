// The categories store over the facade on a fake client: which feeds a start arms and with what,
// a new month, the loaded rule, failed feeds and their retries, the two flags on fake timers, the
// hidden categories and the sidebar line.
#include "../../../backend/facade/StoreHarness.h"

#include "features/categories/store/CategoriesStore.h"
#include "features/categories/store/CategoriesStoreDescriptor.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::categories {
namespace {

using backend::testing::FacadeHarness;
using fenlark::testing::FakeTimers;
using records::BackendConnectionState;
using realtime::ClientError;

const char *kBreakdown = "analytics:getCurrentMonthBudgetBreakdown";
const char *kBudgets = "budgets:getBudgetsForMonth";
const char *kRollover = "budgetRollovers:getMonthlySummary";
const char *kCategories = "categories:getCategories";

// The three payloads describe the same joint "food" line: base 100, spent 40 and, from the
// summary, a carry-in of 25 that makes the budget 125. Changing one of these amounts changes the
// expectations of several tests below.
const std::string kRow = R"([{"categoryId":"food","scope":"joint","budgeted":100,"actual":40}])";
const std::string kDocs = R"([{"_id":"b1","categoryId":"food","amount":100,"scope":"joint","categoryType":"Expense"}])";
const std::string kSummaries =
    R"([{"policyId":"p1","categoryId":"food","categoryName":"Food","scope":"joint","month":"2025-03","policyEnabled":true,)"
    R"("isEffective":true,"effectiveMonth":"2025-01","openingBalance":0,"baseBudget":100,"carryIn":25,"available":125,)"
    R"("actualExpense":40,"closingBalance":85,"lookbackMonths":2,"maxLookbackMonths":12}])";

class CategoriesStoreTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The facade's own subscriptions are not armed: what the client sees is the store's.
    std::size_t liveCount(const char *name) const
    {
        std::size_t n = 0;
        for (const auto &r : h.client->requests())
            n += r.kind == "query" && r.name == name && !r.cancelled->load() ? 1 : 0;
        return n;
    }
    void loadMonth()
    {
        send(kBreakdown, kRow);
        send(kBudgets, kDocs);
        send(kRollover, kSummaries);
    }

    // Read through the lambda given to the store, so assigning a new day moves the store's clock
    // without rebuilding it. The store is declared last because it takes the address of flags, and
    // members are destroyed in reverse order.
    std::chrono::system_clock::time_point today = FacadeHarness::day(2025, 3, 15);
    FakeTimers flags;
    CategoriesStore store{{h.facade.get(), &flags, [this] { return today; }}};
};

TEST_F(CategoriesStoreTest, StartArmsTheFourFeedsOnceAMonth)
{
    EXPECT_EQ(queries(kBreakdown) + queries(kCategories), 0u) << "nothing before start";
    // A retry before the first start must arm nothing: feeds that were never started are not
    // failed feeds.
    store.retryFailedFeeds();
    EXPECT_EQ(queries(kBreakdown), 0u);

    store.start();
    pump();
    for (const char *name : {kBreakdown, kBudgets, kRollover})
        EXPECT_EQ(h.live(name)->args, R"({"month":"2025-03"})") << name;
    EXPECT_EQ(h.live(kCategories)->args, R"({"includeInactive":true})");
    EXPECT_EQ(flags.pendingSeconds(), (std::vector<long long>{8, 3})) << "connected already: the settle timer runs";

    // A second start within the same month must leave the running feeds and the two timers alone,
    // so callers may repeat it freely.
    store.start();
    pump();
    for (const char *name : {kBreakdown, kBudgets, kRollover, kCategories})
        EXPECT_EQ(queries(name), 1u) << name;
    EXPECT_EQ(flags.pending().size(), 2u);

    // The new month is noticed at the next start, not when the date changes. The three month-bound
    // feeds are then armed again with 2025-04, while the categories feed keeps running.
    today = FacadeHarness::day(2025, 4, 1);
    store.start();
    pump();
    for (const char *name : {kBreakdown, kBudgets, kRollover})
        EXPECT_EQ(h.live(name)->args, R"({"month":"2025-04"})") << name;
    EXPECT_EQ(queries(kCategories), 1u) << "the hidden categories are not month-bound";
    EXPECT_EQ(liveCount(kBreakdown), 1u) << "the old month's feed is cancelled";
}

TEST_F(CategoriesStoreTest, LoadedWithRolloversOrTheirFailure)
{
    store.start();
    pump();
    QSignalSpy changed(&store, &CategoriesStore::budgetsChanged);
    send(kBreakdown, kRow);
    send(kBudgets, kDocs);
    EXPECT_FALSE(store.isLoaded());
    EXPECT_EQ(store.budgetLines().joint.at("food"), (BudgetLine{100, 100, 0, 40})) << "lines read as far as they arrived";

    // A failed rollover feed completes the loading just as its data would, so the page is not held
    // back by carry-ins. The line stays at its base of 100 until the summaries arrive.
    fail(kRollover, "Connection lost");
    EXPECT_TRUE(store.rolloverFailed());
    EXPECT_TRUE(store.isLoaded());
    send(kBudgets, kDocs);
    // The three signals come from the breakdown, the budgets and the rollover failure; the
    // repeated budgets payload adds none.
    EXPECT_EQ(changed.count(), 3) << "an equal value is not published again";

    // These are the facade's retry timers, separate from the store's flag timers. Firing them arms
    // the rollover feed again, and the value then clears the failure and raises the budget to 100
    // + 25 = 125.
    h.timers->fire();
    pump();
    send(kRollover, kSummaries);
    EXPECT_FALSE(store.rolloverFailed());
    EXPECT_EQ(store.budgetLines().joint.at("food"), (BudgetLine{125, 100, 25, 40}));
}

TEST_F(CategoriesStoreTest, RowsWithoutScopeOrIdAreTheHouseholds)
{
    store.start();
    pump();
    send(kBreakdown, R"([{"categoryId":"food","budgeted":100,"actual":40}])");
    send(kBudgets, R"([{"categoryId":"rent","amount":900}])");
    // This failure is unlike a lost connection, but it too lets the month count as loaded. The row
    // and the document both lack a scope, so each makes a joint line.
    fail(kRollover, "Could not find function");
    ASSERT_TRUE(store.isLoaded());
    EXPECT_EQ(store.budgetLines().joint.size(), 2u);
}

TEST_F(CategoriesStoreTest, RetryableFailuresWaitUnderTheirNames)
{
    store.start();
    pump();
    fail(kBreakdown, "Connection lost");
    fail(kCategories, "Value does not match validator");
    EXPECT_EQ(h.facade->subscriptionRetryAttempts("macCategories.breakdown"), 1);
    EXPECT_EQ(h.facade->subscriptionRetryAttempts("macCategories.hidden"), 0) << "a validator refusal is not retried";
    EXPECT_FALSE(h.live(kBreakdown));

    // This retry runs ahead of the one already scheduled for the breakdown. It must skip the
    // categories feed, whose refusal would not be cured by asking again, and the timer fired later
    // must not arm a third breakdown query.
    store.retryFailedFeeds();
    pump();
    EXPECT_EQ(queries(kBreakdown), 2u);
    EXPECT_EQ(queries(kCategories), 1u) << "nor re-armed after a reconnect";

    h.timers->fire();
    pump();
    EXPECT_EQ(queries(kBreakdown), 2u) << "the scheduled retry finds the feed running again";
}

TEST_F(CategoriesStoreTest, TheFlagsFollowTheFirstStartAndTheFirstConnection)
{
    // Set before start because the harness begins connected, which would start the settle timer at
    // once. A failed connection leaves just the 8 second timer pending; reaching connected adds
    // the 3 second one, and later reconnects must not add another.
    h.facade->setConnectionState(BackendConnectionState::connecting());
    QSignalSpy flagsChanged(&store, &CategoriesStore::flagsChanged);
    store.start();
    h.facade->setConnectionState(BackendConnectionState::failed("down"));
    EXPECT_EQ(flags.pendingSeconds(), (std::vector<long long>{8}));
    h.facade->setConnectionState(BackendConnectionState::connected());
    h.facade->setConnectionState(BackendConnectionState::connecting());
    h.facade->setConnectionState(BackendConnectionState::connected());
    EXPECT_EQ(flags.pendingSeconds(), (std::vector<long long>{8, 3})) << "one settle timer, at the first connection";

    // The two flags are independent: the settle timer makes an empty result final without marking
    // the wait as expired. Each changes once, which gives the two signals counted below.
    flags.fire(std::chrono::seconds(3));
    EXPECT_TRUE(store.emptyIsSettled());
    EXPECT_FALSE(store.waitExpired());
    flags.fire(std::chrono::seconds(8));
    EXPECT_TRUE(store.waitExpired());
    EXPECT_EQ(flagsChanged.count(), 2);
}

TEST_F(CategoriesStoreTest, HiddenCategoriesAreInactiveAndNotSystem)
{
    store.start();
    pump();
    QSignalSpy changed(&store, &CategoriesStore::hiddenCategoriesChanged);
    // "B" has no isSystem field and "A" has it as false; both count as not system. "A" is an
    // income category, so the type does not matter here.
    const std::string list = R"([{"_id":"b","name":"B","type":"Expense","isActive":false},)"
                             R"({"_id":"s","name":"S","type":"Expense","isActive":false,"isSystem":true},)"
                             R"({"_id":"on","name":"On","type":"Expense","isActive":true},)"
                             R"({"_id":"a","name":"A","type":"Income","isActive":false,"isSystem":false}])";
    send(kCategories, list);
    std::vector<std::string> ids;
    for (const auto &c : store.hiddenCategories())
        ids.push_back(c.id.str());
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "a"})) << "in the server's order";
    send(kCategories, list);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(CategoriesStoreTest, TheSidebarLineWaitsForTheMonthAndTheCategories)
{
    const auto descriptor = categoriesStoreDescriptor(&flags, fenlark::platform::systemClock());
    EXPECT_EQ(descriptor.name, "categories");
    EXPECT_EQ((std::vector<int>{descriptor.creationOrder, descriptor.warmUpOrder, descriptor.recoveryOrder}),
              (std::vector<int>{10, 5, 7}));
    store.start();
    pump();
    loadMonth();
    // The month is complete at this point, but the status also needs the facade's own categories
    // and groups, which are armed by the sign-in below and are separate from the store's feed of
    // hidden categories.
    EXPECT_FALSE(descriptor.status(store, h.facade.get())) << "no categories yet";

    h.signInAndArm();
    h.send("categories:getCategoryGroups",
           std::vector{records::BudgetCategoryGroup{"g", "Food", "Expense", 0, false, true, std::nullopt}});
    records::BudgetCategory food;
    food.id = "food";
    food.name = "Food";
    food.type = "Expense";
    food.isActive = true;
    food.categoryGroupId = records::Text("g");
    h.send("categories:getCategories", std::vector{food}, "");
    pump();
    const auto status = descriptor.status(store, h.facade.get());
    ASSERT_TRUE(status);
    // The sidebar works from the base budget, 100 - 40 = 60; including the carry-in of 25 would
    // give 85.
    EXPECT_EQ(status->text, "$60 left");
}

} // namespace
} // namespace fenlark::categories
