/*
 * Runs the dashboard stores together against a loopback backend that each test starts and signs in
 * to first. The stores load asynchronously, so a test starts them, polls with waitFor until the
 * data has arrived, and only then reads it. A clock fixed in March 2025 makes the dates that come
 * back predictable. The first test carries a proposed budget draft from the intel store through
 * the sheet model to its application, and the second dismisses the draft instead.
 */
#include "support/MemberLoopback.h"

#include "features/dashboard/budgetdraft/page/BudgetDraftSheetModel.h"
#include "features/dashboard/insights/store/DashboardIntelStore.h"
#include "features/dashboard/rules/DashboardRules.h"
#include "features/dashboard/savings/store/DashboardSavingsSummaryStore.h"
#include "features/dashboard/store/DashboardStore.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTest>

namespace fenlark::dashboard {
namespace {

using fenlark::testing::waitFor;

class DashboardLoopbackTest : public ::testing::Test, protected fenlark::testing::MemberLoopback
{
protected:
    // A failed ASSERT here keeps the test body from running, so no store is built on a backend
    // that did not start or has no signed-in member.
    void SetUp() override
    {
        ASSERT_TRUE(start());
        ASSERT_TRUE(signIn());
    }

    std::function<std::chrono::system_clock::time_point()> clock() const
    {
        // QDateTime reads the date and time as local time, so the local day is March 15 in
        // whatever zone the test runs.
        return [] {
            return std::chrono::system_clock::time_point(
                std::chrono::milliseconds(QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch()));
        };
    }
};

TEST_F(DashboardLoopbackTest, TheDemoHouseholdFillsEveryStore)
{
    DashboardStore summary({facade.get(), clock()});
    DashboardIntelStore intel({facade.get(), {}, clock()});
    DashboardSavingsSummaryStore savings({facade.get()});
    intel.start();
    summary.load();
    savings.start();

    // Each store loads on its own, so the condition names every value read below. The stream after
    // it prints the state of the summary and intel stores if the wait gives up.
    ASSERT_TRUE(waitFor([&] {
        return summary.summary() && intel.upcoming() && !intel.dailySpend().empty() && intel.budgetDraft() && !intel.insights().empty()
            && savings.summary() && savings.goals();
    })) << "summary " << summary.hasSummary() << " upcoming " << intel.hasUpcoming() << " daily " << intel.dailySpend().size()
        << " draft " << intel.hasBudgetDraft() << " insights " << intel.insights().size() << " failed " << intel.hasFailed();

    EXPECT_FALSE(summary.hasFailed());
    EXPECT_FALSE(summary.summary()->expensesByCategory.empty());
    EXPECT_LT(summary.summary()->expensesByCategory.front().amount, 0) << "spending is negative";
    // Both values follow from the fixed clock: daily spending ends on its day, and the draft is
    // for the month after it.
    EXPECT_EQ(intel.dailySpend().back().date, "2025-03-15");
    EXPECT_FALSE(intel.upcoming()->items.empty());
    EXPECT_EQ(intel.budgetDraft()->targetMonth, "2025-04");
    EXPECT_FALSE(intel.budgetDraft()->lines.empty());
    EXPECT_EQ(savings.summary()->totalGoals, 9) << "the goals the owner sees, the archived one too";
    EXPECT_EQ(savings.summary()->activeGoals, 8);
    EXPECT_EQ(savings.goals()->size(), 8u);
    // The demo's fuel runs far ahead of its usual month; the backend names the category in a field.
    EXPECT_EQ(DashboardRules::paceOutlierCategory(intel.insights()), "Fuel");

    // The sheet compares with the draft month's budgets, then a skipped line and the apply
    // come back through the live draft.
    BudgetDraftSheetModel sheet(&intel, facade.get());
    // An error ends the wait too, so a failed load shows up in the next line and not as a timeout.
    ASSERT_TRUE(waitFor([&] { return sheet.currentBudgets().has_value() || sheet.currentBudgetError(); }));
    EXPECT_FALSE(sheet.currentBudgetError());
    // This is a copy, so its id can still be compared after the store has replaced its draft.
    const auto first = intel.budgetDraft()->lines.front();
    sheet.setLineIncluded(0, false);
    // The draft is tested again before its lines are read, because dereferencing an empty optional
    // is undefined.
    ASSERT_TRUE(waitFor([&] { return intel.budgetDraft() && intel.budgetDraft()->lines.front().isSkipped(); }));
    EXPECT_EQ(intel.budgetDraft()->lines.front().id(), first.id());

    sheet.apply();
    ASSERT_TRUE(waitFor([&] { return sheet.state() == BudgetDraftSheetModel::State::Applied; })) << sheet.errorMessage().toStdString();
    EXPECT_TRUE(waitFor([&] { return !intel.budgetDraft(); })) << "an applied draft is no longer proposed";
    EXPECT_FALSE(intel.hasDraftError());
}

TEST_F(DashboardLoopbackTest, ADismissedDraftLeavesTheDashboard)
{
    DashboardIntelStore intel({facade.get(), {}, clock()});
    intel.start();
    ASSERT_TRUE(waitFor([&] { return intel.budgetDraft().has_value(); }));
    // The optional tells a callback that has not run yet from one that reported false.
    std::optional<bool> accepted;
    intel.dismissBudgetDraft([&](bool ok) { accepted = ok; });
    ASSERT_TRUE(waitFor([&] { return accepted.has_value(); }));
    EXPECT_TRUE(*accepted);
    // The callback's answer and the draft's disappearance are awaited separately, so the test does
    // not depend on which comes first.
    ASSERT_TRUE(waitFor([&] { return !intel.budgetDraft(); }));
    EXPECT_FALSE(intel.hasDraftError());
}

} // namespace
} // namespace fenlark::dashboard
