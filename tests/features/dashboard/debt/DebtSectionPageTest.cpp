// The page model over the debt store on the fake client: the store is started with the
// page, the needs-attention list reads its debts, the section follows its loaded flags, and
// clicks turn into navigation requests.
#include "../store/DashboardHarness.h"

#include "features/dashboard/page/DashboardPageModel.h"
#include "features/debt/store/DebtStore.h"
#include "features/savings/store/SavingsStore.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::dashboard::testing {
namespace {

const char *kDebts = "debts:getDebts";
const char *kSummary = "debts:getDebtSummary";

// The id doubles as the name, which is why row titles are compared with ids. The extra text is
// spliced in just before the closing brace, so it must begin with a comma and hold complete
// members. std::to_string writes six decimals, as in 3840.250000, which JSON reads as the same
// number.
std::string debtJson(const std::string &id, const std::string &type, double balance, double rate, const std::string &extra = {})
{
    return R"({"_id":")" + id + R"(","name":")" + id + R"(","type":")" + type + R"(","originalBalance":30000,"currentBalance":)"
         + std::to_string(balance) + R"(,"interestRate":)" + std::to_string(rate)
         + R"(,"minimumPayment":100,"isActive":true,"startDate":"2024-01-01","totalPaid":0,"remainingPrincipal":0,)"
           R"("progressPercent":0,"estimatedPayoffMonths":10)"
         + extra + "}";
}

// Holds a page wired to a debt store that has no client of its own; answers are delivered by hand
// through the harness. The model tester watches the debt rows during every test, and its fatal
// mode ends the run on a breach of the item model rules.
class DebtSectionPageTest : public ::testing::Test
{
protected:
    DebtSectionPageTest()
        : tester(qobject_cast<QAbstractItemModel *>(page.debtRows()), QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        page.setDebtStore(&store);
    }

    // The order matters: the page is built from the harness's facade, timers and clock, and the
    // tester from the page's rows. Destruction runs backwards, so the tester goes before the page,
    // and the page before the store it points to.
    DashboardHarness d;
    debt::DebtStore store;
    DashboardPageModel page{d.h.facade.get(), nullptr, nullptr, d.h.timers, d.clock()};
    QAbstractItemModelTester tester;
};

TEST_F(DebtSectionPageTest, ShowingThePageStartsTheStoreWhichFillsTheSectionOnceBothFeedsLoaded)
{
    // Setting the store on the page does not start it; showing the page does. The pump lets the
    // queries reach the fake client before they are counted.
    EXPECT_FALSE(store.hasStarted());
    page.setShown(true);
    d.pump();
    EXPECT_TRUE(store.hasStarted());
    EXPECT_EQ(d.queries(kDebts), 1u) << "on the page's facade";
    page.startStores();
    d.pump();
    EXPECT_EQ(d.queries(kDebts), 1u) << "starting again opens nothing new";

    // Only the first of the two feeds has answered. The attention list needs just the debts, so it
    // already reports the card's missing rate while the section waits for the summary.
    d.send(kDebts, "[" + debtJson("card", "Credit Card", 3840.25, 0, R"(,"missingFields":["interestRate"])") + ","
                       + debtJson("car", "Auto Loan", 14250, 6.49) + "]");
    EXPECT_FALSE(page.hasDebtSection()) << "the totals are not there yet";
    ASSERT_EQ(page.attentionItems().size(), 1u) << "the debts already feed the attention list";
    EXPECT_EQ(page.attentionItems()[0].id, "debt-inputs");

    d.send(kSummary, R"({"totalDebt":18090.25,"totalMinimumPayments":200,"weightedAverageAPR":9.5,)"
                     R"("totalInterestIfMinimums":1200,"activeDebtCount":2,"estimatedPayoffMonths":40})");
    ASSERT_TRUE(page.hasDebtSection());
    EXPECT_EQ(page.debtSectionTitle(), QStringLiteral("Debt \u00B7 2"));
    EXPECT_FALSE(page.isDebtSectionEmpty());
    auto *rows = qobject_cast<QAbstractItemModel *>(page.debtRows());
    // Total, rate, car and card. The summary has interest of 1200, but the card without a rate
    // keeps that row out, so index 2 is the car, the larger balance.
    ASSERT_EQ(rows->rowCount(), 4);
    // roleNames() maps numbers to names, so key() looks up the role number by its name.
    EXPECT_EQ(rows->index(2, 0).data(rows->roleNames().key("title")).toString(), QStringLiteral("car"));

    // The summary is not sent again: an empty debt list alone turns the loaded section into its
    // empty form and clears the attention item.
    d.send(kDebts, "[]");
    EXPECT_TRUE(page.isDebtSectionEmpty());
    EXPECT_EQ(page.debtSectionTitle(), QStringLiteral("Debt"));
    EXPECT_TRUE(page.attentionItems().empty());
}

TEST_F(DebtSectionPageTest, RowsAskForTheDebtPanelOrTheDebtPage)
{
    page.setShown(true);
    d.pump();
    d.send(kDebts, "[" + debtJson("car", "Auto Loan", 14250, 6.49) + "]");
    d.send(kSummary, R"({"totalDebt":14250,"totalMinimumPayments":100,"weightedAverageAPR":6.49,)"
                     R"("totalInterestIfMinimums":900,"activeDebtCount":1,"estimatedPayoffMonths":40})");
    QSignalSpy panels(&page, &DashboardPageModel::debtEditRequested);
    QSignalSpy sections(&page, &DashboardPageModel::sectionRequested);
    // The rows are total, rate, interest and the car, so index 3 is the only one standing for a
    // debt.
    ASSERT_EQ(page.debtSection().rows.size(), 4u);
    page.openDebtRow(3);
    ASSERT_EQ(panels.count(), 1);
    EXPECT_EQ(panels.at(0).at(0).toString(), QStringLiteral("car"));
    // Rows without a debt of their own lead to the debt page instead of the panel.
    for (int row : {0, 1, 2})
        page.openDebtRow(row);
    EXPECT_EQ(sections.count(), 3);
    EXPECT_EQ(sections.at(0).at(0).toString(), QStringLiteral("debt"));
    // An index past the end asks for nothing: the sum stays at one panel and three section
    // requests.
    page.openDebtRow(7);
    EXPECT_EQ(panels.count() + sections.count(), 4);

    // Selection reaches the rows without a new answer from either feed, and an empty id clears it.
    page.setSelectedDebtId(QStringLiteral("car"));
    EXPECT_TRUE(page.debtSection().rows[3].isSelected);
    page.setSelectedDebtId({});
    EXPECT_FALSE(page.debtSection().rows[3].isSelected);
}

// The debt and savings stores announce their kept snapshot and then the live answer, often
// equal: a value that leaves what the page reads as it was rebuilds nothing; a different one
// does.
TEST_F(DebtSectionPageTest, EqualValuesOfTheDebtAndSavingsStoresRebuildNothing)
{
    savings::SavingsStore savingsStore({d.h.facade.get()});
    page.setSavingsStore(&savingsStore);
    page.setShown(true);
    d.pump();
    const std::string debts = "[" + debtJson("car", "Auto Loan", 14250, 6.49) + "]";
    const char *debtSummary = R"({"totalDebt":14250,"totalMinimumPayments":100,"weightedAverageAPR":6.49,)"
                              R"("totalInterestIfMinimums":900,"activeDebtCount":1,"estimatedPayoffMonths":40})";
    const char *goals = R"([{"_id":"g1","_creationTime":1,"clerkOrgId":"org","name":"Trip","targetAmount":3000,)"
                        R"("currentAmount":600,"isActive":true,"percentComplete":20,"contributionCount":2}])";
    const char *savingsSummary = R"({"totalGoals":1,"activeGoals":1,"goalsReached":0,"totalSaved":600,"totalTarget":3000})";
    d.send(kDebts, debts);
    d.send(kSummary, debtSummary);
    d.send("savingsGoals:getSavingsGoals", goals);
    d.send("savingsGoals:getSavingsGoalSummary", savingsSummary);
    ASSERT_TRUE(page.hasDebtSection());

    // The spies are made after the first answers, so they count only what the repeated ones cause.
    QSignalSpy changed(&page, &DashboardPageModel::changed);
    QSignalSpy debtRows(qobject_cast<QAbstractItemModel *>(page.debtRows()), &QAbstractItemModel::dataChanged);
    QSignalSpy goalRows(qobject_cast<QAbstractItemModel *>(page.savingsGoals()), &QAbstractItemModel::dataChanged);
    d.send(kDebts, debts);
    d.send(kSummary, debtSummary);
    d.send("savingsGoals:getSavingsGoals", goals);
    d.send("savingsGoals:getSavingsGoalSummary", savingsSummary);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(debtRows.count() + goalRows.count(), 0);

    // Only the total differs, 14000 instead of 14250, and that gives exactly one signal. The spy
    // keeps counting, so the changed savings summary below brings it to two.
    d.send(kSummary, R"({"totalDebt":14000,"totalMinimumPayments":100,"weightedAverageAPR":6.49,)"
                     R"("totalInterestIfMinimums":900,"activeDebtCount":1,"estimatedPayoffMonths":40})");
    EXPECT_EQ(changed.count(), 1);
    d.send("savingsGoals:getSavingsGoalSummary",
           R"({"totalGoals":1,"activeGoals":1,"goalsReached":1,"totalSaved":3000,"totalTarget":3000})");
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
} // namespace fenlark::dashboard::testing
