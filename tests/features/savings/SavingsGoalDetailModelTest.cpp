// The goal detail panel's model over the store on a fake client: the goal as its live detail
// says (the opened goal until then, and never another goal's detail), the progress card's
// bottom and the status card, the plan and history, the actions with their confirmations and
// failures, closing only its own panel, and what a viewer is offered.
#include "../../backend/facade/StoreHarness.h"

#include "features/savings/detail/page/SavingsGoalDetailModel.h"
#include "features/savings/store/SavingsStore.h"
#include "shell/RouteKind.h"
#include "shell/SlideOverPresenter.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::savings {
namespace {

using Model = SavingsGoalDetailModel;
// The function name the fake client files the live detail under; the tests use it to reach the
// open query and to answer it.
const char *kDetail = "savingsGoals:getSavingsGoal";

// Builds one detail answer by joining text. The target is fixed at 1000, which is why the percent
// is saved / 10: 400 saved gives 40. Extra fields in `more` land inside the goal object straight
// after the percent, so the text must be empty or start with a comma. `contributions` is a whole
// JSON array. No account name is written unless `more` brings one.
std::string detailJson(const char *id, double saved, const std::string &more, const std::string &contributions)
{
    return std::string(R"({"goal":{"_id":")") + id + R"(","_creationTime":1,"clerkOrgId":"org_1","name":"Trip, live","targetAmount":1000,)"
        + R"("currentAmount":)" + std::to_string(saved) + R"(,"isActive":true,"percentComplete":)" + std::to_string(saved / 10) + more
        + R"(},"contributions":)" + contributions + "}";
}

class SavingsGoalDetailModelTest : public ::testing::Test
{
protected:
    // Registers the three route kinds first, because make() hands two of them to the model, and
    // leaves the goal's own panel open, because make() reads its id.
    SavingsGoalDetailModelTest()
    {
        detailKind = kinds.add({.name = QStringLiteral("savingsGoalDetail"), .idPrefix = QStringLiteral("savingsGoalDetail:"),
                                .identity = shell::RouteIdentity::Record});
        formKind = kinds.add({.name = QStringLiteral("savingsGoalForm"), .idPrefix = QStringLiteral("savingsGoal:"),
                              .identity = shell::RouteIdentity::RecordOrNew});
        addKind = kinds.add({.name = QStringLiteral("savingsContribution"), .idPrefix = QStringLiteral("savingsContribution:"),
                             .identity = shell::RouteIdentity::Record});
        goal.id = "g1";
        goal.name = "Trip";
        goal.targetAmount = 1000;
        goal.currentAmount = 250;
        goal.percentComplete = 25;
        goal.isActive = true;
        goal.color = "#0EA5E9";
        goal.accountName = "Rainy Day Savings";
        // The route id is the kind's prefix plus the record, here savingsGoalDetail:g1.
        presenter.setRoute(shell::SlideOverRoute::withStore(detailKind, &store, QStringLiteral("g1")));
    }

    // A route must be open, since its id is read without a check. The model keeps that id as its
    // own panel's, whatever the presenter shows later. The clock stands still at noon on 1 March
    // 2026, so day counts such as "10 days" come out the same on each run.
    std::unique_ptr<Model> make(const SavingsGoal &g, bool canEdit = true)
    {
        Model::Dependencies d;
        d.store = &store;
        d.presenter = &presenter;
        d.routeId = presenter.route()->id();
        d.goalForm = formKind;
        d.contribution = addKind;
        d.canEdit = canEdit;
        d.now = [] { return QDateTime(QDate(2026, 3, 1), QTime(12, 0)); };
        return std::make_unique<Model>(std::move(d), g);
    }

    // Declared before the store, which is built from its facade: members are built in this order
    // and destroyed in reverse, so the facade outlives the store.
    backend::testing::StoreHarness s;
    SavingsStore store{{s.h.facade.get()}};
    shell::RouteKinds kinds;
    shell::RouteKindId detailKind, formKind, addKind;
    shell::SlideOverPresenter presenter;
    SavingsGoal goal;
};

TEST_F(SavingsGoalDetailModelTest, ShowsTheOpenedGoalUntilItsOwnDetailArrives)
{
    auto model = make(goal);
    // Stays attached for the whole test, so a wrong row signal during any later change to the
    // history stops the run.
    QAbstractItemModelTester tester{model->historyRows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    model->setShown(true);
    s.pump();
    EXPECT_EQ(model->name(), QStringLiteral("Trip"));
    EXPECT_EQ(model->icon(), QStringLiteral("🎯"));
    EXPECT_EQ(model->percentText(), QStringLiteral("25.0%"));
    EXPECT_EQ(model->history(), Model::History::Loading);
    EXPECT_EQ(model->planState(), PlanState::DateNeeded);

    // Another panel's goal: not this one's detail.
    auto otherStore = detailJson("g2", 900, "", "[]");
    // Sent down the query that g1's panel opened, so the store now holds a detail with another id.
    // The model has to compare ids and not merely see that a detail is there.
    s.h.live(kDetail)->send(otherStore);
    s.pump();
    EXPECT_EQ(model->name(), QStringLiteral("Trip")) << "a detail of another goal is never shown";

    // Asks for g1 again, so that the next answer belongs to this panel's goal.
    store.loadGoalDetail(QStringLiteral("g1"));
    s.pump();
    // Saved 400 of 1000 leaves 600. The target date is ten days after the fixed clock, less than a
    // month away, so all of the 600 is the monthly minimum. A pace of $100 a month falls short of
    // that, and the plan needs adjustment.
    s.send(kDetail, detailJson("g1", 400, R"(,"color":"nonsense","targetDate":"2026-03-11")",
                               R"([{"_id":"c1","_creationTime":2,"amount":300,"type":"manual","date":"2026-02-20","note":"Refund"},)"
                               R"({"_id":"c2","_creationTime":1,"amount":-50,"type":"transaction","date":"2026-02-01"}])"));
    EXPECT_EQ(model->name(), QStringLiteral("Trip, live"));
    EXPECT_EQ(model->savedText(), QStringLiteral("$400.00"));
    EXPECT_EQ(model->remainingText(), QStringLiteral("$600.00"));
    EXPECT_FALSE(model->tint().isValid()) << "an unreadable live colour is the accent, not the opened goal's";
    EXPECT_EQ(model->accountName(), QStringLiteral("Rainy Day Savings")) << "absent in the detail: the opened goal's";
    EXPECT_EQ(model->planState(), PlanState::NeedsAdjustment);
    EXPECT_EQ(model->minimumText(), QStringLiteral("$600.00/mo"));
    EXPECT_EQ(model->paceText(), QStringLiteral("$100.00/mo"));
    EXPECT_EQ(model->timeRemainingText(), QStringLiteral("10 days"));
    EXPECT_EQ(model->history(), Model::History::Rows);
    const auto &rows = model->historyList().rows();
    // An assert, not an expect: the rows are indexed below, and a shorter list would be read past
    // its end.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kindText, QStringLiteral("Manual"));
    EXPECT_EQ(rows[0].spokenAmount, QStringLiteral("received $300.00"));
    EXPECT_TRUE(rows[0].showsDivider);
    EXPECT_EQ(rows[1].kindText, QStringLiteral("Transaction"));
    // A negative amount is written in parentheses, without a minus sign.
    EXPECT_EQ(rows[1].amountText, QStringLiteral("($50.00)"));
    // Dividers stand between rows, so the last row has none.
    EXPECT_FALSE(rows[1].showsDivider);

    // Hiding the panel also drops the detail from the store, so it does not linger for the next
    // panel.
    model->setShown(false);
    s.pump();
    EXPECT_FALSE(store.goalDetail());
}

TEST_F(SavingsGoalDetailModelTest, TheProgressCardsBottomAndTheStatusCard)
{
    // Each make() here gives a fresh model that is never shown, so the answers come from the
    // opened goal alone.
    EXPECT_EQ(make(goal)->bottom(), Model::Bottom::AddMoney);
    EXPECT_TRUE(make(goal)->showsStatusCard()) << "an account name shows the card";
    SavingsGoal tracking = goal;
    tracking.fundingMode = "accountBalance";
    EXPECT_EQ(make(tracking)->bottom(), Model::Bottom::Tracking);
    EXPECT_EQ(make(tracking)->trackingText(), QStringLiteral("Tracking Rainy Day Savings"));
    // An account name that is present but empty counts as no name: there is nothing to track by
    // name, and no Add Money in its place either.
    tracking.accountName = std::string();
    EXPECT_EQ(make(tracking)->bottom(), Model::Bottom::Nothing);
    SavingsGoal plain = goal;
    plain.accountName.reset();
    EXPECT_FALSE(make(plain)->showsStatusCard());
    plain.isActive = false;
    EXPECT_TRUE(make(plain)->showsStatusCard()) << "archived always shows it";
    EXPECT_FALSE(make(plain)->canAddMoney());
    EXPECT_FALSE(make(goal, false)->canAddMoney()) << "a viewer adds nothing";
    // The ring stops at a full circle, while the text keeps the real figure: 150 gives a fraction
    // of 1 and "150.0%".
    plain.percentComplete = 150;
    EXPECT_EQ(make(plain)->ringFraction(), 1);
    EXPECT_EQ(make(plain)->percentText(), QStringLiteral("150.0%"));
}

TEST_F(SavingsGoalDetailModelTest, ActionsConfirmRunOnceAndReportFailures)
{
    auto model = make(goal);
    model->askToArchive();
    EXPECT_EQ(model->confirm(), Model::Confirm::Archive);
    EXPECT_EQ(model->confirmMessage(), QStringLiteral("\"Trip\" and its contributions will be preserved in Archived."));
    // The dialog may report that it closed before it reports the choice. The pending archive has
    // to survive that, or the confirmed action would be lost.
    model->confirmClosed();
    model->confirmChosen();
    s.pump();
    EXPECT_TRUE(model->isMutating());
    model->askToArchive();
    EXPECT_EQ(model->confirm(), Model::Confirm::NoConfirm) << "nothing more while one runs";
    auto call = s.h.call("savingsGoals:deleteSavingsGoal");
    ASSERT_TRUE(call);
    // A failure must end the busy state as well as leave a message, or no further action could be
    // asked for.
    call->fail(realtime::ClientError::serverError(""));
    s.pump();
    EXPECT_FALSE(model->isMutating());
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Try again."));
    model->dismissError();

    // No history was loaded here: the id given is kept through the confirmation and sent as it is.
    model->askToDeleteContribution(QStringLiteral("c9"));
    EXPECT_EQ(model->confirmTitle(), QStringLiteral("Delete Contribution"));
    model->confirmChosen();
    s.pump();
    EXPECT_EQ(s.h.call("savingsGoals:removeContribution")->args, R"({"contributionId":"c9"})");

    // The removal above is still unanswered, and opening the form does not wait for it. The form's
    // route takes over the panel, under its own prefix and the same goal id.
    model->editGoal();
    ASSERT_TRUE(presenter.route());
    EXPECT_EQ(presenter.route()->id(), QStringLiteral("savingsGoal:g1"));
}

TEST_F(SavingsGoalDetailModelTest, ADeletedGoalClosesOnlyItsOwnPanelAndAViewerIsOfferedNothing)
{
    SavingsGoal archived = goal;
    archived.isActive = false;
    auto model = make(archived);
    model->restore();
    s.pump();
    EXPECT_EQ(s.h.call("savingsGoals:restoreSavingsGoal")->args, R"({"goalId":"g1"})") << "restore needs no confirmation";
    // The restore has to be answered first, because a model with a call running asks for no
    // confirmation.
    s.h.call("savingsGoals:restoreSavingsGoal")->answer("null");
    s.pump();

    model->askToDelete();
    EXPECT_EQ(model->confirmTitle(), QStringLiteral("Delete \"Trip\"?"));
    model->confirmChosen();
    s.pump();
    // The panel changes between the delete being sent and its answer. The model still holds g1's
    // route id, which no longer matches the open one, so it must not close anything.
    presenter.setRoute(shell::SlideOverRoute::withStore(addKind, &store, QStringLiteral("g7")));
    s.h.call("savingsGoals:permanentlyDeleteSavingsGoal")->answer("null");
    s.pump();
    ASSERT_TRUE(presenter.route()) << "a panel opened since stays";

    auto viewer = make(goal, false);
    viewer->askToArchive();
    viewer->askToDeleteContribution(QStringLiteral("c1"));
    // One check covers both requests: either of them would have left its confirmation standing.
    EXPECT_EQ(viewer->confirm(), Model::Confirm::NoConfirm);
}

} // namespace
} // namespace fenlark::savings
