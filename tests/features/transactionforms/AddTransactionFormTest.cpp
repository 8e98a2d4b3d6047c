// The new-transaction view model over the facade on a fake client: the chips of each mode, the
// inline choosers and their searches, the transfer slots leaving out the other side, the field
// values it accepts, and the send and close it hands on.
#include "features/transactionforms/TransactionForms.h"
#include "features/transactionforms/add/page/AddTransactionForm.h"
#include "features/transactionforms/add/page/AddTransactionModel.h"
#include "features/transactionforms/shared/page/TransferAccountChooser.h"
#include "features/ledgerkit/split/page/CategorySplitEditorModel.h"
#include "features/ledgerkit/tags/page/TagPickerModel.h"

#include "../../backend/facade/StoreHarness.h"
#include "EditorTestSupport.h"
#include "platform/core/DayClock.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <functional>
#include <set>

namespace fenlark::transactionforms {
namespace {

using namespace testing;

using testing::values;

// A chooser's column as the view reads it through its list model.
QStringList values(QObject *model, const char *role)
{
    // The sections hand out their list models as plain QObject pointers, so the cast finds the
    // item model again. It gives null for anything else, and the next lines use the result at
    // once: pass only item models.
    auto *list = qobject_cast<QAbstractItemModel *>(model);
    QStringList out;
    // The view knows roles by name, the model by number, so the name is looked up backwards. A
    // name the model lacks gives 0, which is Qt::DisplayRole, so a misspelt role reads the display
    // text.
    const int r = list->roleNames().key(role);
    for (int row = 0; row < list->rowCount(); ++row)
        out.append(list->index(row, 0).data(r).toString());
    return out;
}

// The starting point of the tests here: one form over a harness that already holds four accounts
// and three categories. The member order matters, because members are built from top to bottom and
// destroyed from bottom to top.
struct Bench
{
    // Stands before the form, which takes the facade's pointer while it is built and must be gone
    // before the harness is.
    backend::testing::StoreHarness s;
    // The model and the form get the same facade. The fixed day makes 2026-03-14 the date the
    // tests can expect, whatever day they run on.
    AddTransactionForm form{std::make_unique<AddTransactionModel>(s.h.facade.get(), QDate(2026, 3, 14)), s.h.facade.get()};

    // Declared after the form, so the testers are destroyed while the models they watch still
    // exist.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;

    Bench()
    {
        // The testers are attached before any data arrives, so they also check how the lists fill
        // for the first time. In Fatal mode a broken model rule ends the run at that point.
        for (QObject *model : {form.account()->rows(), form.category()->rows(), form.transferCard()->rowsModel()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(qobject_cast<QAbstractItemModel *>(model),
                                                                         QAbstractItemModelTester::FailureReportingMode::Fatal));
        auto market = category("food", "Expense");
        market.name = "Groceries";
        // Stored without a leading #, to be compared with the drawn form "#3b82f6" in the chooser
        // test.
        market.color = "3b82f6";
        auto fuel = category("fuel", "Expense");
        // Text that is no colour, so that the chooser has a row that must come out with an empty
        // colour.
        fuel.color = "not a colour";
        fuel.icon = "⛽";
        auto card = account("card", "Visa", "Credit Card");
        card.last4 = "1234";
        card.issuer = "Acme";
        s.h.signInAndArm();
        // The house is an asset and is there to be left out: the account chooser and the transfer
        // card are expected to list only the other three.
        s.h.send("accounts:getAccounts", std::vector{account("chk", "Checking"), account("sav", "Savings"), card,
                                                     account("house", "House", "Asset")});
        s.h.send("categories:getCategories", std::vector{market, fuel, category("pay", "Income")});
        s.pump();
    }
};

TEST(AddTransactionForm, ChipsOfEachModeAndTheModeSwitches)
{
    Bench b;
    EXPECT_EQ(b.form.typeSection()->values().selected, QStringLiteral("Expense"));
    EXPECT_EQ(values(b.form.typeSection()->values().options, "label"), (QStringList{"Income", "Expense", "Refund/Return"}));
    EXPECT_EQ(b.form.split()->values().buttonTitle, QStringLiteral("Split"));
    EXPECT_TRUE(b.form.split()->values().canStart);

    b.form.setType(QStringLiteral("Transfer"));
    EXPECT_EQ(b.form.typeSection()->values().selected, QStringLiteral("Expense")) << "a chip only picks within its mode";
    b.form.setType(QStringLiteral("income"));
    EXPECT_EQ(b.form.typeSection()->values().selected, QStringLiteral("Expense")) << "raw values match exactly";
    b.form.setType(QStringLiteral("Income"));
    // Changing the type also moves the category: nothing was picked here, yet the form now shows
    // the one income category.
    EXPECT_EQ(b.form.category()->values().name, QStringLiteral("pay"));

    b.form.switchToTransfer();
    EXPECT_TRUE(b.form.isTransferMode());
    EXPECT_EQ(values(b.form.typeSection()->values().options, "label"), (QStringList{"Transfer", "Card Payment"})) << "no segment offers a loan payment";
    // The label and the value of a chip differ: the chip reads "Card Payment", while setType takes
    // "Credit Card Payment".
    EXPECT_EQ(values(b.form.typeSection()->values().options, "value")[1], QStringLiteral("Credit Card Payment"));
    b.form.setType(QStringLiteral("Loan Payment"));
    // The title tells the two types apart: it is still the general one after a loan payment was
    // asked for, and changes once the card payment is set.
    EXPECT_EQ(b.form.footer()->values().primaryTitle, QStringLiteral("Add Transaction"));
    b.form.setType(QStringLiteral("Credit Card Payment"));
    EXPECT_EQ(b.form.footer()->values().primaryTitle, QStringLiteral("Add Payment"));
    b.form.switchToRegular();
    // The type was Income before the transfer. Coming back starts from Expense and does not
    // restore it.
    EXPECT_EQ(b.form.typeSection()->values().selected, QStringLiteral("Expense"));

    b.form.startSplit();
    EXPECT_TRUE(b.form.split()->values().isEnabled);
    EXPECT_EQ(b.form.split()->values().buttonTitle, QStringLiteral("Edit Split"));
}

TEST(AddTransactionForm, ChoosersSearchPickAndLeaveOutTheOtherSide)
{
    Bench b;
    EXPECT_EQ(values(b.form.account()->rows(), "choiceId"), (QStringList{"chk", "sav", "card"}));
    // The subtitle joins the account's type, its issuer and its last four digits. The index 2 is
    // the card's place in the list checked above.
    EXPECT_EQ(values(b.form.account()->rows(), "subtitle")[2], QString::fromUtf8("Credit Card · Acme #1234"));
    QSignalSpy revealed(&b.form, &AddTransactionForm::revealCard);
    b.form.toggleAccountList();
    EXPECT_TRUE(b.form.account()->values().isListExpanded);
    ASSERT_EQ(revealed.count(), 1);
    // takeFirst also removes the signal from the spy, so the later counts in this test start again
    // from zero.
    EXPECT_EQ(revealed.takeFirst().at(0).toString(), QStringLiteral("txn-card-account"));
    b.form.setAccountSearch(QStringLiteral("1234"));
    // The digits are not in the name Visa: the search also looks at the last four digits.
    EXPECT_EQ(values(b.form.account()->rows(), "choiceId"), QStringList{"card"});
    b.form.chooseAccount(QStringLiteral("card"));
    EXPECT_FALSE(b.form.account()->values().isListExpanded);
    EXPECT_EQ(b.form.account()->values().search, QString()) << "a closed chooser forgets its search";
    EXPECT_EQ(b.form.account()->values().name, QStringLiteral("Visa"));

    // Opening one list closes the other; colours are drawn only where the stored text is one.
    b.form.toggleAccountList();
    // The second toggle closes the list again, which must not ask the view to scroll.
    b.form.toggleAccountList();
    b.form.toggleCategoryList();
    EXPECT_FALSE(b.form.account()->values().isListExpanded);
    // The two signals come from the account list opening and the category list opening. The toggle
    // between them only closed a list.
    EXPECT_EQ(revealed.count(), 2) << "closing reveals nothing";
    EXPECT_EQ(revealed.last().at(0).toString(), QStringLiteral("txn-card-category"));
    // The fuel row comes first and is the empty one; Groceries follows with its # added. The
    // income category is missing because the form is on Expense.
    EXPECT_EQ(values(b.form.category()->rows(), "color"), (QStringList{"", "#3b82f6"}));
    // The space in front and the capitals must not matter: " FU" still finds fuel.
    b.form.setCategorySearch(QStringLiteral(" FU"));
    EXPECT_EQ(values(b.form.category()->rows(), "choiceId"), QStringList{"fuel"});
    b.form.chooseCategory(QStringLiteral("fuel"));
    EXPECT_EQ(b.form.category()->values().icon, QString::fromUtf8("⛽"));
    EXPECT_EQ(b.form.category()->values().color, QString());
    EXPECT_FALSE(b.form.category()->values().isListExpanded);

    b.form.switchToTransfer();
    TransferAccountChooser &card = *b.form.transferCard();
    // The account chosen in the regular form, Visa, carries over as the source of the transfer.
    // The destination has been filled in without a pick.
    EXPECT_EQ(card.sourceName(), QStringLiteral("Visa"));
    EXPECT_TRUE(card.sourceIsCard());
    EXPECT_EQ(card.destinationName(), QStringLiteral("Savings"));
    EXPECT_TRUE(card.rows().empty()) << "no side open";
    card.toggle(TransferAccountChooser::Side::Destination);
    EXPECT_EQ(values(card.rowsModel(), "choiceId"), (QStringList{"chk", "sav"})) << "the source is left out";
    card.pick(QStringLiteral("chk"));
    EXPECT_EQ(card.expandedSide(), TransferAccountChooser::Side::NoSide);
    EXPECT_EQ(card.destinationName(), QStringLiteral("Checking"));
    card.toggle(TransferAccountChooser::Side::Source);
    // Checking is now the destination and drops out. The current source, Visa, stays in its own
    // list.
    EXPECT_EQ(values(card.rowsModel(), "choiceId"), (QStringList{"sav", "card"}));
    card.pick(QStringLiteral("chk"));
    EXPECT_EQ(card.sourceName(), QStringLiteral("Visa")) << "the other side's account is not offered";
    // No toggle is needed before this pick: the refused one above left the source side open.
    card.pick(QStringLiteral("sav"));
    // The source of a transfer and the account of the regular form are one value, so picking a
    // source changes the account section too. The destination is kept separately and is still
    // Checking.
    EXPECT_EQ(b.form.account()->values().name, QStringLiteral("Savings"));
    EXPECT_EQ(b.form.model().state().selectedTransferAccountId, "chk");
    card.toggle(TransferAccountChooser::Side::Source);
    card.toggle(TransferAccountChooser::Side::Source);
    EXPECT_EQ(card.expandedSide(), TransferAccountChooser::Side::NoSide) << "the same side again closes it";
    card.toggle(TransferAccountChooser::Side::NoSide);
    EXPECT_EQ(card.expandedSide(), TransferAccountChooser::Side::NoSide);
}

TEST(AddTransactionForm, TheAccountCardOpensOneOfItsCalendarAndListsAtATime)
{
    Bench b;
    // The expected text is built with the same default locale, so the check also holds on a
    // machine set to another language.
    EXPECT_EQ(b.form.date()->values().text, QLocale().toString(QDate(2026, 3, 14), QStringLiteral("MMM d, yyyy")));
    EXPECT_TRUE(b.form.account()->values().hasAccount);
    EXPECT_FALSE(b.form.isCardHighlighted());

    // One press and what must be open after it. The steps run on the same form, so each row starts
    // from the state the row above left, and reordering them changes what they test.
    struct Step
    {
        void (AddTransactionForm::*toggle)();
        bool date, account, category;
    };
    // For example, the second row opens the account list and the third opens the calendar, which
    // must close that list. The last two rows press the same button twice, ending with everything
    // closed.
    const Step steps[] = {
        {&AddTransactionForm::toggleDatePicker, true, false, false},
        {&AddTransactionForm::toggleAccountList, false, true, false},
        {&AddTransactionForm::toggleDatePicker, true, false, false},
        {&AddTransactionForm::toggleCategoryList, false, false, true},
        {&AddTransactionForm::toggleAccountList, false, true, false},
        {&AddTransactionForm::toggleAccountList, false, false, false},
    };
    int i = 0;
    for (const Step &step : steps) {
        (b.form.*step.toggle)();
        EXPECT_EQ(b.form.date()->values().isPickerExpanded, step.date) << i;
        EXPECT_EQ(b.form.account()->values().isListExpanded, step.account) << i;
        EXPECT_EQ(b.form.category()->values().isListExpanded, step.category) << i;
        // The card is highlighted for an open list only; the calendar alone leaves it plain.
        EXPECT_EQ(b.form.isCardHighlighted(), step.account || step.category) << i;
        ++i;
    }

    // An open calendar stays open in the transfer card; the lists close on a type change.
    b.form.toggleCategoryList();
    // Opening the calendar closes the category list opened just before, so only the calendar is
    // open when the mode changes.
    b.form.toggleDatePicker();
    b.form.switchToTransfer();
    EXPECT_TRUE(b.form.date()->values().isPickerExpanded);
    b.form.switchToRegular();
    b.form.toggleCategoryList();
    b.form.switchToTransfer();
    EXPECT_FALSE(b.form.category()->values().isListExpanded);

    // While it saves, no button of the card reacts.
    b.form.switchToRegular();
    // An amount and a description are what a new form lacks before it can be sent. The account and
    // the category are already filled in.
    b.form.setAmount(12);
    b.form.setDescription(QStringLiteral("Lunch"));
    b.form.submit();
    // No reply is given in this test, so the send stays under way for all the presses below.
    ASSERT_TRUE(b.form.isSaving());
    // The state is remembered instead of assumed: the check is that the press does not change it,
    // whether the calendar is open or closed.
    const bool date = b.form.date()->values().isPickerExpanded;
    b.form.toggleDatePicker();
    b.form.toggleAccountList();
    b.form.toggleCategoryList();
    EXPECT_EQ(b.form.date()->values().isPickerExpanded, date);
    EXPECT_FALSE(b.form.account()->values().isListExpanded);
    EXPECT_FALSE(b.form.category()->values().isListExpanded);
}

TEST(AddTransactionForm, AcceptsOnlySoundFieldValuesAndHandsOnTheSend)
{
    Bench b;
    // Both sides are variants because an empty amount is a valid state of its own, written as
    // QVariant().
    struct Case
    {
        QVariant given;
        QVariant kept;
    };
    // The order counts: 12.5 is kept, the empty value clears it, and the last three must then
    // leave the amount empty.
    const Case amounts[] = {
        {12.5, 12.5},
        {QVariant(), QVariant()},
        {std::numeric_limits<double>::infinity(), QVariant()},
        {std::numeric_limits<double>::quiet_NaN(), QVariant()},
        {QStringLiteral("abc"), QVariant()},
    };
    for (const auto &[given, kept] : amounts) {
        b.form.setAmount(given);
        EXPECT_EQ(b.form.summary()->values().amount, kept) << given.toString().toStdString();
    }
    b.form.setDate(QStringLiteral("2026-02-30"));
    EXPECT_EQ(b.form.date()->values().date, QStringLiteral("2026-03-14")) << "no such day";
    b.form.setDate(QStringLiteral("2026-03-01"));
    EXPECT_EQ(b.form.date()->values().date, QStringLiteral("2026-03-01"));
    b.form.setTagIds({QStringLiteral("t2"), QStringLiteral("t1"), QStringLiteral("t2")});
    // The ids come back sorted and without the duplicate: t2, t1, t2 becomes t1, t2.
    EXPECT_EQ(b.form.tagIds(), (QStringList{"t1", "t2"}));

    // A press with nothing typed shows the messages and moves the focus; nothing is sent.
    QSignalSpy focus(&b.form, &AddTransactionForm::focusRequested);
    b.form.submit();
    ASSERT_EQ(focus.count(), 1);
    // Both the amount and the description are missing. The messages show for both, but the focus
    // goes to the amount alone.
    EXPECT_EQ(focus.at(0).at(0).value<AddTransactionForm::Field>(), AddTransactionForm::Field::AmountField);
    EXPECT_EQ(b.form.summary()->values().amountMessage, QStringLiteral("Enter an amount greater than zero."));
    EXPECT_EQ(b.form.summary()->values().descriptionMessage, QStringLiteral("Enter a description."));
    EXPECT_EQ(b.form.focusedField(), AddTransactionForm::Field::AmountField);
    EXPECT_EQ(b.s.h.calls("transactions:addTransaction"), 0u);

    b.form.setAmount(42.1);
    b.form.setDescription(QStringLiteral("Corner Market"));
    b.form.submit();
    ASSERT_EQ(b.s.h.calls("transactions:addTransaction"), 1u);
    // The count asserted above makes sure there is a call here to read.
    const std::string args = b.s.h.call("transactions:addTransaction")->args;
    // The user types 42.1 without a sign, and the form sends it as -42.1 because the type is
    // Expense.
    EXPECT_NE(args.find(R"("amount":-42.1)"), std::string::npos) << args;
    EXPECT_NE(args.find(R"("date":"2026-03-01")"), std::string::npos) << args;
    EXPECT_TRUE(b.form.isSaving());
    EXPECT_FALSE(b.form.split()->values().canStart);
    QSignalSpy closed(&b.form, &AddTransactionForm::closeRequested);
    b.form.cancel();
    b.form.switchToTransfer();
    EXPECT_EQ(closed.count(), 0) << "nothing leaves or changes while the send runs";
    EXPECT_FALSE(b.form.isTransferMode());
    // The refusal ends the saving state but closes nothing. The user sees the form's own wording
    // for the error code, and what was typed stays, so the next submit can send it again.
    b.s.refuseWith("transactions:addTransaction", "ACCOUNT_NOT_FOUND", "Account not found");
    EXPECT_EQ(b.form.footer()->values().errorMessage, QStringLiteral("Select a valid account."));
    EXPECT_EQ(b.form.summary()->values().description, QStringLiteral("Corner Market"));
    b.form.submit();
    b.s.reply("transactions:addTransaction", R"("new-id")");
    // The successful reply closes the form by itself. The cancel after it counts as a second
    // request, which shows that the form is no longer held by a send.
    EXPECT_EQ(closed.count(), 1);
    b.form.cancel();
    EXPECT_EQ(closed.count(), 2);
}

TEST(AddTransactionForm, AFocusedFieldRevealsItsCard)
{
    Bench b;
    QSignalSpy revealed(&b.form, &AddTransactionForm::revealCard);
    using Field = AddTransactionForm::Field;
    const std::pair<Field, const char *> cases[] = {
        {Field::AmountField, "txn-card-summary"},        {Field::DescriptionField, "txn-card-summary"},
        {Field::NoteField, "txn-card-note"},             {Field::CategorySearchField, "txn-card-category"},
        {Field::AccountSearchField, "txn-card-account"}, {Field::TransferSearchField, "txn-card-transfer"},
    };
    for (const auto &[field, card] : cases) {
        b.form.fieldFocused(field);
        // Each round takes its signal out of the spy, so exactly one is expected every time, also
        // for the two fields that share the summary card.
        ASSERT_EQ(revealed.count(), 1) << card;
        EXPECT_EQ(revealed.takeFirst().at(0).toString(), QString::fromLatin1(card)) << card;
    }
    b.form.fieldFocused(Field::NoField);
    EXPECT_EQ(revealed.count(), 0);
}

TEST(AddTransactionForm, AnOpenCategoryListDimsTheCardsAroundItWhileItShows)
{
    Bench b;
    EXPECT_FALSE(b.form.dimsOtherCards());
    b.form.toggleCategoryList();
    EXPECT_TRUE(b.form.dimsOtherCards());
    b.form.switchToTransfer();
    EXPECT_FALSE(b.form.dimsOtherCards()) << "a transfer has no category list to show";
    b.form.switchToRegular();
    // toggleCategoryList would close a list that is already open, so it is called only when
    // needed. The list is then open for the choice below in either case.
    if (!b.form.category()->values().isListExpanded)
        b.form.toggleCategoryList();
    b.form.chooseCategory(QStringLiteral("fuel"));
    EXPECT_FALSE(b.form.dimsOtherCards()) << "a choice closes the list";
    // The list is opened again first, so that the split has something to hide.
    b.form.toggleCategoryList();
    b.form.startSplit();
    EXPECT_FALSE(b.form.dimsOtherCards()) << "a split hides the list";
}

TEST(AddTransactionForm, TheSplitAndTagScreensEditTheFormsOwnState)
{
    Bench b;
    b.form.setAmount(30);
    b.form.startSplit();
    // The reference is kept through the whole test: starting and resetting a split change the
    // lines of this editor, which belongs to the form.
    auto &editor = b.form.splitEditor();
    ASSERT_EQ(editor.lineDrafts().size(), 1u);
    // A new split starts with one line holding the whole amount. The line's text carries no sign,
    // while the transaction amount below is negative.
    EXPECT_EQ(editor.lineDrafts()[0].amount, "30.00");
    EXPECT_EQ(editor.transactionAmount(), -30) << "an expense splits its signed amount";
    EXPECT_FALSE(b.form.split()->values().canReset);

    // Edits in the split editor land in the form: Done waits until the lines add up.
    editor.setAmount(QString::fromStdString(editor.lineDrafts()[0].id), QStringLiteral("10.00"));
    editor.addLine();
    editor.setAmount(QString::fromStdString(editor.lineDrafts()[1].id), QStringLiteral("15.00"));
    EXPECT_EQ(b.form.model().state().categorySplitLines.size(), 2u);
    // The lines now hold 10.00 and 15.00, which is 25 of the 30, so neither the split nor the save
    // button is ready. Raising the second line to 20.00 makes up the 30.
    EXPECT_FALSE(b.form.split()->values().isValid);
    EXPECT_FALSE(b.form.footer()->values().isPrimaryEnabled);
    editor.setAmount(QString::fromStdString(editor.lineDrafts()[1].id), QStringLiteral("20.00"));
    EXPECT_TRUE(b.form.split()->values().canReset);

    // Starting again leaves a split that is on alone; Reset puts the whole amount on one line.
    b.form.startSplit();
    EXPECT_EQ(b.form.model().state().categorySplitLines.size(), 2u);
    b.form.resetSplit();
    ASSERT_EQ(editor.lineDrafts().size(), 1u);
    EXPECT_EQ(editor.lineDrafts()[0].amount, "30.00");
    // Reset does not turn the split off: it stays on with its single line, which adds up again.
    EXPECT_TRUE(b.form.split()->values().isEnabled);
    EXPECT_TRUE(b.form.split()->values().isValid);

    // The tag picker and the form hold the same choice both ways.
    b.form.setTagIds({QStringLiteral("t1")});
    EXPECT_EQ(b.form.tagPicker().selectedTagIds(), QStringList{"t1"});
    b.form.tagPicker().setSelectedTagIds({QStringLiteral("t1"), QStringLiteral("t3")});
    EXPECT_EQ(b.form.tagIds(), (QStringList{"t1", "t3"}));
    EXPECT_TRUE(b.form.details()->values().tagChips.isEmpty()) << "ids the household has no tag for give no chip";
}

// The household's access as the household feature provides it, its role set by the test.
class FakeAccess : public household::HouseholdAccess
{
public:
    bool readOnly = false;
    bool isReadOnly() const override { return readOnly; }
    const std::vector<Member> &members() const override { return m_members; }
    // Sets the role and tells the listeners, as a change during use does. Writing readOnly
    // directly tells nobody, which is enough before a form exists.
    void setReadOnly(bool value)
    {
        readOnly = value;
        Q_EMIT changed();
    }

private:
    std::vector<Member> m_members;
};

TEST(AddTransactionForm, OnlyWhoMayWriteIsOfferedSave)
{
    struct Role
    {
        const char *name;
        bool readOnly;
    };
    for (const Role role : {Role{"owner", false}, Role{"viewer", true}}) {
        SCOPED_TRACE(role.name);
        Bench b;
        FakeAccess access;
        access.readOnly = role.readOnly;
        // A clock that stands at noon on 2026-03-14, so nothing here depends on the real day.
        platform::DayClock today({[] { return QDateTime(QDate(2026, 3, 14), QTime(12, 0)); }, {}});
        TransactionForms forms(b.s.h.facade.get(), today);
        forms.setAccess(&access);
        // The caller owns the form it gets. Declared after the factory, the clock, the access and
        // the bench, it is destroyed before them.
        const std::unique_ptr<AddTransactionForm> form(forms.newTransactionForm());
        form->setAmount(12);
        form->setDescription(QStringLiteral("Lunch"));
        EXPECT_EQ(form->canEdit(), !role.readOnly);
        EXPECT_EQ(form->footer()->values().isPrimaryEnabled, !role.readOnly);

        // A viewer still fills the form in and leaves it; its press sends nothing.
        QSignalSpy closed(form.get(), &AddTransactionForm::closeRequested);
        form->toggleCategoryList();
        EXPECT_TRUE(form->category()->values().isListExpanded);
        form->submit();
        EXPECT_EQ(b.s.h.calls("transactions:addTransaction"), role.readOnly ? 0u : 1u);
        if (role.readOnly) {
            form->cancel();
            EXPECT_EQ(closed.count(), 1);
        }

        // The form follows a change of role while it is open.
        access.setReadOnly(!role.readOnly);
        // The role was just turned round, so the expectation is too: the owner's form can no
        // longer edit, and the viewer's now can.
        EXPECT_EQ(form->canEdit(), role.readOnly);
    }
}

TEST(AddTransactionForm, AnEditTellsOnlyTheSectionsItChanges)
{
    Bench b;
    // The sections and the names below run in step: index i in one belongs to index i in the
    // other, so a new section needs an entry in both at the same place.
    QObject *sections[] = {&b.form, b.form.typeSection(), b.form.summary(), b.form.date(), b.form.account(),
                           b.form.category(), b.form.split(), b.form.details(), b.form.footer()};
    const char *names[] = {"form", "type", "summary", "date", "account", "category", "split", "details", "footer"};
    struct Case
    {
        const char *name;
        std::function<void(AddTransactionForm &)> edit;
        // The sections that must report a change, and by their absence those that must stay
        // silent.
        std::set<std::string> told;
    };
    // The edits add up on one form. "The same search" expects silence only because the row before
    // it has already set that text.
    const Case cases[] = {
        {"an amount", [](AddTransactionForm &f) { f.setAmount(12); }, {"summary", "split"}},
        {"a letter of the description", [](AddTransactionForm &f) { f.setDescription(QStringLiteral("L")); }, {"summary"}},
        {"a letter of the note", [](AddTransactionForm &f) { f.setNote(QStringLiteral("x")); }, {"details"}},
        {"the category search", [](AddTransactionForm &f) { f.setCategorySearch(QStringLiteral("fu")); }, {"category"}},
        {"the same search", [](AddTransactionForm &f) { f.setCategorySearch(QStringLiteral("fu")); }, {}},
        {"the calendar", [](AddTransactionForm &f) { f.toggleDatePicker(); }, {"date"}},
        {"a day", [](AddTransactionForm &f) { f.setDate(QStringLiteral("2026-03-02")); }, {"date"}},
        {"a mode", [](AddTransactionForm &f) { f.switchToTransfer(); },
         {"form", "type", "category", "split", "footer"}},
    };
    for (const Case &c : cases) {
        // New spies for every case, so signals from an earlier edit are not counted again.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QObject *section : sections)
            spies.push_back(std::make_unique<QSignalSpy>(section, SIGNAL(changed())));
        c.edit(b.form);
        std::set<std::string> told;
        for (std::size_t i = 0; i < spies.size(); ++i) {
            // A section whose values change in several places must still tell the view once per
            // edit.
            EXPECT_LE(spies[i]->count(), 1) << c.name << ": " << names[i];
            if (spies[i]->count() > 0)
                told.insert(names[i]);
        }
        // The sets must be equal, so a section that reports without need fails the case just as a
        // silent one does.
        EXPECT_EQ(told, c.told) << c.name;
    }
}

} // namespace
} // namespace fenlark::transactionforms
