// The savings panels in a window over the store on a fake client: the contribution form with its
// preview and a failure, the edit of a manual contribution and the notice of one from a
// transaction, and the goal detail per plan state, archived, and with its history loading; light
// and dark, at the panel's width in both window heights (PNGs left in the build folder to be
// looked at), each with a quiet log.
#include "../../../backend/facade/StoreHarness.h"

#include "features/savings/contribution/page/SavingsContributionForm.h"
#include "features/savings/allocation/page/SavingsAllocationModel.h"
#include "features/savings/detail/page/SavingsGoalDetailModel.h"
#include "features/savings/goalform/page/SavingsFundingPlanEditor.h"
#include "features/savings/goalform/page/SavingsGoalFormModel.h"
#include "features/savings/store/SavingsStore.h"
#include "shell/RouteKind.h"
#include "shell/SlideOverPresenter.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"
#include "support/SceneRenders.h"
#include "support/SettledClick.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <functional>

namespace fenlark::savings {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// The goal detail's query, answered by name in the plan-state test once the detail has been shown.
const char *kDetail = "savingsGoals:getSavingsGoal";

// Typed into the window's focused item, a key at a time.
void typeInto(QWindow &window, const QString &text)
{
    // A character outside Latin-1 would turn into a null key here, so the texts typed are kept to
    // plain ASCII.
    for (const QChar c : text)
        QTest::keyClick(&window, c.toLatin1());
}

// Each test builds its models over the one store and presenter held here. The models borrow both
// by pointer, so they are made as locals of the test body and are gone before the fixture's
// members are.
class SavingsPanelsViewTest : public ::testing::Test
{
protected:
    SavingsPanelsViewTest()
    {
        QuickViewEnvironment::get();
        // The kind has to be registered before the route below can be made from it.
        kind = kinds.add({.name = QStringLiteral("savingsGoalDetail"), .idPrefix = QStringLiteral("savingsGoalDetail:"),
                          .identity = shell::RouteIdentity::Record});
        // The route must stand before any model is made: formDeps, goalFormOf and detailOf all
        // read presenter.route()->id() without checking that there is a route.
        presenter.setRoute(shell::SlideOverRoute::withStore(kind, &store, QStringLiteral("g1")));
        // The id is the record the route was opened with and the one in the detail's reply. The
        // percent is set by hand and not worked out from the amounts: 1200 of 3000 is 40, so a
        // test that copies this goal and changes the amount has to set a matching percent too.
        goal.id = "g1";
        goal.name = "Summer in Lisbon";
        goal.targetAmount = 3000;
        goal.currentAmount = 1200;
        goal.percentComplete = 40;
        goal.isActive = true;
        goal.color = "#0EA5E9";
        goal.icon = "✈️";
        goal.description = "Flights, a week by the sea and the tram to Belém.";
        goal.targetDate = "2026-09-01";
    }

    // The panel at its width, in both schemes and both window heights.
    void renderAll(const char *scene, const QByteArray &qml, QObject *model, const char *property, const char *objectName,
                   const fenlark::testing::SceneRenders::Drive &drive = {})
    {
        // The factory lambda captures the arguments by reference, which holds because the renders
        // object lives only as long as this call.
        const fenlark::testing::SceneRenders renders{
            QStringLiteral("savings-panel"),
            [&](QSize size) {
                // The model goes in as an initial property, so the name given must be the one the
                // root view declares: "form" for the two forms, "model" for the detail and the
                // allocation section.
                return std::make_unique<QuickViewWindow>(qml, QVariantMap{{QString::fromLatin1(property), QVariant::fromValue(model)}},
                                                         size, QStringLiteral(SAVINGS_RENDER_DIR));
            },
            {QSize(520, 900), QSize(520, 640)}};
        renders.render(scene, objectName, drive);
    }

    void renderForm(const char *scene, SavingsContributionForm &form, const char *objectName)
    {
        renderAll(scene, "import Fenlark.Savings\nSavingsContributionView {}\n", &form, "form", objectName);
    }

    void renderDetail(const char *scene, SavingsGoalDetailModel &model, const char *objectName)
    {
        renderAll(scene, "import Fenlark.Savings\nSavingsGoalDetailView {}\n", &model, "model", objectName);
    }

    void renderGoalForm(const char *scene, SavingsGoalFormModel &form, const char *objectName)
    {
        renderAll(scene, "import Fenlark.Savings\nSavingsGoalFormView {}\n", &form, "form", objectName);
    }

    // With no goal this gives the form for a new one; with a goal it gives the form that edits it,
    // and the caller then calls populate() and answers the funding target query. The clock stands
    // still at noon on 1 March 2026, so the pictures do not change with the day they are drawn.
    std::unique_ptr<SavingsGoalFormModel> goalFormOf(const std::optional<SavingsGoal> &g)
    {
        records::BudgetAccount checking;
        checking.id = "chk";
        checking.name = "Joint Checking";
        checking.type = records::AccountType::Checking;
        checking.isActive = true;
        checking.currentBalance = 1250;
        // A copy, so this account is active and holds 1250 as well; only the id, name, type and
        // visibility differ. Tests choose it by the id "pot".
        records::BudgetAccount pot = checking;
        pot.id = "pot";
        pot.name = "Rainy Day Savings";
        pot.type = records::AccountType::Savings;
        pot.visibility = "private";
        SavingsGoalFormModel::Dependencies d{&store, &presenter, presenter.route()->id(), true, QLocale(),
                                             [] { return QDateTime(QDate(2026, 3, 1), QTime(12, 0)); }};
        return std::make_unique<SavingsGoalFormModel>(std::move(d), g, std::vector<records::BudgetAccount>{checking, pot});
    }

    // The detail is made from the goal alone and can be drawn at once; its history waits for
    // setShown and a reply. Under the fixed clock the goal of the fixture has 1800 left to save
    // and six months to its target date.
    std::unique_ptr<SavingsGoalDetailModel> detailOf(const SavingsGoal &g)
    {
        SavingsGoalDetailModel::Dependencies d;
        d.store = &store;
        d.presenter = &presenter;
        d.routeId = presenter.route()->id();
        d.now = [] { return QDateTime(QDate(2026, 3, 1), QTime(12, 0)); };
        return std::make_unique<SavingsGoalDetailModel>(std::move(d), g);
    }

    // Made anew for each form. The fixed day is the one a new contribution starts on, which is why
    // the day row first reads "Mar 1, 2026".
    SavingsContributionForm::Dependencies formDeps()
    {
        return {&store, &presenter, presenter.route()->id(), true, QLocale(), QDate(2026, 3, 1)};
    }

    // The order of these members matters: the store is built on the harness's facade, and the
    // presenter's route holds the store's pointer. Members are destroyed in reverse, so each goes
    // before what it leans on.
    backend::testing::StoreHarness s;
    SavingsStore store{{s.h.facade.get()}};
    shell::RouteKinds kinds;
    shell::RouteKindId kind;
    shell::SlideOverPresenter presenter;
    SavingsGoal goal;
};

TEST_F(SavingsPanelsViewTest, TheContributionFormWithItsPreviewAndAFailure)
{
    SavingsContributionForm form(formDeps(), goal);
    // Exactly what the goal still lacks: 1200 and 1800 make 3000, so the preview is drawn with the
    // goal filled.
    form.setAmountText(QStringLiteral("1800"));
    renderForm("contribution", form, "savings-contribution-preview");
    form.save();
    // The call can be failed only once the pump has let it reach the fake client; the second pump
    // then lets the failure come back to the form.
    s.pump();
    s.h.call("savingsGoals:addManualContribution")->fail(realtime::ClientError::serverError("Amount is too large for this goal."));
    s.pump();
    // The direction changes after the failure, and the error is still the item asked for, so the
    // picture shows both the withdrawal and the message.
    form.setDirection(contribution::Direction::Withdrawal);
    renderForm("contribution-failed", form, "savings-contribution-error");
    // A withdrawal of nothing: the reason under the amount, the button faded.
    SavingsContributionForm zero(formDeps(), goal);
    zero.setDirection(contribution::Direction::Withdrawal);
    zero.setAmountText(QStringLiteral("0"));
    renderForm("contribution-zero", zero, "savings-contribution-amount-problem");
}

// The amount takes the keyboard as the form opens and lets no letters in: a pasted "250December
// bonus" is refused whole. A zero says why nothing can be added, and a withdrawal's button says so.
TEST_F(SavingsPanelsViewTest, TheContributionAmountTakesTheKeyboardAndOnlyAnAmount)
{
    SavingsContributionForm form(formDeps(), goal);
    QuickViewWindow view("import Fenlark.Savings\nSavingsContributionView {}\n", {{QStringLiteral("form"), QVariant::fromValue(&form)}},
                         QSize(520, 900), QStringLiteral(SAVINGS_RENDER_DIR));
    // An item has active focus only in an active window; without this wait the focus check and the
    // typed keys below would depend on timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view.window));
    QuickViewWindow::settle();
    QQuickItem *field = view.find(QStringLiteral("savings-contribution-amount-field"));
    ASSERT_TRUE(field);
    // The field's inner text input is looked up by its class among the visible children, so a
    // hidden input of the same class is not taken for it.
    QQuickItem *input = nullptr;
    for (QQuickItem *child : field->childItems())
        if (child->inherits("QQuickTextInput") && child->isVisible())
            input = child;
    ASSERT_TRUE(input);
    EXPECT_TRUE(input->hasActiveFocus()) << "the amount is where typing starts";

    typeInto(view.window, QStringLiteral("250"));
    // The keys arrive one at a time, and the letters and the space must each be dropped. Both the
    // form and the input are compared, since the input could show text that the form never took.
    typeInto(view.window, QStringLiteral("December bonus"));
    QuickViewWindow::settle();
    EXPECT_EQ(form.amountText(), QStringLiteral("250"));
    EXPECT_EQ(input->property("text").toString(), QStringLiteral("250"));
    EXPECT_TRUE(form.canSave());

    form.setDirection(contribution::Direction::Withdrawal);
    QuickViewWindow::settle();
    QQuickItem *primary = view.find(QStringLiteral("formFooterPrimary"));
    ASSERT_TRUE(primary);
    EXPECT_EQ(primary->property("text").toString(), QStringLiteral("Add Withdrawal"));

    EXPECT_FALSE(view.find(QStringLiteral("savings-contribution-amount-problem")));
    // Selects the "250" so that the zero replaces it; without this the key would be added to the
    // end and the amount would be 2500.
    QTest::keyClick(&view.window, Qt::Key_A, Qt::ControlModifier);
    typeInto(view.window, QStringLiteral("0"));
    QuickViewWindow::settle();
    EXPECT_EQ(form.amountText(), QStringLiteral("0"));
    EXPECT_FALSE(primary->isEnabled());
    QQuickItem *problem = view.find(QStringLiteral("savings-contribution-amount-problem"));
    ASSERT_TRUE(problem) << "a zero says why nothing can be added";
    EXPECT_EQ(problem->property("text").toString(), QStringLiteral("Enter an amount greater than zero."));
}

// A new goal opens with the keyboard in its name.
TEST_F(SavingsPanelsViewTest, ANewGoalOpensWithTheKeyboardInItsName)
{
    auto fresh = goalFormOf(std::nullopt);
    QuickViewWindow view("import Fenlark.Savings\nSavingsGoalFormView {}\n", {{QStringLiteral("form"), QVariant::fromValue(fresh.get())}},
                         QSize(520, 900), QStringLiteral(SAVINGS_RENDER_DIR));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view.window));
    QuickViewWindow::settle();
    QQuickItem *name = view.find(QStringLiteral("savings-goal-name"));
    ASSERT_TRUE(name);
    // Nothing is clicked first: the text reaches the form only if the name already holds the focus
    // when the panel opens.
    typeInto(view.window, QStringLiteral("Emergency fund"));
    QuickViewWindow::settle();
    EXPECT_EQ(fresh->name(), QStringLiteral("Emergency fund"));
}

// The day row opens a month calendar under it; any day may be picked, the row shows it, and
// neither the row nor the calendar answers while a save runs.
TEST_F(SavingsPanelsViewTest, TheContributionDayIsPickedFromItsCalendar)
{
    // The form outlives the block below, so the window is gone before renderForm binds the same
    // form to windows of its own.
    SavingsContributionForm form(formDeps(), goal);
    {
        QuickViewWindow view("import Fenlark.Savings\nSavingsContributionView {}\n", {{QStringLiteral("form"), QVariant::fromValue(&form)}},
                             QSize(520, 900), QStringLiteral(SAVINGS_RENDER_DIR));
        QuickViewWindow::settle();
        // Looked up again at each call, so it reads the text as it is now.
        const auto dayText = [&] { return view.find(QStringLiteral("savings-contribution-date-text"))->property("text").toString(); };
        // Once laid out: a month shown anew makes its day cells again, and the grid places them
        // only at its next frame, which a loaded machine may not have drawn yet.
        const auto clickLaidOut = [&](const char *name) {
            return fenlark::testing::clickWhenSettled([&] { return view.find(QLatin1String(name)); });
        };
        EXPECT_EQ(dayText(), QStringLiteral("Mar 1, 2026"));
        EXPECT_FALSE(view.find(QStringLiteral("savings-contribution-calendar")));
        ASSERT_TRUE(clickLaidOut("savings-contribution-date"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.isDateExpanded(); }));
        // One step on from March, the month of the fixed day. The cells are named with the month
        // and day unpadded, so "2026-4-30" is the cell whose key is "2026-04-30".
        ASSERT_TRUE(clickLaidOut("datePickerNext"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.find(QStringLiteral("datePickerDay-2026-4-30")); }));
        ASSERT_TRUE(clickLaidOut("datePickerDay-2026-4-30"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.dateKey() == QStringLiteral("2026-04-30"); }));
        // The wait above says only whether the day arrived in time; comparing again prints the day
        // that was found if it did not.
        EXPECT_EQ(form.dateKey(), QStringLiteral("2026-04-30")) << "a day after today too";
        EXPECT_EQ(dayText(), QStringLiteral("Apr 30, 2026"));

        // Saving needs an amount. The call it makes is left unanswered until the failure below,
        // which keeps the form saving through both clicks.
        form.setAmountText(QStringLiteral("25"));
        form.save();
        QuickViewWindow::settle();
        ASSERT_TRUE(form.isSaving());
        // Another day of the month already on show, so its cell is there to be clicked and only
        // the running save can keep the day from changing.
        view.click(view.find(QStringLiteral("datePickerDay-2026-4-10")));
        view.click(view.find(QStringLiteral("savings-contribution-date")));
        QuickViewWindow::settle();
        EXPECT_EQ(form.dateKey(), QStringLiteral("2026-04-30")) << "no day picked while saving";
        EXPECT_TRUE(form.isDateExpanded()) << "the row does not close while saving";
        s.pump();
        // A failure rather than a success, so the same form is left open for another try. The
        // click that follows must close the calendar, which shows that the row answers again once
        // the save has ended.
        s.h.call("savingsGoals:addManualContribution")->fail(realtime::ClientError::serverError("Try again."));
        s.pump();
        ASSERT_TRUE(clickLaidOut("savings-contribution-date"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isDateExpanded(); }));
    }
    // The last click closed the calendar, so it is opened again for the picture, with 30 April
    // still the chosen day.
    form.setDateExpanded(true);
    renderForm("contribution-date-open", form, "savings-contribution-calendar");
}

TEST_F(SavingsPanelsViewTest, EditingAManualContributionAndTheLinkedNotice)
{
    SavingsContributionRecord manual;
    manual.id = "c1";
    // Negative, so the edit opens on money taken out of the goal rather than put in.
    manual.amount = -25;
    manual.type = "manual";
    manual.date = "2026-02-10";
    manual.note = "Museum tickets";
    manual.goalId = "g1";
    manual.goalName = "Summer in Lisbon";
    manual.goalColor = "#0EA5E9";
    SavingsContributionForm edit(formDeps(), manual);
    renderForm("edit-contribution", edit, "savings-contribution-amount");
    // The same record with only its type changed, so the notice can come from nothing but the
    // type.
    SavingsContributionRecord linked = manual;
    linked.type = "transaction";
    SavingsContributionForm notice(formDeps(), linked);
    renderForm("linked-contribution", notice, "savings-linked-notice");
}

TEST_F(SavingsPanelsViewTest, TheGoalDetailPerPlanState)
{
    auto model = detailOf(goal);
    // Showing the detail starts the read of its history. The first picture is taken before any
    // reply, while the history is still loading.
    model->setShown(true);
    s.pump();
    renderDetail("detail-loading", *model, "savings-detail-history");
    // The reply repeats the goal under the same id and adds three contributions, newest first: a
    // manual one with a note, one from a transaction and a negative one, so each kind of row is
    // drawn.
    s.send(kDetail, R"({"goal":{"_id":"g1","_creationTime":1,"clerkOrgId":"org_1","name":"Summer in Lisbon","targetAmount":3000,)"
                    R"("currentAmount":1200,"isActive":true,"percentComplete":40,"color":"#0EA5E9","icon":"✈️","targetDate":"2026-09-01",)"
                    R"("description":"Flights, a week by the sea and the tram to Belém."},"contributions":[)"
                    R"({"_id":"c1","_creationTime":3,"amount":300,"type":"manual","date":"2026-02-20","note":"Tax refund"},)"
                    R"({"_id":"c2","_creationTime":2,"amount":150,"type":"transaction","date":"2026-01-05"},)"
                    R"({"_id":"c3","_creationTime":1,"amount":-50,"type":"manual","date":"2025-12-30"}]})");
    renderDetail("detail-adjust", *model, "savings-detail-advice");

    // This goal and the archived one are drawn straight from the record passed in: their models
    // are never shown and no reply is sent for them. The ids differ from the first goal's, whose
    // model is still alive.
    SavingsGoal done = goal;
    done.id = "g2";
    done.currentAmount = 3000;
    done.percentComplete = 100;
    done.targetDate.reset();
    auto complete = detailOf(done);
    renderDetail("detail-complete", *complete, "savings-detail-plan");

    SavingsGoal dateless = goal;
    dateless.id = "g3";
    dateless.targetDate.reset();
    // Inactive at 40 percent and without a date, so the archived state is not mixed up with a
    // reached goal.
    dateless.isActive = false;
    dateless.accountName = "Rainy Day Savings";
    auto archived = detailOf(dateless);
    renderDetail("detail-archived", *archived, "savings-detail-status");
}

TEST_F(SavingsPanelsViewTest, TheGoalFormNewTrackingWithThePlanPickerOpenAndArchived)
{
    auto fresh = goalFormOf(std::nullopt);
    fresh->setName(QStringLiteral("Emergency fund"));
    fresh->setTargetAmountText(QStringLiteral("6000"));
    // Opens the account list for the first picture; the account is then chosen from it by id.
    fresh->toggleArea(goalform::Area::Account);
    renderGoalForm("goal-new-accounts", *fresh, "savings-goal-account-list");
    fresh->chooseAccount(QStringLiteral("pot"));
    // Tracking comes after the account is chosen, as it is that account's balance the goal then
    // follows.
    fresh->setTrackAccountBalance(true);
    renderGoalForm("goal-new-tracking", *fresh, "savings-goal-include-balance");

    auto edit = goalFormOf(goal);
    // Populating asks for the goal's funding target, and the pump lets the query go out before it
    // is answered. The figures in the answer agree with each other: 50 for the period less 30
    // funded leaves 20.
    edit->populate();
    s.pump();
    s.send("fundingTargets:get", R"({"amount":50,"cadence":"monthly","behavior":"refill","startDate":"2026-01-01",)"
                                 R"("periodStart":"2026-03-01","periodEnd":"2026-03-31","remaining":20,"fundedThisPeriod":30,)"
                                 R"("monthlyEquivalent":50,"notStarted":false,"previewContribution":0,"remainingAfterPreview":20})");
    // Opened only after the target has arrived, so the cadence list is drawn over a filled plan.
    edit->plan()->togglePicker(goalform::Area::Cadence);
    renderGoalForm("goal-plan-picker", *edit, "savings-goal-plan-cadences");

    SavingsGoal archived = goal;
    archived.id = "g4";
    archived.isActive = false;
    archived.currentAmount = 3000;
    archived.percentComplete = 100;
    // The goal follows an account's balance, and the account id is that of the savings account
    // goalFormOf hands to the form.
    archived.fundingMode = "accountBalance";
    archived.accountId = "pot";
    auto old = goalFormOf(archived);
    old->populate();
    s.pump();
    // The last argument picks the query by its goal id. The earlier edit form is still alive with
    // a query of the same name, and the two would otherwise be hard to tell apart.
    s.send("fundingTargets:get", "null", R"("goalId":"g4")");
    renderGoalForm("goal-archived", *old, "savings-goal-balance-note");

    // No target: reached, its bar drawn from its percent (none yet).
    SavingsGoal open = goal;
    open.id = "g5";
    open.targetAmount = 0;
    open.currentAmount = 120;
    open.percentComplete = 0;
    auto noTarget = goalFormOf(open);
    noTarget->populate();
    s.pump();
    s.send("fundingTargets:get", "null", R"("goalId":"g5")");
    renderGoalForm("goal-no-target", *noTarget, "savings-goal-amount");
}

TEST_F(SavingsPanelsViewTest, TheAllocationSectionOverItsCapWithNoGoalsAndUnread)
{
    const auto section = [&](const char *scene, SavingsAllocationModel &model, const char *objectName) {
        renderAll(scene, "import Fenlark.Savings\nSavingsAllocationSection {}\n", &model, "model", objectName);
    };
    // Each call gives a model with nothing read yet, so the three scenes start from the same point
    // and differ only in their replies.
    const auto make = [&] {
        return std::make_unique<SavingsAllocationModel>(SavingsAllocationModel::Dependencies{s.h.facade.get(), QLocale(), true}, "t1", 2400.0);
    };
    auto over = make();
    over->load();
    s.pump();
    s.send("savingsGoals:getSavingsGoals", R"([{"_id":"g1","name":"Summer in Lisbon","icon":"✈️","isActive":true},)"
                                           R"({"_id":"g2","name":"Emergency fund","isActive":true}])");
    // The one saved allocation becomes the first row, and addLine below adds the second. The 600
    // here and the 450 typed there make 1050 against the 900 available, so the section is 150 over
    // its cap.
    s.send("savingsGoals:getTransactionAllocations", R"([{"savingsGoalId":"g1","amount":600}])");
    s.send("savingsGoals:getTransactionAllocationCapacity", R"({"availableToAllocate":900})");
    over->addLine();
    // The model makes the row ids itself, so they are read back from its rows and not written out
    // here.
    over->chooseGoal(QString::fromStdString(over->rows()[1].id), QStringLiteral("g2"));
    over->setLineAmount(QString::fromStdString(over->rows()[1].id), QStringLiteral("450"));
    section("allocation-over", *over, "savings-allocation-available");

    // A line's goal menu: every goal the line may take, named whole.
    const QString first = QString::fromStdString(over->rows()[0].id);
    // Kept in a variable of its own because renderAll is given a bare pointer into it, and the
    // drive reads it again.
    const QByteArray menu = ("savings-allocation-goal-menu-" + first).toLatin1();
    renderAll("allocation-goal-menu", "import Fenlark.Savings\nSavingsAllocationSection {}\n", over.get(), "model", menu.constData(),
              [&](fenlark::testing::QuickViewWindow &view) {
                  QQuickItem *trigger = view.find(QString::fromLatin1(menu));
                  ASSERT_TRUE(trigger);
                  // Called by name, as the trigger is known here only as a plain item.
                  QMetaObject::invokeMethod(trigger, "toggle");
                  fenlark::testing::QuickViewWindow::settle();
                  QQuickItem *row = nullptr;
                  // The open menu lives in a window of its own, so the choice is looked for in the
                  // other visible windows and the view's own window is passed over.
                  for (QWindow *w : QGuiApplication::topLevelWindows())
                      if (auto *quick = qobject_cast<QQuickWindow *>(w); quick && quick != view.root()->window() && quick->isVisible())
                          if (QQuickItem *found = fenlark::testing::findItem(quick->contentItem(), QStringLiteral("savings-allocation-choice-g1")))
                              row = found;
                  ASSERT_TRUE(row) << "the menu offers the line's own goal";
                  // An item narrower than its implicit width would have to cut its content short.
                  EXPECT_GE(row->width(), row->implicitWidth()) << "its name whole";
                  // The picture is taken of the menu's window, which a picture of the view would
                  // leave out.
                  EXPECT_TRUE(fenlark::testing::QuickViewWindow::save(*row->window(), QStringLiteral(SAVINGS_RENDER_DIR "/savings-panel-allocation-goal-menu-open.png")));
                  // Closes the menu again, so that it is not left open when the drive returns.
                  QMetaObject::invokeMethod(trigger, "toggle");
                  fenlark::testing::QuickViewWindow::settle();
              });

    auto none = make();
    none->load();
    s.pump();
    s.send("savingsGoals:getSavingsGoals", "[]");
    s.send("savingsGoals:getTransactionAllocations", "[]");
    section("allocation-no-goals", *none, "savings-allocation-no-goals");

    auto unread = make();
    unread->load();
    s.pump();
    // No goals here as well, so this differs from the scene before it only in the failed read: the
    // section must show the error and not the note that there are no goals.
    s.send("savingsGoals:getSavingsGoals", "[]");
    s.fail("savingsGoals:getTransactionAllocations");
    section("allocation-read-error", *unread, "savings-allocation-load-error");
}

} // namespace
} // namespace fenlark::savings
