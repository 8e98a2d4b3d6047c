// The debt page's model over a real debt store and plan feed on a fake client, with fake
// services: load states, columns, the method it follows, the rows, the save and its toasts.
#include "../../backend/facade/StoreHarness.h"
#include "DebtPageFixtures.h"

#include "backend/facade/BackendArgs.h"
#include "features/debt/page/DebtPageModel.h"
#include "features/debt/store/DebtPlanFeed.h"
#include "features/debt/store/DebtStore.h"
#include "shell/SettingsToaster.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace fenlark::debt {
// Named, not anonymous: the test files share one translation unit.
namespace pagemodel {

using testing::FakeServices;
using testing::comparisonJson;
using testing::debtJson;
using testing::kSummaryJson;

const char *kDebts = "debts:getDebts";
const char *kSummary = "debts:getDebtSummary";
const char *kStrategy = "debts:getPayoffStrategy";
const char *kCompare = "debtPlan:comparePayoffMethods";
const char *kActions = "debtPlan:getDebtNextActions";
const char *kSimulation = "debts:getDebtPayoffSimulation";

// Signs in, starts the store and the feed, and brings the page on screen with its queries still
// unanswered, so a test begins in the loading state and decides what arrives and in which order.
class DebtPageModelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    DebtPageModelTest()
    {
        h.signInAndArm();
        store.start(h.facade.get());
        feed.startWith(h.facade.get());
        pump();
        // The testers are attached before any answer is sent, so they check the row changes that
        // follow; in Fatal mode a broken model contract aborts the run.
        for (auto *m : {model.planRows(), model.actionRows()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(m, QAbstractItemModelTester::FailureReportingMode::Fatal));
        model.setShown(true);
        pump();
    }
    void loadDebts(const std::string &extraA = "")
    {
        storeDebts("[" + debtJson("a", 120, true, extraA) + "," + debtJson("b", 900) + "," + debtJson("c", 120) + "]");
        send(kSummary, kSummaryJson);
    }
    // The store's feed of active debts, not the plan feed's of every debt.
    void storeDebts(const std::string &json) { send(kDebts, json, R"("includeInactive":false)"); }
    std::vector<QString> rowKeys() const
    {
        std::vector<QString> keys;
        for (const DebtPlanRow &row : model.planRowModel().rows())
            keys.push_back(row.key);
        return keys;
    }

    FakeServices services;
    DebtStore store;
    DebtPlanFeed feed;
    shell::SettingsToaster toaster;
    // Holds pointers to the four members above, which therefore have to be declared before it and
    // outlive it. The clock stands still at noon UTC on 15 March 2025, so texts that depend on
    // today do not change with the day of the run.
    DebtPageModel model{{&services, &store, &feed, &toaster,
                         [] { return QDateTime(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc()); }}};
    // Last, so that the testers go before the row models they watch.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(DebtPageModelTest, LoadStatesFollowTheStore)
{
    EXPECT_EQ(services.starts, 1) << "coming on screen starts the data";
    EXPECT_EQ(model.state(), DebtPageModel::State::Loading);
    // The widths come in pairs on both sides of a step: three columns at 976 but two at 975, two
    // at 720 but one at 719.
    const std::vector<std::pair<qreal, int>> skeleton = {{976, 3}, {975, 2}, {720, 2}, {719, 1}};
    for (const auto &[width, columns] : skeleton) {
        model.setContentWidth(width);
        EXPECT_EQ(model.skeletonColumns(), columns) << width;
    }
    services.bootstrapping = true;
    // One failed query is enough for the error state while debts and totals are still out, even
    // though the services say they are bootstrapping.
    fail(kActions);
    model.servicesChanged();
    EXPECT_EQ(model.state(), DebtPageModel::State::Error);
    EXPECT_EQ(model.errorText().toStdString(), DebtStore::loadFailureText);

    // Loaded debts and totals show whatever the error says.
    storeDebts("[" + debtJson("gone", 50, false) + "]");
    send(kSummary, kSummaryJson);
    EXPECT_EQ(model.state(), DebtPageModel::State::Empty) << "inactive debts only";
    // The failed next actions have not been answered since, so the error lives on as a note beside
    // the loaded data.
    EXPECT_TRUE(model.showsRefreshNote());
    // A later answer on the same open query replaces the earlier list, and three active debts turn
    // the empty page into content.
    loadDebts();
    EXPECT_EQ(model.state(), DebtPageModel::State::Content);
}

TEST_F(DebtPageModelTest, TwoColumnsOnlyWideAndWithoutADebtPanel)
{
    loadDebts();
    // The step lies between 991 and 992; the open panel then takes the second column away at that
    // same width of 992.
    model.setContentWidth(991);
    EXPECT_FALSE(model.twoColumns());
    model.setContentWidth(992);
    EXPECT_TRUE(model.twoColumns());
    services.panelOpen = true;
    model.servicesChanged();
    EXPECT_FALSE(model.twoColumns());
}

TEST_F(DebtPageModelTest, TheMethodFollowedAndThePlanFeedsArguments)
{
    loadDebts();
    EXPECT_EQ(model.strategy(), DebtStrategy::Avalanche);
    // b owes 900 and comes first; a and c tie at 120 and keep the store's order.
    EXPECT_EQ(rowKeys(), (std::vector<QString>{"b", "a", "c"})) << "without a run: largest first";
    EXPECT_FALSE(h.live(kSimulation)) << "no plan before a comparison";

    // The capital S keeps this from being read as a strategy, so the method comes from the
    // comparison's recommendation, which is snowball too.
    send(kStrategy, R"({"_id":"s","strategy":"Snowball","monthlyExtraPayment":150})");
    testing::sendToEvery(*this, kCompare, "", comparisonJson("snowball", 300, 3, 150));
    EXPECT_EQ(model.strategy(), DebtStrategy::Snowball) << "a saved text that is not exact defers to the recommendation";
    ASSERT_TRUE(h.live(kSimulation));
    EXPECT_EQ(h.live(kSimulation)->args, R"({"strategy":"snowball","monthlyExtraPayment":150})");
    // Besides the plain comparison the feed asks for one at 250, which is 100 more than the 150 in
    // use.
    EXPECT_TRUE(h.live(kCompare, R"({"monthlyExtraPayment":250})"));
    EXPECT_EQ(model.plan()->values().settingsSummary, QString::fromUtf8("Snowball · $150.00/mo extra"));

    send(kStrategy, R"({"_id":"s","strategy":"avalanche","monthlyExtraPayment":0})");
    EXPECT_EQ(model.strategy(), DebtStrategy::Avalanche);
    // The strategy follows the saved plan at once, but the amount still comes from the comparison,
    // which goes on saying 150; the summary below reads the saved plan's 0 instead.
    EXPECT_EQ(h.live(kSimulation)->args, R"({"strategy":"avalanche","monthlyExtraPayment":150})");
    EXPECT_EQ(model.plan()->values().settingsSummary, QString::fromUtf8("Avalanche · no extra monthly payment"));
    EXPECT_EQ(queries(kSimulation), 2u) << "redraws with the same arguments open nothing";
}

TEST_F(DebtPageModelTest, RowsHeroAndTimelineFromTheRun)
{
    loadDebts();
    testing::sendToEvery(*this, kCompare, "", comparisonJson("avalanche", 40, 1));
    ASSERT_EQ(rowKeys(), (std::vector<QString>{"b", "a", "c"}));
    // The run's order puts b first, and its payoffDate 2026-01 becomes the row's Jan 2026. The
    // reference points into the model's rows, so it is read before another answer can rebuild
    // them.
    const DebtPlanRow &first = model.planRowModel().rows()[0];
    EXPECT_TRUE(first.showsTarget);
    EXPECT_EQ(first.subtitle, QString::fromUtf8("19.99% APR · $35.00/mo"));
    EXPECT_EQ(first.statusText, "Paid off Jan 2026");
    EXPECT_TRUE(first.showsDivider);
    EXPECT_FALSE(model.planRowModel().rows()[2].showsDivider);
    EXPECT_EQ(model.hero()->values().statusText, "Debt-free Mar 2027 on the current plan");
    EXPECT_EQ(model.hero()->values().aprText, "18.50% APR");
    EXPECT_EQ(model.verdict()->values().headline, "Avalanche wins");
    EXPECT_EQ(model.verdict()->values().action, DebtVerdictAction::UseButton);

    EXPECT_FALSE(model.timeline()->values().shown) << "no simulation yet";
    send(kSimulation, R"({"strategy":"avalanche","totalInterestPaid":1234.5,"totalMonthsToPay":27,"totalPaid":5000,)"
                      R"("monthlyBreakdown":[{"month":1,"debts":[{"debtId":"b","debtName":"b","balance":800,"payment":100,)"
                      R"("interestCharge":5,"principalPaid":100,"isPaidOff":false}],"totalPayment":100,"totalInterestThisMonth":5}]})");
    EXPECT_TRUE(model.timeline()->values().shown);
    EXPECT_EQ(model.timeline()->values().headline,
              QString::fromUtf8("Avalanche order — debt-free by Mar 2027 with $1,234.50 in total interest."));
    // b ends the first month at 800 after 100 of principal, so the chart opens with the balance
    // before that payment, 800 + 100 = 900.
    EXPECT_EQ(model.chart()->points().front().remainingBalance, 900);
}

// A write re-runs several of the page's queries and their values land together: the page is
// rebuilt once, after the last, and shows all of them.
TEST_F(DebtPageModelTest, ValuesLandingTogetherRebuildThePageOnce)
{
    loadDebts();
    testing::sendToEvery(*this, kCompare, "", comparisonJson("avalanche", 40, 1));
    // Made after the first loads, so it counts only the rebuild caused by the three answers below.
    QSignalSpy rebuilt(&model, &DebtPageModel::changed);
    // The three answers go straight to their open queries with no pump between them; pumping after
    // each could let the page rebuild in between.
    h.live(kDebts, R"("includeInactive":false)")->send("[" + debtJson("a", 100) + "," + debtJson("b", 900) + "]");
    h.live(kSummary)->send(R"({"totalDebt":1000,"totalMinimumPayments":70,"weightedAverageAPR":19.99,)"
                           R"("totalInterestIfMinimums":80,"activeDebtCount":2,"estimatedPayoffMonths":9})");
    h.live(kActions)->send(R"([{"kind":"payment_due","priority":1,"headline":"Pay b","detail":"Soon.","debtId":"b"}])");
    pump();
    EXPECT_EQ(rebuilt.count(), 1);
    // The comparison still lists c, but the new debts do not have it, so it loses its row.
    EXPECT_EQ(rowKeys(), (std::vector<QString>{"b", "a"}));
    EXPECT_EQ(model.actionRowModel().rows().size(), 1u);
}

TEST_F(DebtPageModelTest, TheFixTargetIsTheFirstPlanRowWithAPrompt)
{
    loadDebts();
    // Replaces the three debts just loaded and keeps their summary: c lacks its rate and d has an
    // estimated minimum, and either makes a debt count as needing inputs, hence the 2 below.
    storeDebts("[" + debtJson("a", 120) + "," + debtJson("b", 900) + "," +
                     debtJson("c", 120, true, R"(,"missingFields":["interestRate"])") + "," +
                     debtJson("d", 10, true, R"(,"estimatedFields":["minimumPayment"])") + "]");
    // In the store's order d follows c; in the plan c is third, after b and a.
    testing::sendToEvery(*this, kCompare, "", comparisonJson("avalanche", 40, 1));
    EXPECT_EQ(model.fixTarget(), QString("c"));
    EXPECT_EQ(model.plan()->values().status, "2 need inputs");
    EXPECT_EQ(model.hero()->values().aprText, "18.50% APR*");
    EXPECT_TRUE(model.hero()->values().showsWarning);
    EXPECT_EQ(model.verdict()->values().headline, "Unlocks with real inputs");
    for (const DebtPlanRow &row : model.planRowModel().rows())
        EXPECT_FALSE(row.showsTarget) << "no target while inputs are missing";
    model.fix();
    EXPECT_EQ(services.opened, std::vector<std::string>{"c"});
}

TEST_F(DebtPageModelTest, SavingThePlanSendsWhatTheSavedPlanHas)
{
    loadDebts();
    testing::sendToEvery(*this, kCompare, "", comparisonJson("avalanche", 40, 1));
    model.useRecommendedPlan();
    ASSERT_EQ(services.saved.size(), 1u);
    EXPECT_EQ(services.saved[0], R"({"strategy":"avalanche","monthlyExtraPayment":0})") << "the whole number 0 without a plan";
    EXPECT_TRUE(model.isSavingPlan());
    EXPECT_EQ(model.verdict()->values().buttonText, QString::fromUtf8("Saving…"));
    model.useRecommendedPlan();
    EXPECT_EQ(services.saved.size(), 1u) << "a second press while saving is ignored";
    services.pending(std::nullopt);
    EXPECT_FALSE(model.isSavingPlan());
    EXPECT_EQ(toaster.title(), "Plan saved");
    EXPECT_EQ(toaster.description(), "Your payoff plan now follows the avalanche method.");

    // Changing the method must carry the rest of the saved plan along: 75.5 and the order b, a
    // come back in the arguments, and the strategy alone differs.
    send(kStrategy, R"({"_id":"s","strategy":"snowball","monthlyExtraPayment":75.5,"customPriorityOrder":["b","a"]})");
    model.savePlan(DebtStrategy::Avalanche);
    EXPECT_EQ(services.saved.back(), R"({"strategy":"avalanche","monthlyExtraPayment":75.5,"customPriorityOrder":["b","a"]})");
    services.pending(QString());
    EXPECT_EQ(toaster.title(), "Error saving plan");
    EXPECT_EQ(toaster.description(), "An error occurred");
    EXPECT_TRUE(toaster.destructive());

    services.readOnly = true;
    model.servicesChanged();
    // The model itself refuses a viewer, before the services are asked, so the count stays at the
    // two saves made above.
    model.savePlan(DebtStrategy::Avalanche);
    model.addDebt();
    EXPECT_EQ(services.saved.size(), 2u) << "a viewer saves nothing";
    EXPECT_EQ(services.adds, 0);
    EXPECT_FALSE(model.verdict()->values().buttonEnabled);
}

TEST_F(DebtPageModelTest, NextActionsOpenOnlyKnownDebts)
{
    loadDebts();
    EXPECT_TRUE(model.actions()->values().loading);
    // old is not among the loaded debts, a is, and the third action names no debt, so the rows
    // show three ways an action can relate to one.
    send(kActions, R"([{"kind":"paid_off","priority":1,"headline":"Paid off","detail":"Done","debtId":"old"},)"
                   R"({"kind":"Promo_expiring","priority":2,"headline":"Promo","detail":"Soon","debtId":"a"},)"
                   R"({"kind":"payment_due","priority":3,"headline":"Due","detail":"Pay"}])");
    const auto &rows = model.actionRowModel().rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0].actionable) << "an inactive debt counts only once the feed has every debt";
    EXPECT_TRUE(rows[1].actionable);
    EXPECT_EQ(rows[1].icon, "calendar") << "kinds are exact";
    EXPECT_FALSE(rows[2].actionable);
    EXPECT_FALSE(rows[2].showsDivider);
    // The feed's own query brings the inactive debts too, and old becomes known through it, so its
    // action can now open it.
    send(kDebts, "[" + debtJson("a", 120) + "," + debtJson("old", 0, false) + "]", R"("includeInactive":true)");
    EXPECT_TRUE(model.actionRowModel().rows()[0].actionable);
    model.openDebt("old");
    model.openDebt("nobody");
    EXPECT_EQ(services.opened, std::vector<std::string>{"old"}) << "found among all debts; an unknown id does nothing";
}

} // namespace pagemodel
} // namespace fenlark::debt
