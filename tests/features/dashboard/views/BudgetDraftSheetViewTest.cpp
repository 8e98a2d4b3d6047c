// The budget draft sheet clicked through on the fake client: apply shows the result, a refused
// dismissal shows its error until acknowledged.
#include "../store/DashboardHarness.h"
#include "ViewWindow.h"

#include "features/dashboard/budgetdraft/page/BudgetDraftSheetModel.h"
#include "features/dashboard/insights/store/DashboardIntelStore.h"
#include "support/FakeHouseholdAccess.h"

namespace fenlark::dashboard::testing {
namespace {

// Runs the real sheet and its model on a store fed by the harness. Each test starts with a loaded
// draft of two lines, one pending and one skipped.
class BudgetDraftSheetViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The draft is in the store before the sheet model and the window are built, so the view
        // opens on its content and the tests need not wait for loading.
        store.start();
        d.pump();
        d.send("budgetDerivation:getBudgetDraft",
               R"({"_id":"draft_1","targetMonth":"2025-04","proposedTotal":1000,"conservativeMonthlyIncome":4000,)"
               R"("isProposer":true,"lines":[)" + line("groceries", "pending") + "," + line("dining", "skipped") + "]}");
        sheet = std::make_unique<BudgetDraftSheetModel>(&store, d.h.facade.get());
        view = std::make_unique<ViewWindow>(QStringLiteral("BudgetDraftSheet"),
                                            QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(sheet.get())}},
                                            QSize(520, 720));
    }

    // Uses the id as the display name too. The view names its rows from id and scope, which gives
    // "draft-line-groceries-joint" for the groceries line.
    static std::string line(const std::string &id, const std::string &status)
    {
        return R"({"categoryId":")" + id + R"(","categoryName":")" + id + R"(","categoryIcon":"🛒","classification":"steady",)"
               R"("scope":"joint","proposedAmount":400,"confidence":"high","reason":"Median","lineStatus":")" + status + R"("})";
    }

    QString textOf(const QString &name) const
    {
        // A missing item gives an empty text, so the comparison in the test fails with a readable
        // message instead of a crash.
        QQuickItem *item = view->find(name);
        return item ? item->property("text").toString() : QString();
    }

    // The store's write guard points at access, so access is declared before the store. The view
    // comes last and is destroyed first, while the model it shows still exists.
    DashboardHarness d;
    fenlark::testing::FakeHouseholdAccess access;
    DashboardIntelStore store{{d.h.facade.get(), d.h.timers, d.clock(), household::HouseholdWrites(&access)}};
    std::unique_ptr<BudgetDraftSheetModel> sheet;
    std::unique_ptr<ViewWindow> view;
};

// Each control that writes is disabled while the member is a viewer, and enabled again after.
TEST_F(BudgetDraftSheetViewTest, AViewerIsOfferedNoWrite)
{
    // Looks the controls up anew on each pass. The switch is searched for inside the groceries row
    // because each line has one of the same name.
    const auto writes = [&] {
        return std::vector<QQuickItem *>{view->find("budgetDraftApply"), view->find("budgetDraftMoreActions"),
                                         view->find("draftLineSwitch", view->find("draft-line-groceries-joint"))};
    };
    // Viewer first, then member: the second pass shows that the controls come back and are not
    // just disabled for good.
    for (const bool readOnly : {true, false}) {
        access.setReadOnly(readOnly);
        view->settle();
        const char *names[] = {"budgetDraftApply", "budgetDraftMoreActions", "draftLineSwitch"};
        const auto controls = writes();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            ASSERT_TRUE(controls[i]) << names[i];
            EXPECT_EQ(controls[i]->isEnabled(), !readOnly) << names[i] << (readOnly ? " for a viewer" : " for a member who writes");
        }
    }
}

TEST_F(BudgetDraftSheetViewTest, ApplyShowsTheResult)
{
    ASSERT_TRUE(view->find("budgetDraftTotal"));
    EXPECT_EQ(textOf("budgetDraftProposedTotal"), "$1,000.00");
    // The skipped line is counted as well.
    EXPECT_EQ(textOf("budgetDraftCount"), "2 CATEGORIES");
    QQuickItem *dining = view->find("draft-line-dining-joint");
    ASSERT_TRUE(dining);
    EXPECT_DOUBLE_EQ(dining->opacity(), 0.55) << "a skipped line is dimmed";
    EXPECT_TRUE(view->save("budget-draft-sheet.png"));

    // Switching a line off asks the store to skip it; the switch waits for the store's draft.
    view->click(view->find("draftLineSwitch", view->find("draft-line-groceries-joint")));
    d.pump();
    auto update = d.h.call("budgetDerivation:updateDraftLine");
    ASSERT_TRUE(update);
    EXPECT_NE(update->args.find("\"skip\""), std::string::npos) << update->args;

    QQuickItem *apply = view->find("budgetDraftApply");
    view->click(apply);
    d.pump();
    ASSERT_TRUE(sheet->isApplying());
    EXPECT_FALSE(apply->isEnabled()) << "no second apply while one runs";
    // Cancel is locked too, so the sheet cannot be closed from there while the apply is still
    // running.
    EXPECT_FALSE(view->find("budgetDraftCancel")->isEnabled());

    d.reply("budgetDerivation:applyBudgetDraft",
            R"({"targetMonth":"2025-04","appliedCount":1,"skippedCount":1,"lumpyCount":0,"appliedTotal":400})");
    // The result replaces the draft only after the reply has passed through the model and the
    // view, hence the wait.
    ASSERT_TRUE(waitFor([&] { return view->find("budgetDraftApplied") != nullptr; }));
    // The text is built from the reply, not from the draft: one category at 400, although the
    // draft proposed 1000 over two lines.
    EXPECT_EQ(textOf("budgetDraftAppliedText"), "1 category budgeted at $400.00 for April 2025.");
    EXPECT_TRUE(view->save("budget-draft-applied.png"));

    // Created only now, so the one signal counted comes from the Done button.
    QSignalSpy closes(sheet.get(), &BudgetDraftSheetModel::closeRequested);
    view->click(view->find("budgetDraftDone"));
    EXPECT_EQ(closes.count(), 1);
}

TEST_F(BudgetDraftSheetViewTest, ARefusedDismissalShowsItsError)
{
    QSignalSpy closes(sheet.get(), &BudgetDraftSheetModel::closeRequested);
    view->click(view->find("budgetDraftMoreActions"));
    QQuickItem *menu = view->find("budgetDraftActionsMenu");
    ASSERT_TRUE(menu);
    // The click goes to the menu item itself and sets off the dismissal that is refused below.
    view->click(menu);
    d.pump();
    d.refuse("budgetDerivation:dismissBudgetDraft", "Uncaught Error: Only the proposer can dismiss");

    ASSERT_TRUE(waitFor([&] { return view->find("budgetDraftError") != nullptr; }));
    // The "Uncaught Error: " prefix of the backend's message is not shown to the user.
    EXPECT_EQ(textOf("budgetDraftErrorMessage"), "Only the proposer can dismiss");
    EXPECT_EQ(closes.count(), 0) << "the sheet stays to show why";
    EXPECT_TRUE(view->save("budget-draft-error.png"));

    view->click(view->find("budgetDraftErrorOk"));
    // Acknowledging clears the error in the model, and the view drops its error item as a result.
    EXPECT_FALSE(sheet->hasError());
    EXPECT_FALSE(view->find("budgetDraftError"));
}

} // namespace
} // namespace fenlark::dashboard::testing
