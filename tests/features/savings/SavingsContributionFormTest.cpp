// The contribution forms over the store on a fake client: the signed amount a direction gives,
// the goal card and the preview after the contribution, the add and edit saves with their
// failures, a contribution from a transaction, a viewer, and closing only the form's own panel.
#include "../../backend/facade/StoreHarness.h"

#include "features/savings/contribution/page/SavingsContributionForm.h"
#include "features/savings/contribution/rules/ContributionRules.h"
#include "features/savings/store/SavingsStore.h"
#include "shell/RouteKind.h"
#include "shell/SlideOverPresenter.h"
#include "ui/controls/AmountFieldLogic.h"

#include <gtest/gtest.h>

namespace fenlark::savings {
namespace {

using contribution::Direction;

const QLocale kUsLocale(QLocale::English, QLocale::UnitedStates);
const QLocale kGermanLocale(QLocale::German, QLocale::Germany);
// A fixed today keeps the dates the forms send predictable. An added contribution defaults to this
// day.
const QDate kFormToday(2026, 3, 1);

TEST(ContributionRules, OnlyAPositiveAmountCountsAndTheDirectionIsItsSign)
{
    // The text gives only the size and the direction gives the sign: 150 as a withdrawal becomes
    // -150, while a typed "-5" is refused, not negated again. "12,50" is 12.5 in German and no
    // amount at all in US English, where reading the comma as grouping would turn it into 1250.
    const struct
    {
        const char *text;
        const QLocale &locale;
        Direction direction;
        std::optional<double> amount;
    } rows[] = {{"", kUsLocale, Direction::Deposit, std::nullopt},      {"0", kUsLocale, Direction::Deposit, std::nullopt},
                {"0.00", kUsLocale, Direction::Deposit, std::nullopt},  {"-5", kUsLocale, Direction::Withdrawal, std::nullopt},
                {"abc", kUsLocale, Direction::Deposit, std::nullopt},   {"50", kUsLocale, Direction::Deposit, 50},
                {"150", kUsLocale, Direction::Withdrawal, -150},        {"12,50", kGermanLocale, Direction::Deposit, 12.5},
                {"12,50", kUsLocale, Direction::Deposit, std::nullopt}};
    for (const auto &r : rows)
        EXPECT_EQ(contribution::signedAmount(QString::fromUtf8(r.text), r.locale, r.direction), r.amount) << r.text;
}

// What the amount field lets be typed: each text on the way to an amount, in the locale's way,
// never letters, signs or grouping.
TEST(ContributionRules, TheAmountFieldTakesOnlyTheWayToAnAmount)
{
    // Unfinished text such as "250." has to pass, because the field checks every step of typing,
    // and empty text has to pass so the field can be cleared. The limits show in pairs: "250.5" is
    // taken and "250.505" is not; twelve digits are taken and thirteen are not.
    const struct
    {
        const char *text;
        const QLocale &locale;
        bool takes;
    } rows[] = {{"", kUsLocale, true},          {"2", kUsLocale, true},           {"250.", kUsLocale, true},
                {"250.5", kUsLocale, true},     {".5", kUsLocale, true},          {"250 ", kUsLocale, false},
                {"250.505", kUsLocale, false},  {"250December bonus", kUsLocale, false}, {"-5", kUsLocale, false},
                {"1,250", kUsLocale, false},    {"$5", kUsLocale, false},         {"1e5", kUsLocale, false},
                {"12,50", kGermanLocale, true}, {"12.50", kGermanLocale, false},  {"1234567890123", kUsLocale, false},
                {"123456789012", kUsLocale, true}};
    for (const auto &r : rows) {
        // The pattern depends on the locale's decimal mark, so each row builds its own. It has to
        // be anchored at both ends: a plain match would find the 250 inside "250December bonus"
        // and accept it.
        const QRegularExpression pattern = ui::amountInputPattern(r.locale);
        EXPECT_EQ(pattern.match(QString::fromUtf8(r.text)).hasMatch(), r.takes) << r.text;
    }
}

TEST(ContributionRules, PreviewAndProgressHoldTheirTextToAHundred)
{
    // The contribution is added to the saved sum and divided by the target: 100 plus 50 over 200
    // gives 0.75. Only the percent text is held between 0 and 100; the fraction keeps its real
    // value, so 250 over 200 stays 1.25 and -50 over 200 stays -0.25. A target of zero gives a
    // fraction of 0 instead of a division by zero, yet counts as reached.
    const struct
    {
        double saved, target, amount;
        const char *amountText;
        const char *percent;
        double fraction;
        bool reaches;
    } rows[] = {{100, 200, 50, "$150.00", "75.0%", 0.75, false},  {100, 200, 100, "$200.00", "100.0%", 1, true},
                {100, 200, 150, "$250.00", "100.0%", 1.25, true}, {100, 200, -150, "($50.00)", "0.0%", -0.25, false},
                {100, 200, -100, "$0.00", "0.0%", 0, false},     {0, 0, 10, "$10.00", "0.0%", 0, true}};
    for (const auto &r : rows) {
        const auto p = contribution::preview(r.saved, r.target, r.amount);
        EXPECT_EQ(p.amountText, QString::fromUtf8(r.amountText)) << r.amount;
        EXPECT_EQ(p.progress.percentText, QString::fromUtf8(r.percent)) << r.amount;
        EXPECT_DOUBLE_EQ(p.progress.fraction, r.fraction) << r.amount;
        EXPECT_EQ(p.reachesGoal, r.reaches) << r.amount;
    }
    EXPECT_EQ(contribution::progress(250, 1000).percentText, QStringLiteral("25.0%"));
    // The lower bound also holds without a contribution: -20 of 1000 would be -2%, and the text
    // stays at zero.
    EXPECT_EQ(contribution::progress(-20, 1000).percentText, QStringLiteral("0.0%"));
}

class SavingsContributionFormTest : public ::testing::Test
{
protected:
    // The kinds are registered before the route is made, since the route needs its kind. Every
    // test thus starts with the form's panel already open on g1, with 100 of 200 saved.
    SavingsContributionFormTest()
    {
        kind = kinds.add({.name = QStringLiteral("savingsContribution"), .idPrefix = QStringLiteral("savingsContribution:"),
                          .identity = shell::RouteIdentity::Record});
        other = kinds.add({.name = QStringLiteral("other"), .idPrefix = QStringLiteral("other:"), .identity = shell::RouteIdentity::Record});
        goal.id = "g1";
        goal.name = "Trip";
        goal.currentAmount = 100;
        goal.targetAmount = 200;
        goal.isActive = true;
        presenter.setRoute(shell::SlideOverRoute::withStore(kind, &store, QStringLiteral("g1")));
    }

    // A route must be open when this is called, because its id is read here. The form keeps that
    // id to tell its own panel from one opened later.
    SavingsContributionForm::Dependencies deps(bool canEdit = true, const QLocale &locale = kUsLocale)
    {
        return {&store, &presenter, presenter.route()->id(), canEdit, locale, kFormToday};
    }

    // The sign of the amount carries the direction, as in stored records. By default the record is
    // manual, the type the form lets a person save.
    SavingsContributionRecord record(double amount, const char *type = "manual", const char *date = "2026-02-10")
    {
        SavingsContributionRecord c;
        c.id = "c1";
        c.amount = amount;
        c.type = type;
        c.date = date;
        c.goalId = "g1";
        c.goalName = "Trip";
        return c;
    }

    // The order of these members matters: the store is built from the harness's facade, and the
    // presenter's route points to the store. Destruction runs in reverse, so each goes before what
    // it refers to.
    backend::testing::StoreHarness s;
    SavingsStore store{{s.h.facade.get()}};
    shell::RouteKinds kinds;
    shell::RouteKindId kind;
    shell::RouteKindId other;
    shell::SlideOverPresenter presenter;
    SavingsGoal goal;
};

TEST_F(SavingsContributionFormTest, AddSendsTheSignedAmountAndClosesItsOwnPanel)
{
    SavingsContributionForm form(deps(), goal);
    EXPECT_FALSE(form.canSave());
    EXPECT_EQ(form.progressPercentText(), QStringLiteral("50.0%"));
    form.setAmountText(QStringLiteral("40"));
    form.setDirection(Direction::Withdrawal);
    // A note of spaces alone counts as no note, so the arguments sent below have no note field.
    form.setNote(QStringLiteral("  "));
    // The preview applies the direction: 100 less 40 leaves $60.00.
    EXPECT_EQ(form.previewAmountText(), QStringLiteral("$60.00"));
    ASSERT_TRUE(form.canSave());
    form.save();
    s.pump();
    EXPECT_TRUE(form.isSaving());
    EXPECT_FALSE(form.canSave()) << "one save at a time";
    auto call = s.h.call("savingsGoals:addManualContribution");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args, R"({"goalId":"g1","amount":-40,"date":"2026-03-01"})");
    call->answer("null");
    s.pump();
    EXPECT_FALSE(form.isSaving());
    EXPECT_FALSE(presenter.route()) << "its own panel closes";
}

TEST_F(SavingsContributionFormTest, ALateAnswerLeavesAnotherPanelOpenAndAFailureKeepsTheInput)
{
    SavingsContributionForm form(deps(), goal);
    form.setAmountText(QStringLiteral("25"));
    form.save();
    s.pump();
    // Another panel opened while the save was in flight.
    presenter.setRoute(shell::SlideOverRoute::withStore(other, &store, QStringLiteral("x")));
    // The form was given the id of the g1 panel, but the presenter now shows "other:x". The ids
    // differ, so the successful answer must not close anything.
    s.h.call("savingsGoals:addManualContribution")->answer("null");
    s.pump();
    ASSERT_TRUE(presenter.route());
    EXPECT_EQ(presenter.route()->id(), QStringLiteral("other:x"));

    // The same kind and record give the same route id, so the panel is the form's own again. The
    // form still holds its 25 after the first save and can send it once more.
    presenter.setRoute(shell::SlideOverRoute::withStore(kind, &store, QStringLiteral("g1")));
    form.save();
    s.pump();
    s.h.call("savingsGoals:addManualContribution")->fail(realtime::ClientError::serverError(""));
    s.pump();
    EXPECT_EQ(form.errorMessage(), QStringLiteral("Try again."));
    EXPECT_FALSE(form.isSaving());
    EXPECT_EQ(form.amountText(), QStringLiteral("25"));
    EXPECT_TRUE(presenter.route()) << "a failure keeps the panel";
    // There is no pump before the check: the message must go within the call itself, not when an
    // answer arrives.
    form.save();
    EXPECT_FALSE(form.hasError()) << "the next save clears the message first";
}

TEST_F(SavingsContributionFormTest, EditOpensOnTheRecordAndSendsItWhole)
{
    // The stored -25 is split on opening into a withdrawal and the text "25", and joined again on
    // saving, so an untouched record goes back with the same amount.
    auto withNote = record(-25);
    withNote.note = "Gift";
    SavingsContributionForm form(deps(), withNote);
    EXPECT_TRUE(form.isEditing());
    EXPECT_EQ(form.direction(), Direction::Withdrawal);
    EXPECT_EQ(form.amountText(), QStringLiteral("25"));
    EXPECT_EQ(form.dateKey(), QStringLiteral("2026-02-10"));
    EXPECT_FALSE(form.hasProgress()) << "the edit form shows the goal without progress";
    // Saving needs no prior edit, and the update carries amount, date and note together, not only
    // what changed.
    form.save();
    s.pump();
    auto call = s.h.call("savingsGoals:updateContribution");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args, R"({"contributionId":"c1","amount":-25,"date":"2026-02-10","note":"Gift"})");

    // The amount opens with the locale's decimal comma but without grouping, which the amount
    // field would refuse. February 30 is not rolled forward, which would give March 2; the fixed
    // today takes its place.
    SavingsContributionForm german(deps(true, kGermanLocale), record(1234.5, "manual", "2026-02-30"));
    EXPECT_EQ(german.amountText(), QStringLiteral("1234,5"));
    EXPECT_EQ(german.dateKey(), QStringLiteral("2026-03-01")) << "a stored day that is no day opens on today";

    SavingsContributionForm linked(deps(), record(40, "transaction"));
    EXPECT_FALSE(linked.isManual());
    EXPECT_FALSE(linked.canSave());
    // The call is made although saving is not allowed, to show that save itself checks and does
    // not rely on a disabled button.
    linked.save();
    s.pump();
    // The latest update is still the one for -25. Had the linked record been sent, its amount of
    // 40 would show here.
    EXPECT_EQ(s.h.call("savingsGoals:updateContribution")->args, call->args) << "nothing more was sent";
}

TEST_F(SavingsContributionFormTest, AViewerCannotSave)
{
    SavingsContributionForm form(deps(false), goal);
    form.setAmountText(QStringLiteral("25"));
    EXPECT_FALSE(form.canSave());
    form.save();
    s.pump();
    EXPECT_FALSE(s.h.call("savingsGoals:addManualContribution"));
    // The right to edit is read live: the 25 typed while viewing is kept, so the form can be saved
    // at once.
    form.setCanEdit(true);
    EXPECT_TRUE(form.canSave());
}

} // namespace
} // namespace fenlark::savings
