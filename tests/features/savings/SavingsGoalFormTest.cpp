// The goal form over the store on a fake client: the accounts it offers and how the linked one
// reads, the one open area, a new goal's create with balance tracking, an edit with its savings
// plan (loaded live, sent only when changed, a plan failure after the goal saved), the actions
// with their confirmations, a viewer, and closing only the form's own panel.
#include "../../backend/facade/StoreHarness.h"

#include "features/savings/goalform/page/SavingsFundingPlanEditor.h"
#include "features/savings/goalform/page/SavingsGoalFormModel.h"
#include "features/savings/goalform/rules/GoalAccountRules.h"
#include "features/savings/store/SavingsStore.h"
#include "shell/RouteKind.h"
#include "shell/SlideOverPresenter.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::savings {
namespace {

using goalform::Area;

// A fixed locale and a fixed clock keep the expected money and date texts the same on every
// machine and day.
const QLocale kGoalFormUs(QLocale::English, QLocale::UnitedStates);
const QDateTime kGoalFormNow(QDate(2026, 3, 1), QTime(9, 30));

// The type is given as text and read into the record's typed value. By default an account is
// active, has no visibility set and holds nothing, so a test names only what it is about.
records::BudgetAccount account(const char *id, const char *name, const char *type, bool active = true,
                               std::optional<std::string> visibility = std::nullopt, double balance = 0)
{
    records::BudgetAccount a;
    a.id = id;
    a.name = name;
    a.type = records::Spelled<records::AccountType>::read(type);
    a.isActive = active;
    a.visibility = std::move(visibility);
    a.currentBalance = balance;
    return a;
}

// One account for each rule: a shared one with money in it, a plain savings account, an asset, an
// inactive one, and a private one that is overdrawn. The rules keep this order rather than sorting
// by name: Joint Checking stays ahead of Holiday Savings.
std::vector<records::BudgetAccount> household()
{
    return {account("chk", "Joint Checking", "Checking", true, "shared", 1250),
            account("hol", "Holiday Savings", "Savings"),
            account("home", "Our Home", "Asset"),
            account("old", "Old Savings", "Savings", false),
            account("pot", "savings pot", "Savings", true, "private", -12.5)};
}

// Reduces a list to its ids, so that one comparison checks both which accounts are in it and their
// order.
std::vector<std::string> idsOf(const std::vector<records::BudgetAccount> &accounts)
{
    std::vector<std::string> ids;
    for (const auto &a : accounts)
        ids.push_back(a.id);
    return ids;
}

TEST(GoalAccountRules, OfferedAccountsSearchAndTheListsHeight)
{
    const auto all = household();
    EXPECT_EQ(idsOf(goalform::offeredAccounts(all, std::nullopt)), (std::vector<std::string>{"chk", "hol", "pot"}))
        << "no inactive account, no asset";
    EXPECT_EQ(idsOf(goalform::offeredAccounts(all, std::string("home"))), (std::vector<std::string>{"chk", "hol", "home", "pot"}))
        << "an asset only while it is the linked one";
    EXPECT_EQ(idsOf(goalform::offeredAccounts(all, std::string("old"))), (std::vector<std::string>{"chk", "hol", "pot"}))
        << "an inactive account never, not even the linked one";
    const auto offered = goalform::offeredAccounts(all, std::nullopt);
    // The search drops the blanks around the text and ignores case, so "  SAV \n" finds both
    // Holiday Savings and savings pot.
    EXPECT_EQ(idsOf(goalform::filteredAccounts(offered, QStringLiteral("  SAV \n"))), (std::vector<std::string>{"hol", "pot"}));
    EXPECT_TRUE(goalform::filteredAccounts(offered, QStringLiteral("zzz")).empty());

    // An empty search adds the "No account" row, so 1 account gives 2 rows; with a search the
    // count stays as it is, so 9 gives 9. A row is 56 high. The list is never lower than one row,
    // even with none to show, and never higher than four: 5 rows would need 280 and get 224.
    const struct
    {
        int filtered;
        const char *search;
        int rows;
        double height;
    } lists[] = {{0, "", 1, 56}, {0, "zzz", 0, 56}, {1, "", 2, 112}, {4, "", 5, 224}, {9, "a", 9, 224}};
    for (const auto &l : lists) {
        const int rows = goalform::accountRowCount(l.filtered, QString::fromUtf8(l.search));
        EXPECT_EQ(rows, l.rows) << l.filtered << l.search;
        EXPECT_EQ(goalform::accountListHeight(rows), l.height) << l.filtered << l.search;
    }

    // A null pointer means nothing is linked, and both texts have to accept it.
    EXPECT_EQ(goalform::linkedAccountText(nullptr), QStringLiteral("No account"));
    EXPECT_EQ(goalform::currentBalanceSuffix(nullptr), QString());
    const auto chk = account("chk", "Joint Checking", "Checking", true, {}, 1250);
    EXPECT_EQ(goalform::currentBalanceSuffix(&chk), QStringLiteral(" ($1,250.00)"));
    // An amount that rounds to zero shows as plain zero: -0.004 gives $0.00, with no sign and no
    // inner parentheses.
    const auto nearZero = account("z", "Z", "Checking", true, {}, -0.004);
    EXPECT_EQ(goalform::currentBalanceSuffix(&nearZero), QStringLiteral(" ($0.00)"));
    // The doubled parentheses are meant: one pair belongs to the suffix, the other is how a
    // negative amount is written.
    const auto owing = account("o", "O", "Checking", true, {}, -12.5);
    EXPECT_EQ(goalform::currentBalanceSuffix(&owing), QStringLiteral(" (($12.50))"));
}

// Holds one goal and an open panel for it. Tests change the goal or take a copy before they build
// a form, since make() takes the goal as it stands at that moment.
class SavingsGoalFormTest : public ::testing::Test
{
protected:
    SavingsGoalFormTest()
    {
        kind = kinds.add({.name = QStringLiteral("savingsGoalForm"), .idPrefix = QStringLiteral("savingsGoal:"),
                          .identity = shell::RouteIdentity::RecordOrNew});
        other = kinds.add({.name = QStringLiteral("other"), .idPrefix = QStringLiteral("other:"), .identity = shell::RouteIdentity::Record});
        goal.id = "g1";
        goal.name = "Rent";
        goal.targetAmount = 1234.5;
        // Half of the target, while the stored percent below is 49.5. The two differ on purpose,
        // so a test can tell which of them a figure came from.
        goal.currentAmount = 617.25;
        goal.percentComplete = 49.5;
        goal.isActive = true;
        // The linked account is the private, overdrawn one from household().
        goal.accountId = "pot";
        // A date that cannot be read, to show that the form treats it as no date.
        goal.targetDate = "2026-13-01";
        presenter.setRoute(shell::SlideOverRoute::withStore(kind, &store, QStringLiteral("g1")));
    }

    // Without a goal the form is for a new one. The dependencies are filled by position, so their
    // order here must match the struct. A route must be open, because its id becomes the form's
    // own panel.
    std::unique_ptr<SavingsGoalFormModel> make(const std::optional<SavingsGoal> &g, bool canEdit = true)
    {
        SavingsGoalFormModel::Dependencies d{&store, &presenter, presenter.route()->id(), canEdit, kGoalFormUs, [] { return kGoalFormNow; }};
        return std::make_unique<SavingsGoalFormModel>(std::move(d), g, household());
    }

    // Answers the live plan query. The text null says the goal has no stored plan.
    void sendPlan(const char *json) { s.send("fundingTargets:get", json); }

    backend::testing::StoreHarness s;
    // Built from the harness's facade, so it has to stay below the harness in this class.
    SavingsStore store{{s.h.facade.get()}};
    shell::RouteKinds kinds;
    shell::RouteKindId kind;
    shell::RouteKindId other;
    shell::SlideOverPresenter presenter;
    SavingsGoal goal;
};

// A monthly plan of 50 with 30 put in and 20 left for March. Only the amount, cadence, behavior
// and start date are sent back in a save; the other fields are the server's own figures.
const char *kStoredPlan = R"({"amount":50,"cadence":"monthly","behavior":"refill","startDate":"2026-01-01","periodStart":"2026-03-01",)"
                          R"("periodEnd":"2026-03-31","remaining":20,"fundedThisPeriod":30,"monthlyEquivalent":50,"notStarted":false,)"
                          R"("previewContribution":0,"remainingAfterPreview":20})";

TEST_F(SavingsGoalFormTest, ANewGoalLinksAnAccountTracksItsBalanceAndClosesItsOwnPanel)
{
    auto form = make(std::nullopt);
    QAbstractItemModelTester tester{form->accountRows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    EXPECT_EQ(form->title(), QStringLiteral("New savings goal"));
    EXPECT_EQ(form->primaryTitle(), QStringLiteral("Create Goal"));
    EXPECT_FALSE(form->plan()) << "a new goal has no savings plan";
    // The inactive account and the asset are left out of the five in household().
    EXPECT_EQ(form->accountList().rows().size(), 4u) << "No account, then the three offered";
    EXPECT_TRUE(form->accountList().rows()[0].isNoAccount);
    EXPECT_TRUE(form->accountList().rows()[0].isSelected);
    EXPECT_FALSE(form->showsTrackingSwitch());

    form->toggleArea(Area::Account);
    form->setAccountSearch(QStringLiteral("sav"));
    // Both savings accounts match. "No account" is a row of the unsearched list only, so it cannot
    // turn up as a search result.
    EXPECT_EQ(form->accountList().rows().size(), 2u) << "the search hides No account";
    form->chooseAccount(QStringLiteral("pot"));
    EXPECT_EQ(form->openArea(), Area::None) << "a choice folds the list away";
    EXPECT_EQ(form->accountSearch(), QString()) << "and clears the search";
    EXPECT_EQ(form->linkedAccountText(), QStringLiteral("savings pot"));
    EXPECT_TRUE(form->isLinkedAccountPrivate());
    EXPECT_EQ(form->detailsNote(), QStringLiteral("Private account: only you can see this envelope."));
    // The switch depends on a linked account, so an account has to be chosen before tracking can
    // be turned on.
    ASSERT_TRUE(form->showsTrackingSwitch());
    form->setTrackAccountBalance(true);
    EXPECT_EQ(form->includeBalanceLabel(), QStringLiteral("Count the current balance (($12.50))"));

    form->setName(QStringLiteral("   "));
    // A valid amount goes in here, so that the blank name is the one thing left to block the save.
    form->setTargetAmountText(QStringLiteral("1234.5"));
    EXPECT_FALSE(form->canSave()) << "a name of blanks";
    // The blanks around the name are cut before it is sent: the call below carries "Trip".
    form->setName(QStringLiteral(" Trip "));
    EXPECT_EQ(form->targetAmountOverlay(), QStringLiteral("$1,234.50"));
    // The picker's colours have no leading #; the form adds it when it builds the call.
    form->setSelectedColor(QStringLiteral("EF4444"));
    ASSERT_TRUE(form->isSaveEnabled());
    form->save();
    s.pump();
    EXPECT_TRUE(form->isSaving());
    auto call = s.h.call("savingsGoals:createSavingsGoal");
    ASSERT_TRUE(call);
    // The whole argument text is compared, so a changed order of fields or an extra field fails
    // the test. Icon, description and target date were not filled in, and a create leaves them out
    // instead of sending null.
    EXPECT_EQ(call->args, R"({"name":"Trip","targetAmount":1234.5,"color":"#EF4444","accountId":"pot",)"
                          R"("fundingMode":"accountBalance","includeExistingBalance":true})");
    // Another panel opened meanwhile: the late answer leaves it open.
    presenter.setRoute(shell::SlideOverRoute::withStore(other, &store, QStringLiteral("x")));
    // The answer is itself JSON, so the new goal's id carries its own quotes.
    call->answer("\"g9\"");
    s.pump();
    EXPECT_FALSE(form->isSaving());
    ASSERT_TRUE(presenter.route());
    EXPECT_EQ(presenter.route()->id(), QStringLiteral("other:x"));
}

TEST_F(SavingsGoalFormTest, TrackingIsNotSentOnceTheAccountIsUnlinkedAndAFailureKeepsTheForm)
{
    auto form = make(std::nullopt);
    form->chooseAccount(QStringLiteral("chk"));
    form->setTrackAccountBalance(true);
    // An empty id is the "No account" choice. Tracking was switched on before this and must not be
    // sent without an account.
    form->chooseAccount(QString());
    EXPECT_FALSE(form->showsTrackingSwitch());
    form->setName(QStringLiteral("Trip"));
    form->setTargetAmountText(QStringLiteral("500"));
    form->save();
    s.pump();
    auto call = s.h.call("savingsGoals:createSavingsGoal");
    ASSERT_TRUE(call);
    // Neither the account nor the funding mode is in the call. The colour is, although none was
    // picked: the form starts with a default one.
    EXPECT_EQ(call->args, R"({"name":"Trip","targetAmount":500,"color":"#3b82f6"})");
    // The failed create must leave the typed values and the open panel alone, so that the user can
    // try again without entering them twice.
    call->fail(realtime::ClientError::serverError(""));
    s.pump();
    EXPECT_EQ(form->errorMessage(), QStringLiteral("Try again."));
    EXPECT_FALSE(form->isSaving());
    EXPECT_TRUE(presenter.route()) << "a failure keeps the panel";
    EXPECT_EQ(form->name(), QStringLiteral("Trip"));
}

TEST_F(SavingsGoalFormTest, AnEditCopiesTheGoalInAndSendsClearedFieldsAsNull)
{
    goal.description = "Flat";
    goal.icon = "🏠";
    auto form = make(goal);
    // The stored values are copied in here, not when the form is built, and each later call copies
    // them again over any edits.
    form->populate();
    EXPECT_EQ(form->title(), QStringLiteral("Savings goal"));
    EXPECT_EQ(form->targetAmountText(), QStringLiteral("1234.5"));
    EXPECT_FALSE(form->hasTargetDate()) << "month 13 is no day";
    EXPECT_EQ(form->selectedColor(), QStringLiteral("3b82f6")) << "the picker gets the colour without its #";
    // The stored 49.5 is rounded to a whole percent for the text.
    EXPECT_EQ(form->progressText(), QStringLiteral("$617.25 saved · 50%"));
    EXPECT_FALSE(form->isReached());

    form->setName(QStringLiteral("Edited"));
    form->populate();
    EXPECT_EQ(form->name(), QStringLiteral("Rent")) << "each showing brings the stored values back";

    // With no date set, the calendar stands on today. Picking that same day must not quietly give
    // the goal a deadline.
    form->pickDate(kGoalFormNow.date());
    EXPECT_FALSE(form->hasTargetDate()) << "picking the day already shown is no change";
    form->pickDate(QDate(2026, 9, 1));
    EXPECT_EQ(form->targetDateText(), QStringLiteral("Sep 1, 2026"));
    // Takes away the date just picked, so the goal ends with none and the call sends null.
    form->clearDeadline();
    form->setDescription(QString());
    form->setSelectedIcon(QString());
    form->chooseAccount(QString());
    // Says there is no stored plan, so the plan is loaded and has nothing to change when the save
    // runs.
    sendPlan("null");
    form->save();
    s.pump();
    auto call = s.h.call("savingsGoals:updateSavingsGoal");
    ASSERT_TRUE(call);
    // An edit sends null for each cleared field, where a create leaves it out. Leaving it out here
    // would not tell the server that the old value is to go.
    EXPECT_EQ(call->args, R"({"goalId":"g1","name":"Rent","targetAmount":1234.5,"color":"#3b82f6","icon":null,)"
                          R"("description":null,"accountId":null,"targetDate":null})");
    call->answer("null");
    s.pump();
    // The goal's call has been answered by now, which is when a changed plan would be sent. With
    // nothing to send, the form closes its panel at once.
    EXPECT_FALSE(s.h.call("fundingTargets:save")) << "an untouched plan sends nothing";
    EXPECT_FALSE(presenter.route());
}

// The bar is drawn from the stored percent, reached or not; a target of 0 counts as reached.
TEST_F(SavingsGoalFormTest, TheProgressBarFollowsThePercentWhetherOrNotTheGoalIsReached)
{
    struct Case {
        double target, current, percent, fraction;
        bool reached;
    };
    // The fraction is the stored percent over 100, kept between 0 and 1: 150 gives 1 and -5 gives
    // 0. The row with 49.5 expects 0.495, although its amounts would give 0.5. Being reached is
    // judged by the amounts, so a target of 0 is reached with an empty bar.
    for (const Case &c : {Case{0, 0, 0, 0, true}, Case{0, 40, 0, 0, true}, Case{100, 150, 150, 1, true}, Case{100, 100, 100, 1, true},
                          Case{1234.5, 617.25, 49.5, 0.495, false}, Case{100, 10, -5, 0, false}}) {
        goal.targetAmount = c.target;
        goal.currentAmount = c.current;
        goal.percentComplete = c.percent;
        // A new form for each case, because the goal is handed over when the form is built.
        auto form = make(goal);
        EXPECT_DOUBLE_EQ(form->progressFraction(), c.fraction) << c.target << " " << c.current;
        EXPECT_EQ(form->isReached(), c.reached) << c.target << " " << c.current;
    }
}

TEST_F(SavingsGoalFormTest, ThePlanLoadsOnceSendsItsChangeAfterTheGoalAndSaysWhenItFailed)
{
    auto form = make(goal);
    // The form owns the plan editor, so this reference holds only while the form lives. The
    // pointer may be followed here because an existing goal has a plan; for a new goal it is null.
    SavingsFundingPlanEditor &plan = *form->plan();
    // Both testers stay attached through all the picker changes below, so a wrong signal from
    // either list ends the test.
    QAbstractItemModelTester cadences{plan.cadenceOptions(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester styles{plan.styleOptions(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    form->populate();
    // Lets the query go out. It stays unanswered until the plan is sent, which is the loading
    // state checked next.
    s.pump();
    EXPECT_EQ(plan.state(), SavingsFundingPlanEditor::State::Loading);
    EXPECT_TRUE(form->canSave()) << "a plan still loading blocks nothing";
    sendPlan(kStoredPlan);
    ASSERT_EQ(plan.state(), SavingsFundingPlanEditor::State::Loaded);
    EXPECT_TRUE(plan.isEnabled());
    EXPECT_EQ(plan.amountText(), QStringLiteral("50"));
    EXPECT_EQ(plan.summary(), QStringLiteral("Save $50.00 every month · $20.00 left this period."));

    // The change is worked out from the amount's value, not from its text, so "50.00" against a
    // stored 50 sends nothing.
    plan.setAmountText(QStringLiteral("50.00"));
    EXPECT_EQ(plan.change().kind, funding::SaveOutcome::Kind::NoChange) << "the same plan in other words";
    // An amount that cannot be read blocks the whole form, not just the plan, as long as the plan
    // is switched on.
    plan.setAmountText(QStringLiteral("abc"));
    EXPECT_FALSE(form->canSave()) << "an enabled plan needs an amount";
    plan.setAmountText(QStringLiteral("75"));

    // The account list is open; the plan's pickers share the one open area.
    form->toggleArea(Area::Account);
    // Opening a plan picker closes the account list, since the form and the plan keep a single
    // open area between them.
    plan.togglePicker(Area::Cadence);
    EXPECT_EQ(form->openArea(), Area::Cadence);
    // The second row is the stored monthly cadence.
    EXPECT_EQ(plan.cadenceRows().rows()[1].isSelected, true);
    // Only a key is passed, so the cadence picker has to be open for the choice to reach the
    // cadence.
    plan.choose(QStringLiteral("weekly"));
    EXPECT_EQ(form->openArea(), Area::None);
    EXPECT_EQ(plan.cadencePhrase(), QStringLiteral("every week"));
    form->toggleArea(Area::Date);
    // Switching the plan off closes the plan's own pickers. The calendar is the open area now and
    // belongs to the form, so it has to stay.
    plan.setEnabled(false);
    EXPECT_EQ(form->openArea(), Area::Date) << "the plan closing its pickers leaves the calendar open";
    plan.setEnabled(true);
    EXPECT_EQ(plan.amountText(), QStringLiteral("75")) << "switched back on, the plan is as it was";

    // A later value refreshes the stored plan; the edits stay.
    sendPlan(kStoredPlan);
    EXPECT_EQ(plan.amountText(), QStringLiteral("75"));

    form->save();
    s.pump();
    // The plan is sent only after the goal's update has been answered, so this reply has to come
    // before the plan's call can be looked for.
    s.reply("savingsGoals:updateSavingsGoal", "null");
    auto planCall = s.h.call("fundingTargets:save");
    ASSERT_TRUE(planCall);
    // The start date is the stored one, not today's: changing the amount or cadence does not
    // restart the plan.
    EXPECT_EQ(planCall->args, R"({"goalId":"g1","target":{"amount":75,"cadence":"weekly","behavior":"refill","startDate":"2026-01-01"}})");
    // The goal is already saved at this point. The message has to say so, and the panel stays open
    // so the plan can be tried again.
    planCall->fail(realtime::ClientError::serverError(""));
    s.pump();
    EXPECT_EQ(form->errorMessage(), QStringLiteral("Goal saved, but the savings plan didn't save. Try again."));
    EXPECT_FALSE(form->isSaving());
    EXPECT_TRUE(presenter.route());

    // Switching off a plan that is stored means removing it, which is sent as a null target.
    plan.setEnabled(false);
    EXPECT_EQ(plan.summary(), QStringLiteral("The plan will be removed when you save."));
    // Saving again after the plan's failure goes through the goal's update once more before it
    // reaches the plan.
    form->save();
    s.pump();
    s.reply("savingsGoals:updateSavingsGoal", "null");
    EXPECT_EQ(s.h.call("fundingTargets:save")->args, R"({"goalId":"g1","target":null})");
}

TEST_F(SavingsGoalFormTest, APlanThatCannotLoadAndAnArchivedGoalsPlan)
{
    auto form = make(goal);
    form->populate();
    s.fail("fundingTargets:get");
    EXPECT_EQ(form->plan()->state(), SavingsFundingPlanEditor::State::Failed);
    EXPECT_EQ(form->plan()->loadError(), QStringLiteral("Your savings plan couldn't load. Close and reopen this goal to try again."));
    // With no plan loaded there is nothing to sum up, and the load error stands alone.
    EXPECT_FALSE(form->plan()->hasSummary());

    SavingsGoal archived = goal;
    archived.isActive = false;
    // A goal that follows its account's balance has only the one plan style, whatever the stored
    // plan says.
    archived.fundingMode = "accountBalance";
    auto old = make(archived);
    old->populate();
    // Two stored values are at odds with what the form offers. The behavior is setAside, which the
    // style title and its single row do not follow, and the cadence is one the list does not know:
    // its label falls back to Monthly, but no row is marked, so the list does not claim monthly
    // was chosen.
    sendPlan(R"({"amount":50,"cadence":"fortnightly","behavior":"setAside","startDate":"2026-01-01","periodStart":"2026-03-01",)"
             R"("periodEnd":"2026-03-31","remaining":20,"fundedThisPeriod":30,"monthlyEquivalent":50,"notStarted":false,)"
             R"("previewContribution":0,"remainingAfterPreview":20})");
    SavingsFundingPlanEditor &plan = *old->plan();
    EXPECT_FALSE(plan.controlsEnabled());
    EXPECT_EQ(plan.summary(), QStringLiteral("Restore this goal to change its savings plan."));
    EXPECT_EQ(plan.styleTitle(), QStringLiteral("Top up to the amount")) << "a goal following its account refills";
    EXPECT_EQ(plan.styleRows().rows().size(), 1u);
    EXPECT_EQ(plan.cadenceLabel(), QStringLiteral("Monthly"));
    for (const auto &row : plan.cadenceRows().rows())
        EXPECT_FALSE(row.isSelected) << row.key << ": an unknown cadence marks no row";
    EXPECT_TRUE(old->showsBalanceNote());
    EXPECT_EQ(plan.change().kind, funding::SaveOutcome::Kind::NoChange) << "an archived goal's plan is never sent";
}

TEST_F(SavingsGoalFormTest, ActionsAskFirstAndAPermanentDeleteStaysBusy)
{
    auto form = make(goal);
    form->askToArchive();
    ASSERT_EQ(form->confirm(), SavingsGoalFormModel::Confirm::Archive);
    // Edited while the confirmation is open, to show that the question names the goal as it is
    // stored.
    form->setName(QStringLiteral("Edited"));
    EXPECT_EQ(form->confirmMessage(), QStringLiteral("\"Rent\" and its contributions will be preserved but marked as inactive. "
                                                     "You can view it later by showing archived envelopes."))
        << "the stored name, not the one being edited";
    form->confirmChosen();
    s.pump();
    EXPECT_TRUE(form->isActing());
    EXPECT_FALSE(form->isSaveEnabled()) << "no save while an action runs";
    // The refusal must clear the busy state, or the form could neither save nor act again.
    s.refuse("savingsGoals:deleteSavingsGoal", "");
    EXPECT_EQ(form->errorMessage(), QStringLiteral("Try again."));
    EXPECT_FALSE(form->isActing());

    SavingsGoal archived = goal;
    archived.isActive = false;
    auto old = make(archived);
    old->askToArchive();
    EXPECT_EQ(old->confirm(), SavingsGoalFormModel::Confirm::NoConfirm) << "an archived goal is restored, not archived";
    // The confirmation has to be asked for before it is chosen; restore further down is the action
    // that skips this step.
    old->askToDelete();
    EXPECT_EQ(old->confirmTitle(), QStringLiteral("Delete \"Rent\"?"));
    old->confirmChosen();
    s.pump();
    s.reply("savingsGoals:permanentlyDeleteSavingsGoal", "null");
    EXPECT_FALSE(presenter.route());
    // Unlike a failure, a success leaves the form busy: the goal is gone, and a second action on
    // it would have nothing to act on.
    EXPECT_TRUE(old->isActing()) << "the panel is gone; nothing more is offered";

    // The delete closed the panel, and make() needs an open route to read, so the panel is opened
    // again first.
    presenter.setRoute(shell::SlideOverRoute::withStore(kind, &store, QStringLiteral("g1")));
    auto restoring = make(archived);
    restoring->restore();
    EXPECT_TRUE(restoring->isActing()) << "restore acts at once";
    s.pump();
    s.reply("savingsGoals:restoreSavingsGoal", "null");
    EXPECT_FALSE(presenter.route());
}

TEST_F(SavingsGoalFormTest, AViewerGetsNoWrite)
{
    auto form = make(goal, false);
    form->populate();
    // The plan is loaded here, so the controls below are off because of the viewer and not because
    // of loading.
    sendPlan("null");
    EXPECT_FALSE(form->isSaveEnabled());
    EXPECT_FALSE(form->plan()->controlsEnabled());
    form->save();
    form->askToArchive();
    form->restore();
    // Any call made by the three attempts above would reach the fake client now, which gives the
    // check that none is there its meaning.
    s.pump();
    EXPECT_FALSE(s.h.call("savingsGoals:updateSavingsGoal"));
    EXPECT_EQ(form->confirm(), SavingsGoalFormModel::Confirm::NoConfirm);
    // The right to edit can change while the form is open. The form and its plan both follow at
    // once, without being filled in again.
    form->setCanEdit(true);
    EXPECT_TRUE(form->isSaveEnabled());
    EXPECT_TRUE(form->plan()->controlsEnabled());
}

} // namespace
} // namespace fenlark::savings
