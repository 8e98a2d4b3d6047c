// The debt store over the facade on a fake client: snapshot first, one start, the loaded
// flags and the error on failed feeds, reload, the simulations' generations and the
// arguments of the calls.
#include "../../backend/facade/StoreHarness.h"

#include "features/debt/store/DebtStore.h"
#include "features/debt/store/DebtStoreDescriptor.h"
#include "features/household/exports/HouseholdAccess.h"
#include "shell/ServiceDirectory.h"
#include "support/FakeHouseholdAccess.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::debt {
namespace {

using backend::testing::FacadeHarness;
using records::BackendConnectionState;

// The first five names are the feeds that a start opens. The simulation is queried only by
// runSimulations, and the sync is a call that start and reload send.
const char *kDebts = "debts:getDebts";
const char *kSummary = "debts:getDebtSummary";
const char *kStrategy = "debts:getPayoffStrategy";
const char *kComparison = "debtPlan:comparePayoffMethods";
const char *kActions = "debtPlan:getDebtNextActions";
const char *kSimulation = "debts:getDebtPayoffSimulation";
const char *kSync = "debts:syncCreditCardDebts";

// The id doubles as the name and is pasted in unescaped, so it must hold no quotes or backslashes.
// The balance goes through std::to_string, so 120 is written as 120.000000, which is still a valid
// JSON number.
std::string debtJson(const std::string &id, double balance)
{
    return R"({"_id":")" + id + R"(","name":")" + id + R"(","type":"Auto Loan","originalBalance":1000,"currentBalance":)"
         + std::to_string(balance)
         + R"(,"interestRate":5,"minimumPayment":50,"isActive":true,"startDate":"2024-01-01","totalPaid":0,)"
           R"("remainingPrincipal":0,"progressPercent":0,"estimatedPayoffMonths":10})";
}

const std::string kSummaryJson = R"({"totalDebt":1140,"totalMinimumPayments":150,"weightedAverageAPR":5,)"
                                 R"("totalInterestIfMinimums":80,"activeDebtCount":3,"estimatedPayoffMonths":9})";

// The month count is what tells one answer from another in the tests below; the breakdown stays
// empty.
std::string simulationJson(const char *strategy, int months)
{
    return std::string(R"({"strategy":")") + strategy + R"(","totalInterestPaid":10,"totalMonthsToPay":)" + std::to_string(months)
         + R"(,"totalPaid":1000,"monthlyBreakdown":[]})";
}

// The store is a member of the derived class, so it is destroyed before the StoreHarness base is.
class DebtStoreTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The balances 120, 900 and 120 put the largest in the middle and leave a tie, so both the
    // sorting and the order of equal debts can be seen.
    void startWithDebts()
    {
        store.start(h.facade.get());
        pump();
        send(kDebts, "[" + debtJson("a", 120) + "," + debtJson("b", 900) + "," + debtJson("c", 120) + "]");
    }

    DebtStore store;
};

TEST_F(DebtStoreTest, ASnapshotIsPublishedBeforeTheLiveValue)
{
    // The cached total of 4200 differs from the live 1140, so each expectation shows which of the
    // two values is published.
    DebtSummary cached;
    cached.totalDebt = 4200;
    cached.activeDebtCount = 2;
    h.cache().write(cached, "debt.summary");
    // The write is settled before the store starts, since the snapshot has to be stored by the
    // time the store looks for it.
    h.settle();
    store.start(h.facade.get());
    pump();
    EXPECT_TRUE(store.hasLoadedSummary());
    EXPECT_EQ(store.summary().totalDebt, 4200);
    EXPECT_FALSE(store.hasLoadedDebts()) << "no debts were stored";

    send(kSummary, kSummaryJson);
    EXPECT_EQ(store.summary().totalDebt, 1140);
    // The cached value is checked for presence first, because the next line dereferences it.
    ASSERT_TRUE(h.cache().cachedValue<DebtSummary>("debt.summary"));
    EXPECT_EQ(h.cache().cachedValue<DebtSummary>("debt.summary")->totalDebt, 1140) << "the live value is written back";
}

TEST_F(DebtStoreTest, StartsOnceWithTheFirstFacadeAndSyncsCardsOnce)
{
    FacadeHarness other;
    // The second facade is connected too, so its empty request list can't be put down to a missing
    // connection.
    other.facade->setConnectionState(BackendConnectionState::connected());
    store.start(h.facade.get());
    store.start(other.facade.get());
    store.start(h.facade.get());
    pump();
    other.drain();
    // Three start calls, two of them with the same facade, must still leave one query for each
    // feed.
    for (const char *feed : {kDebts, kSummary, kStrategy, kComparison, kActions})
        EXPECT_EQ(queries(feed), 1u) << feed;
    EXPECT_EQ(h.live(kDebts)->args, R"({"includeInactive":false})");
    EXPECT_EQ(h.calls(kSync), 1u);
    EXPECT_TRUE(other.client->requests().empty()) << "a later facade is ignored";
    const auto deletion = store.deleteDebt("a").subscribe([](const std::string &) {}, [](const auto &) {});
    pump();
    other.drain();
    EXPECT_EQ(h.calls("debts:deleteDebt"), 1u) << "its writes go to the first facade too";
    EXPECT_TRUE(other.client->requests().empty());
}

// A viewer's store opens its feeds but sends no write: not the sync on start, not one asked for,
// which fails as the backend's refusal would.
TEST_F(DebtStoreTest, AViewersStartSendsNoWrite)
{
    // The access object is declared before the store that is given its address, so it is destroyed
    // after it.
    fenlark::testing::FakeHouseholdAccess access(true);
    DebtStore viewer({nullptr, household::HouseholdWrites(&access)});
    viewer.start(h.facade.get());
    pump();
    EXPECT_EQ(queries(kDebts), 1u);
    EXPECT_EQ(h.calls(kSync), 0u);
    std::vector<DebtStoreFailure> failures;
    // Only failures are recorded, so the count of three below shows that each write was refused
    // and none completed normally.
    const auto record = [&](rx::Completion<DebtStoreFailure> c) {
        if (c.isFailure())
            failures.push_back(c.error());
    };
    auto a = viewer.deleteDebt("a").subscribe([](std::string) {}, record);
    auto b = viewer.savePayoffStrategy("avalanche", 10, std::nullopt).subscribe([](std::string) {}, record);
    auto c = viewer.recordPayment("a", 10, FacadeHarness::day(2025, 3, 15)).subscribe([](std::string) {}, record);
    pump();
    ASSERT_EQ(failures.size(), 3u);
    // The whole failure value is compared, so a not-ready error would not pass for the household's
    // refusal.
    for (const auto &f : failures)
        EXPECT_EQ(f, DebtStoreFailure(household::HouseholdAccess::refusal()));
    for (const char *write : {"debts:deleteDebt", "debts:savePayoffStrategy", "debts:recordDebtPayment"})
        EXPECT_EQ(h.calls(write), 0u) << write;
}

TEST_F(DebtStoreTest, DebtsAreLargestFirstKeepingTheBackendsOrderOnTies)
{
    startWithDebts();
    // The feed sent a, b, c with 120, 900 and 120. The 900 moves to the front, and a stays ahead
    // of c because equal balances keep their order.
    ASSERT_EQ(store.debts().size(), 3u);
    EXPECT_EQ(store.debts()[0].id, "b");
    EXPECT_EQ(store.debts()[1].id, "a");
    EXPECT_EQ(store.debts()[2].id, "c");
    EXPECT_TRUE(store.hasLoadedDebts());
}

TEST_F(DebtStoreTest, FailedFeedsSetTheErrorAndTheirOwnLoadedFlagOnly)
{
    startWithDebts();
    // A failed strategy feed sets the shared error but must leave the flags of feeds that have not
    // answered alone.
    fail(kStrategy);
    EXPECT_EQ(store.errorMessage(), std::string(DebtStore::loadFailureText));
    EXPECT_FALSE(store.hasLoadedSummary());
    EXPECT_FALSE(store.hasLoadedPayoffComparison());

    // This feed had already delivered, so its failure neither takes back the flag nor empties the
    // list.
    fail(kDebts);
    EXPECT_TRUE(store.hasLoadedDebts());
    EXPECT_EQ(store.debts().size(), 3u) << "the last debts stay";
    // Loaded means that the feed has answered, not that a value exists: a failure sets the flag
    // while the comparison stays empty.
    fail(kComparison);
    EXPECT_TRUE(store.hasLoadedPayoffComparison());
    EXPECT_FALSE(store.payoffComparison());
    EXPECT_FALSE(h.live(kDebts)) << "no retry of its own";

    // A later good value does not clear the error; reload does, and opens the feeds again.
    send(kSummary, kSummaryJson);
    EXPECT_TRUE(store.errorMessage());
    store.reload();
    pump();
    EXPECT_FALSE(store.errorMessage());
    EXPECT_EQ(queries(kDebts), 2u);
    // Reload repeats the card sync along with the feeds, so the count goes from 1 to 2.
    EXPECT_EQ(h.calls(kSync), 2u);
    EXPECT_EQ(store.debts().size(), 3u) << "data stays until new values arrive";
    EXPECT_TRUE(store.hasLoadedSummary());
}

TEST_F(DebtStoreTest, TheDescriptorReloadsOnlyAFailedStore)
{
    const shell::ServiceDirectory provided;
    const auto descriptor = debtStoreDescriptor(provided);
    EXPECT_EQ(descriptor.name, "debt");
    // The descriptor hands back a general object, and qobject_cast gives null if it is not a
    // DebtStore, hence the check before the pointer is used.
    auto made = descriptor.create(nullptr);
    auto *debtStore = qobject_cast<DebtStore *>(made.get());
    ASSERT_TRUE(debtStore);
    EXPECT_FALSE(debtStore->hasStarted());
    descriptor.start(*made, h.facade.get());
    pump();
    // The store has no error at this point, so the recovery must not open the feeds a second time.
    descriptor.recoverAfterReconnect(*made);
    pump();
    EXPECT_EQ(queries(kDebts), 1u);
    // Any one failed feed is enough here: the actions feed fails, yet the debts feed, which did
    // not, is opened again as well.
    fail(kActions);
    descriptor.recoverAfterReconnect(*made);
    pump();
    EXPECT_EQ(queries(kDebts), 2u);
    EXPECT_FALSE(debtStore->errorMessage());
}

TEST_F(DebtStoreTest, OnlyTheNewestSimulationRunPublishes)
{
    store.runSimulations(50);
    EXPECT_EQ(queries(kSimulation), 0u) << "nothing before start";

    startWithDebts();
    store.runSimulations(50);
    pump();
    // The request is kept in a variable so that it can still be answered after a newer run has
    // replaced it.
    const auto first = h.live(kSimulation);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->args, R"({"strategy":"snowball","monthlyExtraPayment":50})");
    // A second run starts while the first still waits for its snowball answer, which makes the
    // first one stale.
    store.runSimulations(-20);
    pump();
    EXPECT_TRUE(store.isSimulating());

    // The first run finishes late: its results and its end are dropped.
    first->answer(simulationJson("snowball", 1));
    pump();
    EXPECT_FALSE(store.snowballSimulation());
    EXPECT_TRUE(store.isSimulating());

    // The lookup includes the arguments because both runs query the same function; an extra of 0
    // picks out the newer run.
    auto second = h.live(kSimulation, R"({"strategy":"snowball","monthlyExtraPayment":0})");
    ASSERT_TRUE(second) << "a negative extra is sent as none, which the backend takes";
    // The three queries are snowball with 50, snowball with 0, and the older run's avalanche. The
    // newer run asks for its avalanche only once its snowball has been answered.
    EXPECT_EQ(queries(kSimulation), 3u) << "the superseded run may still ask for its avalanche";
    second->answer(simulationJson("snowball", 20));
    pump();
    EXPECT_TRUE(store.isSimulating()) << "snowball alone does not finish a run";
    auto avalanche = h.live(kSimulation, R"({"strategy":"avalanche","monthlyExtraPayment":0})");
    ASSERT_TRUE(avalanche);
    avalanche->answer(simulationJson("avalanche", 18));
    pump();
    EXPECT_FALSE(store.isSimulating());
    ASSERT_TRUE(store.snowballSimulation() && store.avalancheSimulation());
    // The months tell the runs apart: 20 comes from the second run, while the dropped first answer
    // said 1.
    EXPECT_EQ(store.snowballSimulation()->totalMonthsToPay, 20);
    EXPECT_EQ(store.avalancheSimulation()->totalMonthsToPay, 18);
}

TEST_F(DebtStoreTest, AFailedSimulationReportsAndWithoutDebtsBothAreCleared)
{
    startWithDebts();
    // The debts must be loaded first, since a run without debts sends no query and there would be
    // nothing to fail.
    store.runSimulations(0);
    pump();
    h.live(kSimulation)->fail(realtime::ClientError::serverError("No plan today"));
    pump();
    EXPECT_FALSE(store.isSimulating());
    // The server's own message is shown here, not the general load failure text that a failed feed
    // sets.
    EXPECT_EQ(store.errorMessage(), std::string("No plan today"));
    EXPECT_EQ(queries(kSimulation), 1u) << "a failed snowball skips the avalanche";

    send(kDebts, "[]");
    store.runSimulations(0);
    pump();
    // The count is still the one from the failed run, so a run with an empty debt list asked the
    // backend nothing.
    EXPECT_EQ(queries(kSimulation), 1u);
    EXPECT_FALSE(store.snowballSimulation());
    EXPECT_FALSE(store.avalancheSimulation());
}

TEST_F(DebtStoreTest, ARunInFlightIsRetiredWhenTheDebtsAreGone)
{
    startWithDebts();
    store.runSimulations(0);
    pump();
    const auto inFlight = h.live(kSimulation);
    ASSERT_TRUE(inFlight);
    send(kDebts, "[]");
    // This run sends no query but still counts as the newest one, so the answer that arrives later
    // for the earlier run is dropped.
    store.runSimulations(0);
    pump();
    EXPECT_FALSE(store.isSimulating());
    inFlight->answer(simulationJson("snowball", 4));
    pump();
    // The retired run may or may not go on to its avalanche. If it does, that is answered too, so
    // neither half can be published late.
    if (auto avalanche = h.live(kSimulation, "avalanche"))
        avalanche->answer(simulationJson("avalanche", 4));
    pump();
    EXPECT_FALSE(store.snowballSimulation()) << "no simulation of debts now gone";
    EXPECT_FALSE(store.avalancheSimulation());
    EXPECT_FALSE(store.isSimulating());
}

TEST_F(DebtStoreTest, OperationsBeforeStartFailAsNotReady)
{
    // A reload without a facade does nothing and must not mark the store as started.
    store.reload();
    EXPECT_FALSE(store.hasStarted());
    std::vector<DebtStoreFailure> failures;
    auto record = [&](rx::Completion<DebtStoreFailure> c) {
        if (c.isFailure())
            failures.push_back(c.error());
    };
    auto a = store.loadDebtDetail("d1").subscribe([](std::optional<DebtDetail>) {}, record);
    auto b = store.savePayoffStrategy("avalanche", 10, std::nullopt).subscribe([](std::string) {}, record);
    auto c = store.recommendedPlan("avalanche", 10, std::nullopt).subscribe([](DebtRecommendedPlanPreview) {}, record);
    auto d = store.deleteDebt("d1").subscribe([](std::string) {}, record);
    auto e = store.recordPayment("d1", 10, FacadeHarness::day(2025, 3, 15)).subscribe([](std::string) {}, record);
    // No pump comes before this count: the five failures are delivered while subscribe runs, with
    // no event loop needed.
    ASSERT_EQ(failures.size(), 5u);
    for (const auto &f : failures) {
        // The failure type has more than one alternative. Being unconnected is the store's own
        // error, unlike the refusal a viewer gets.
        EXPECT_TRUE(std::holds_alternative<DebtStoreError>(f));
        EXPECT_EQ(debtFailureText(f), "The debt store is not connected yet. Try again in a moment.");
    }
    EXPECT_TRUE(h.client->requests().empty());
}

TEST_F(DebtStoreTest, PlanAndPaymentArguments)
{
    store.start(h.facade.get());
    pump();
    std::optional<DebtRecommendedPlanPreview> preview;
    auto priced = store.recommendedPlan("snowball", -5, std::nullopt).subscribe([&](DebtRecommendedPlanPreview p) { preview = p; });
    pump();
    auto query = h.live("debtPlan:getRecommendedPlan");
    ASSERT_TRUE(query);
    // The extra of -5 is sent as 0, and a missing target date goes out as an empty string, so the
    // key is present either way.
    EXPECT_EQ(query->args, R"({"strategy":"snowball","monthlyExtraPayment":0,"targetPayoffDate":""})");
    query->answer(R"({"target":{"targetPayoffDate":"2027-01-01","achievable":true,"requiredMonthlyExtra":120,"note":"Pay $120."}})");
    pump();
    ASSERT_TRUE(preview && preview->target);
    EXPECT_EQ(preview->target->requiredMonthlyExtra, 120);
    EXPECT_FALSE(store.savedStrategy()) << "the published state does not change";

    auto saved = store.savePayoffStrategy("avalanche", 75.5, std::string("2027-01-01")).subscribe([](std::string) {});
    pump();
    EXPECT_EQ(h.call("debts:savePayoffStrategy")->args,
              R"({"strategy":"avalanche","monthlyExtraPayment":75.5,"targetPayoffDate":"2027-01-01"})");

    // The extra fields are laid over the payment's own: amount 400 replaces the 412 passed in, and
    // principalPaid is added. The day is written with zeros, 2025-03-05.
    auto paid = store.recordPayment("d1", 412, FacadeHarness::day(2025, 3, 5), {{"amount", 400}, {"principalPaid", 335}})
                    .subscribe([](std::string) {});
    pump();
    EXPECT_EQ(h.call("debts:recordDebtPayment")->args, R"({"debtId":"d1","amount":400,"date":"2025-03-05","principalPaid":335})");

    // The outer optional tells whether a value arrived at all, the inner one whether the debt
    // exists. A single optional could not tell a null answer from no answer.
    std::optional<std::optional<DebtDetail>> detail;
    auto loaded = store.loadDebtDetail("gone").subscribe([&](std::optional<DebtDetail> d) { detail = std::move(d); });
    pump();
    h.live("debts:getDebtById")->answer("null");
    pump();
    ASSERT_TRUE(detail);
    EXPECT_FALSE(*detail) << "null is no detail, not an error";
}

TEST_F(DebtStoreTest, AStrategyFeedOfNullClearsTheSavedPlan)
{
    store.start(h.facade.get());
    pump();
    // A plan is saved first, so that the null which follows has something to clear.
    send(kStrategy, R"({"_id":"s1","strategy":"snowball","monthlyExtraPayment":100})");
    ASSERT_TRUE(store.savedStrategy());
    EXPECT_EQ(store.savedStrategy()->strategy, DebtStrategy::Snowball);
    send(kStrategy, "null");
    EXPECT_FALSE(store.savedStrategy());
}

} // namespace
} // namespace fenlark::debt
