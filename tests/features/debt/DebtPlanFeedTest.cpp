// The debt page's plan feed over the facade on a fake client: the comparison from its snapshot,
// the plan feeds following the arguments once per change, failures and the reconnect retry.
#include "../../backend/facade/StoreHarness.h"
#include "DebtPageFixtures.h"

#include "features/debt/store/DebtPlanFeed.h"
#include "features/debt/store/DebtPlanFeedDescriptor.h"

#include <gtest/gtest.h>

#include <string>

namespace fenlark::debt {
// Named, not anonymous: the test files share one translation unit.
namespace planfeed {

// Drives the plan feed through the facade on a fake client and reads the client's request log to
// see what was opened, closed or opened again. The feed keeps two standing queries, all debts and
// a comparison without arguments, plus two that depend on the plan arguments, a simulation and a
// nudge comparison. Both comparisons share one query name, so the tests tell them apart by their
// arguments. Tests pump after a start, a subscription or a retry before they look at the log.
const char *kDebts = "debts:getDebts";
const char *kCompare = "debtPlan:comparePayoffMethods";
const char *kSimulation = "debts:getDebtPayoffSimulation";

// The text in perDebt is placed between the brackets as it is, so it must be whole JSON objects
// separated by commas. The default empty text gives an empty list.
std::string runJson(const char *strategy, int months, const char *perDebt = "")
{
    return std::string(R"({"strategy":")") + strategy + R"(","totalInterestPaid":120.5,"totalMonthsToPay":)" +
           std::to_string(months) + R"(,"totalPaid":5000,"allPaidOff":true,"debtFreeDate":"2027-03","perDebt":[)" + perDebt + "]}";
}

// Only the avalanche run gets an outcome, and that one has no payoffDate key, so decoding has to
// accept its absence. The extra payment is written with six decimals, 25 as 25.000000, which is
// still a valid JSON number.
std::string comparisonJson(double extra, int avalancheMonths = 30)
{
    return R"({"hasDebts":true,"monthlyExtraPayment":)" + std::to_string(extra) + R"(,"avalanche":)" +
           runJson("avalanche", avalancheMonths,
                   R"({"debtId":"d1","name":"Card","position":1,"startingBalance":900,"paymentUsed":35,"paymentWasDerived":false})") +
           R"(,"snowball":)" + runJson("snowball", 31) +
           R"(,"verdict":{"recommended":"avalanche","interestSaved":40,"monthsSaved":1,"reason":"Saves interest."}})";
}

const std::string kSimulationJson =
    R"({"strategy":"snowball","totalInterestPaid":10,"totalMonthsToPay":2,"totalPaid":1000,"monthlyBreakdown":[]})";

class DebtPlanFeedTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Signing in happens for every test, but the feed is left unstarted so that a test can first
    // act on it without a backend.
    DebtPlanFeedTest() { h.signInAndArm(); }

    void startFeed()
    {
        feed.startWith(h.facade.get());
        pump();
    }
    // Counts the requests that depend on plan arguments by taking the plain comparisons off the
    // total. After one subscription that is 1 simulation + 2 comparisons - 1 plain one = 2.
    std::size_t planQueries() const { return queries(kSimulation) + queries(kCompare) - queries(kCompare, ""); }
    // Counts requests ever made, cancelled ones included, whose arguments match exactly. This
    // overload would hide the harness's own, which is why the using declaration below it is
    // needed.
    std::size_t queries(const std::string &name, const std::string &args) const
    {
        std::size_t n = 0;
        for (const auto &r : h.client->requests())
            n += r.kind == "query" && r.name == name && r.args == args ? 1 : 0;
        return n;
    }
    using StoreHarness::queries;
    // A cancelled request stays in the log, so the flag has to be read to know whether the plain
    // comparison is still running.
    bool plainComparisonOpen() const
    {
        for (const auto &r : h.client->requests())
            if (r.name == kCompare && r.args.empty() && !*r.cancelled)
                return true;
        return false;
    }

    // As a member of the derived fixture the feed is destroyed before the harness whose facade it
    // was given.
    DebtPlanFeed feed;
};

TEST_F(DebtPlanFeedTest, StartsOnceWithAllDebtsAndThePlainComparison)
{
    feed.start();
    pump();
    EXPECT_EQ(queries(kDebts) + queries(kCompare), 0u) << "nothing without a backend";

    startFeed();
    feed.startWith(h.facade.get());
    pump();
    ASSERT_TRUE(h.live(kDebts));
    EXPECT_EQ(h.live(kDebts)->args, R"({"includeInactive":true})");
    EXPECT_EQ(queries(kCompare, ""), 1u);
    EXPECT_EQ(queries(kDebts), 1u) << "a second start by the owner opens nothing";

    // A second start replaces the two feeds rather than adding to them.
    feed.start();
    pump();
    EXPECT_EQ(queries(kDebts), 2u);
    std::size_t open = 0;
    // Two debt requests are in the log by now, and the one from the first start must carry the
    // cancelled flag.
    for (const auto &r : h.client->requests())
        open += r.name == kDebts && !*r.cancelled ? 1 : 0;
    EXPECT_EQ(open, 1u);

    testing::sendToEvery(*this, kCompare, "", comparisonJson(0));
    ASSERT_TRUE(feed.comparison());
    ASSERT_EQ(feed.comparison()->avalanche.perDebt.size(), 1u);
    EXPECT_EQ(feed.comparison()->avalanche.perDebt[0].debtId, "d1");
    EXPECT_FALSE(feed.comparison()->avalanche.perDebt[0].payoffDate);
}

TEST_F(DebtPlanFeedTest, TheComparisonShowsFromItsSnapshotFirst)
{
    {
        // The inner block destroys this feed before the second one exists, so the value seen later
        // cannot come from a live subscription of the first. Nothing is sent to the second feed.
        DebtPlanFeed first;
        first.startWith(h.facade.get());
        pump();
        testing::sendToEvery(*this, kCompare, "", comparisonJson(25));
    }
    DebtPlanFeed second;
    second.startWith(h.facade.get());
    pump();
    ASSERT_TRUE(second.comparison()) << "before any live value";
    EXPECT_EQ(second.comparison()->monthlyExtraPayment, 25);
}

TEST_F(DebtPlanFeedTest, PlanFeedsFollowTheArgumentsOncePerChange)
{
    startFeed();
    feed.subscribePlan(DebtPlanArguments{"avalanche", 0});
    feed.subscribePlan(DebtPlanArguments{"avalanche", 0});
    pump();
    // The two are one simulation and one nudge comparison.
    EXPECT_EQ(planQueries(), 2u) << "the same arguments open the two feeds once";
    ASSERT_TRUE(h.live(kCompare, R"({"monthlyExtraPayment":100})")) << "0 extra prices the nudge at 100";
    ASSERT_TRUE(h.live(kSimulation));
    EXPECT_EQ(h.live(kSimulation)->args, R"({"strategy":"avalanche","monthlyExtraPayment":0})");

    feed.subscribePlan(DebtPlanArguments{"Avalanche", 0});
    pump();
    // Changing only the strategy reopens both feeds, the nudge comparison too, although its own
    // arguments still say 100.
    EXPECT_EQ(planQueries(), 4u) << "the strategy text is compared exactly";
    feed.subscribePlan(DebtPlanArguments{"Avalanche", 250.5});
    pump();
    // The nudge is priced at 100 above the chosen extra: 250.5 becomes 350.5, as 0 became 100
    // before.
    EXPECT_TRUE(h.live(kCompare, R"({"monthlyExtraPayment":350.5})"));
    send(kSimulation, kSimulationJson);
    send(kCompare, comparisonJson(350.5), R"({"monthlyExtraPayment":350.5})");
    ASSERT_TRUE(feed.simulation() && feed.nudgeComparison());

    // No arguments: both plan feeds end, their last values stay, the arguments are forgotten.
    feed.subscribePlan(std::nullopt);
    pump();
    EXPECT_FALSE(h.live(kSimulation));
    EXPECT_FALSE(h.live(kCompare, "monthlyExtraPayment"));
    EXPECT_TRUE(feed.simulation() && feed.nudgeComparison());
    EXPECT_FALSE(feed.arguments());
    EXPECT_TRUE(plainComparisonOpen()) << "the plain comparison goes on";
}

TEST_F(DebtPlanFeedTest, ArgumentsWithoutABackendAreKeptNotSubscribed)
{
    feed.subscribePlan(DebtPlanArguments{"snowball", 10});
    pump();
    EXPECT_EQ(planQueries(), 0u);
    EXPECT_TRUE(feed.arguments());
    // Starting opens the two standing feeds only. The arguments kept from before do not open the
    // plan feeds by themselves.
    startFeed();
    EXPECT_EQ(planQueries(), 0u) << "subscribed only when they change or a retry finds a failure";
}

TEST_F(DebtPlanFeedTest, AFailureMarksTheFeedAndTheRetryReopensEveryFeedOnce)
{
    startFeed();
    feed.retryIfFailed();
    pump();
    EXPECT_EQ(queries(kDebts), 1u) << "nothing to retry";

    feed.subscribePlan(DebtPlanArguments{"snowball", 50});
    pump();
    fail(kSimulation);
    EXPECT_TRUE(feed.hasFailed());
    send(kDebts, "[]");
    testing::sendToEvery(*this, kCompare, "", comparisonJson(0));
    send(kCompare, comparisonJson(150), R"({"monthlyExtraPayment":150})");
    EXPECT_TRUE(feed.allDebts() && feed.comparison() && feed.nudgeComparison()) << "the other feeds go on";
    EXPECT_FALSE(feed.simulation());

    // One failed feed is enough to reopen the healthy ones as well, so the debts and the plain
    // comparison each go from one request to two.
    feed.retryIfFailed();
    pump();
    // The mark is cleared by reopening, before any new answer arrives. That is what makes the
    // second retry below do nothing.
    EXPECT_FALSE(feed.hasFailed());
    EXPECT_EQ(queries(kDebts), 2u);
    EXPECT_EQ(queries(kCompare, ""), 2u);
    EXPECT_EQ(queries(kSimulation), 2u) << "the same arguments are opened again";
    ASSERT_TRUE(h.live(kSimulation));
    EXPECT_EQ(h.live(kSimulation)->args, R"({"strategy":"snowball","monthlyExtraPayment":50})");
    feed.retryIfFailed();
    pump();
    EXPECT_EQ(queries(kSimulation), 2u) << "a second retry finds nothing to do";
}

TEST_F(DebtPlanFeedTest, AComparisonWithoutPayoffOrderFailsToDecode)
{
    startFeed();
    // The avalanche run has no perDebt key, while the snowball run sends an empty list. A run that
    // cannot be read refuses the whole comparison, not just its own half.
    testing::sendToEvery(*this, kCompare, "",
                         R"({"hasDebts":true,"monthlyExtraPayment":0,"avalanche":{"strategy":"avalanche","totalInterestPaid":1,)"
                   R"("totalMonthsToPay":1,"totalPaid":1,"allPaidOff":true},"snowball":{"strategy":"snowball",)"
                   R"("totalInterestPaid":1,"totalMonthsToPay":1,"totalPaid":1,"allPaidOff":true,"debtFreeDate":null,"perDebt":[]},)"
                   R"("verdict":{"recommended":"avalanche","interestSaved":0,"monthsSaved":0,"reason":""}})");
    EXPECT_FALSE(feed.comparison());
    EXPECT_TRUE(feed.hasFailed());
}

TEST_F(DebtPlanFeedTest, TheDescriptorStartsAndRetries)
{
    const auto d = debtPlanFeedDescriptor();
    EXPECT_EQ(d.name, "debtPlan");
    EXPECT_EQ(d.warmUpOrder, 15);
    EXPECT_EQ(d.recoveryOrder, 11);
    // The returned holder keeps ownership, and the cast below only borrows the pointer to check
    // the concrete type and read its state.
    auto made = d.create(nullptr);
    auto *made_feed = qobject_cast<DebtPlanFeed *>(made.get());
    ASSERT_TRUE(made_feed);
    d.start(*made, h.facade.get());
    pump();
    EXPECT_EQ(queries(kDebts), 1u);
    fail(kDebts);
    d.recoverAfterReconnect(*made);
    pump();
    EXPECT_EQ(queries(kDebts), 2u);
    EXPECT_FALSE(made_feed->hasFailed());
}

} // namespace planfeed
} // namespace fenlark::debt
