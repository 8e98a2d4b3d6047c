// The editor's view model over the facade on a fake client: which form shows, what the inline
// choosers offer and refuse, that unsafe amounts never reach the state, and that delete and
// convert run only after their confirmation.
#include "features/transactionforms/editor/page/EditTransactionForm.h"
#include "features/transactionforms/editor/page/EditTransactionModel.h"
#include "features/transactionforms/editor/page/RecurringLinkSheet.h"
#include "features/ledgerkit/split/page/CategorySplitEditorModel.h"

#include "../../backend/facade/StoreHarness.h"
#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

namespace fenlark::transactionforms {
namespace {

using backend::testing::StoreHarness;
using testing::account;
using testing::category;
using testing::transaction;
using testing::values;

// A fixed day handed to every form here in place of the clock's, so what a form derives from today
// stays the same from run to run.
const QDate kFormToday(2026, 12, 17);

// A signed-in store that already holds accounts and categories. The mix matters to the tests: two
// Expense categories against one Income one show the filter by type, and the Asset account is
// there to be left out of a payment's choices. Each test builds its own, so call counts start from
// zero.
struct Household
{
    StoreHarness s;
    Household()
    {
        // Sign in, send both lists, then pump. The tests build their forms straight after this and
        // do not wait for accounts or categories again, so both must have arrived by the end of
        // the constructor.
        s.h.signInAndArm();
        s.h.send("accounts:getAccounts",
                 std::vector<records::BudgetAccount>{account("chk", "Checking"), account("visa", "Visa", "Credit Card"),
                                                     account("brk", "Brokerage", "Asset")});
        s.h.send("categories:getCategories",
                 std::vector<records::BudgetCategory>{category("groceries", "Expense"), category("gifts", "Expense"),
                                                      category("salary", "Income")});
        s.pump();
    }
};

// The rows offered and the choice accepted follow the same rule: a category must fit the form's
// current type. The test changes the type halfway to see both move together.
TEST(EditorForm, TheCategoryListOffersTheTypesCategoriesAndRefusesOthers)
{
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), transaction("Expense", -20), kFormToday);
    EXPECT_EQ(form.formKind(), EditTransactionForm::FormKind::Regular);
    // The store was sent groceries before gifts, so this list also pins the order of the rows, not
    // only that salary is left out.
    EXPECT_EQ(values(*form.category()->rows(), "key"), (QStringList{QStringLiteral("gifts"), QStringLiteral("groceries")}));

    form.setCategoryListOpen(true);
    // Typed in capitals against a lower-case name: "GIF" keeps gifts and drops groceries, so the
    // match ignores case.
    form.setCategorySearch(QStringLiteral("GIF"));
    EXPECT_EQ(values(*form.category()->rows(), "key"), QStringList{QStringLiteral("gifts")});

    // A refused choice changes nothing: the category the transaction came with stays, and so does
    // the open list, since closing it would look as if the choice had been taken.
    form.selectCategory(QStringLiteral("salary"));
    EXPECT_EQ(form.model().state().selectedCategoryId, "groceries") << "an income category is not offered for an expense";
    EXPECT_TRUE(form.isCategoryListOpen());

    form.selectCategory(QStringLiteral("gifts"));
    EXPECT_EQ(form.category()->values().name, QStringLiteral("gifts"));
    EXPECT_FALSE(form.isCategoryListOpen());
    EXPECT_TRUE(form.category()->values().search.isEmpty()) << "the next opening starts unfiltered";

    // The same key that was refused above is now the only row, because the offer is worked out
    // again from the newly selected type.
    form.selectType(QStringLiteral("Income"));
    EXPECT_EQ(values(*form.category()->rows(), "key"), QStringList{QStringLiteral("salary")});
    // The stored type decides the form; a payment is not among the main form's types.
    form.selectType(QStringLiteral("Credit Card Payment"));
    EXPECT_EQ(form.formKind(), EditTransactionForm::FormKind::Regular);
    EXPECT_EQ(form.summary()->values().selectedType, QStringLiteral("Income"));
    // Unknown text is treated like a type the form does not offer: the last accepted type, Income,
    // stands.
    form.selectType(QStringLiteral("not a type"));
    EXPECT_EQ(form.summary()->values().selectedType, QStringLiteral("Income"));
}

// The state holds an optional size without a sign: -7.0 is stored as 7.0, while infinity, NaN,
// text that is no number and an empty QVariant all become nullopt, not zero.
TEST(EditorForm, AmountsThatAreNotFiniteNumbersLeaveTheFieldEmpty)
{
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), transaction("Expense", -20), kFormToday);
    const std::pair<QVariant, std::optional<double>> cases[] = {
        {QVariant(12.5), 12.5},
        {QVariant(-7.0), 7.0},
        {QVariant(std::numeric_limits<double>::infinity()), std::nullopt},
        {QVariant(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
        {QVariant(QStringLiteral("abc")), std::nullopt},
        {QVariant(), std::nullopt},
    };
    for (const auto &[input, expected] : cases) {
        // Each case starts from a known 1.0. Without it, an input that was merely ignored would
        // pass unnoticed after a case that had already left the field empty.
        form.setAmount(QVariant(1.0));
        form.setAmount(input);
        EXPECT_EQ(form.model().state().amountValue, expected) << input.toString().toStdString();
    }
}

// The form is taken through a failed save, a cancelled delete and a confirmed delete in turn, with
// the backend's call counts showing at each step whether anything was sent.
TEST(EditorForm, MessagesShowAfterASaveAttemptAndDeleteRunsOnlyWhenConfirmed)
{
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), transaction("Expense", -20), kFormToday);
    // An empty title is invalid from this moment, but its message is held back until save() has
    // been tried. That save then stops at the message and sends no update.
    form.setTitle(QString());
    EXPECT_TRUE(form.summary()->values().titleMessage.isEmpty());
    form.save();
    EXPECT_FALSE(form.summary()->values().titleMessage.isEmpty());
    EXPECT_EQ(f.s.h.calls("transactions:updateTransaction"), 0u);
    EXPECT_EQ(f.s.h.calls("transactions:deleteTransaction"), 0u);

    form.confirmDelete();
    EXPECT_EQ(f.s.h.calls("transactions:deleteTransaction"), 0u) << "nothing is deleted without the confirmation";
    form.requestDelete();
    EXPECT_TRUE(form.footer()->values().isConfirmingDelete);
    form.cancelConfirmation(); // the sheet closed on Cancel: it goes once events have run
    f.s.pump();
    EXPECT_FALSE(form.footer()->values().isConfirmingDelete);
    // The pump above has let the cancel take effect, so this confirm finds no request to act on.
    // Whether events run between cancel and confirm is what separates this sequence from the next.
    form.confirmDelete();
    EXPECT_EQ(f.s.h.calls("transactions:deleteTransaction"), 0u) << "a cancelled request is not carried out later";

    // Delete in the sheet: the sheet closes, then triggers the action.
    form.requestDelete();
    form.cancelConfirmation();
    // Confirm arrives in the same turn as the cancel, before any event has run, so the request
    // still stands and the delete goes out. Dropping the request directly in cancelConfirmation()
    // would lose the person's Delete.
    form.confirmDelete();
    f.s.pump();
    EXPECT_FALSE(form.footer()->values().isConfirmingDelete);
    EXPECT_TRUE(form.footer()->values().isDeleting);
    // The spy is in place before the backend answers, so a close sent along with the failure would
    // be counted.
    QSignalSpy closed(&form, &EditTransactionForm::closeRequested);
    // A refusal with an empty text still has to tell the person something, so the footer falls
    // back to a message of its own. The form stays open and leaves its deleting state, ready for
    // another attempt.
    f.s.refuse("transactions:deleteTransaction", "");
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(form.footer()->values().errorMessage, QStringLiteral("Try again."));
    EXPECT_FALSE(form.footer()->values().isDeleting);
}

// The form is told only canEdit; the role's name just labels a failing case. The test asks both
// what the form offers and what it does when called regardless.
TEST(EditorForm, OnlyWhoMayWriteIsOfferedSaveDeleteAndTransfer)
{
    struct Role
    {
        const char *name;
        bool canEdit;
    };
    for (const Role role : {Role{"owner", true}, Role{"member", true}, Role{"viewer", false}}) {
        SCOPED_TRACE(role.name);
        // A new store and form for each role, so the update count at the end belongs to that role
        // alone.
        Household f;
        EditTransactionForm form(f.s.h.facade.get(), transaction("Expense", -20), kFormToday);
        form.setCanEdit(role.canEdit);
        // The title is edited for the viewer too, so the primary button differs between the roles
        // by the right to write and not by what was typed.
        form.setTitle(QStringLiteral("Lunch out"));
        EXPECT_EQ(form.canEdit(), role.canEdit);
        EXPECT_EQ(form.footer()->values().isPrimaryEnabled, role.canEdit);
        EXPECT_EQ(form.footer()->values().canDelete, role.canEdit);
        // Only the viewer's side is pinned; for a role that may write, the test makes no claim
        // about the transfer button.
        if (!role.canEdit) {
            EXPECT_FALSE(form.actions()->values().transferButtonEnabled);
        }
        // Called whatever the buttons say: a disabled button is only display, and the form itself
        // has to turn the request down.
        form.requestDelete();
        EXPECT_EQ(form.footer()->values().isConfirmingDelete, role.canEdit);
        // The confirmation is taken back and pumped away first, so that save() meets a form with
        // nothing pending and the count below depends on the role alone.
        form.cancelConfirmation();
        f.s.pump();
        form.save();
        f.s.pump();
        EXPECT_EQ(f.s.h.calls("transactions:updateTransaction"), role.canEdit ? 1u : 0u);
    }
}

// Follows one form through the whole pairing: choose the other account, receive candidates, pick
// one, link it, and then turn into the editor of the linked payment once the record has been
// fetched again.
TEST(EditorForm, AnUnpairedPaymentOffersTheHouseholdsAccountsAndItsCandidates)
{
    Household f;
    records::BudgetTransaction payment = transaction("Credit Card Payment", -120);
    // The payment knows one account, Checking, and no other. That gap is what makes it unpaired
    // and brings up the pairing notice.
    payment.accountId = "chk";
    EditTransactionForm form(f.s.h.facade.get(), payment, kFormToday);
    form.start();
    EXPECT_EQ(form.formKind(), EditTransactionForm::FormKind::Transfer);
    EXPECT_TRUE(form.transfer()->values().showsPairingNotice);
    // Without its other account it is closed, not saved: one "Close" and nothing else.
    EXPECT_FALSE(form.footer()->values().showsPrimary);
    EXPECT_EQ(form.footer()->values().cancelTitle.toStdString(), "Close");
    EXPECT_TRUE(form.footer()->values().isCancelEnabled);
    EXPECT_FALSE(values(form.accountChoices(), "key").contains(QStringLiteral("brk"))) << "asset accounts are not offered";

    // A key that belongs to no account is dropped and the destination stays empty, so no search
    // starts for an account the household does not have.
    form.setDestinationAccount(QStringLiteral("foreign"));
    EXPECT_TRUE(form.transfer()->values().destinationAccountId.isEmpty()) << "only an offered account is taken";
    // Choosing an account is enough to start the search; no separate call is needed. The section
    // reads Searching until the options arrive.
    form.setDestinationAccount(QStringLiteral("visa"));
    EXPECT_EQ(form.transfer()->values().destinationAccountName, QStringLiteral("Visa"));
    EXPECT_EQ(form.transfer()->values().linkSection, EditorTransfer::LinkSection::Searching);

    // Both candidates carry 120, the size of the payment's -120 without its sign, and they differ
    // by id, date and description.
    f.s.h.answer("transferMatch:getTransferLinkOptions",
                 R"({"accountSynced":true,"candidates":[{"_id":"c1","date":"2026-03-13","description":"Payment thank you","amount":120},)"
                 R"({"_id":"c2","date":"2026-03-15","description":"Autopay","amount":120}]})",
                 "visa");
    f.s.pump();
    EXPECT_EQ(form.transfer()->values().linkSection, EditorTransfer::LinkSection::Pick);
    const listmodel::KeyedListModel &rows = *form.transfer()->candidates();
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_TRUE(rows.value(0, "chosen").toBool()) << "the first candidate stands until one is picked";
    // An unknown id neither moves nor clears the choice, so a link sent after it would still name
    // a candidate from the list.
    form.selectCandidate(QStringLiteral("unknown"));
    EXPECT_TRUE(rows.value(0, "chosen").toBool());
    form.selectCandidate(QStringLiteral("c2"));
    EXPECT_TRUE(rows.value(1, "chosen").toBool());
    EXPECT_EQ(form.transfer()->values().linkButtonTitle, QStringLiteral("Link Transaction"));

    // c2 was picked over the preselected c1, so finding c2 in the arguments shows that the
    // person's choice is sent and not the default.
    form.linkTransfer();
    auto call = f.s.h.call("transferMatch:linkTransferToAccount");
    ASSERT_TRUE(call);
    EXPECT_NE(call->args.find(R"("counterpartTransactionId":"c2")"), std::string::npos) << call->args;

    // The link is written at once: the editor of the linked payment says so, as Cancel then
    // undoes nothing.
    EXPECT_TRUE(form.footer()->values().savedNotice.isEmpty());
    // The reply to the link carries no record. It only leads the form to fetch the transaction,
    // and the form changes over when that second answer comes in.
    f.s.reply("transferMatch:linkTransferToAccount", "null");
    auto fetch = f.s.h.live("transactions:getTransaction");
    ASSERT_TRUE(fetch);
    // The fetched record is the same payment with isTransfer set and Visa as its other account. It
    // is wrapped in an optional because the backend may also answer null, for a transaction that
    // is gone.
    std::optional<records::BudgetTransaction> linked = payment;
    linked->isTransfer = true;
    linked->transferAccountId = records::Text("visa");
    fetch->answer(records::recordType<std::optional<records::BudgetTransaction>>().encode(&linked).value());
    f.s.pump();
    // The same form object has changed over: the primary button is back, Close has become Cancel,
    // and the notice names the account it was linked with.
    EXPECT_TRUE(form.footer()->values().showsPrimary) << "now a linked payment, saved by its own button";
    EXPECT_EQ(form.footer()->values().cancelTitle.toStdString(), "Cancel");
    EXPECT_EQ(form.footer()->values().savedNotice.toStdString(), "Linked with Visa. This is already saved.");
}

// The sheet's editor and the form's state must hold the same lines at any moment. The test changes
// them from each side in turn, addLine() from the sheet and resetSplit() from the form.
TEST(EditorForm, TheSplitSheetEditsTheFormsLinesAndResetsToTheWholeAmount)
{
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), transaction("Expense", -20), kFormToday);
    form.openSplit();
    ASSERT_TRUE(form.isSplitOpen());
    // Opening the sheet on an unsplit transaction gives it a single line. This is also where a
    // reset leads back to: one line, two after addLine(), one again after resetSplit().
    ASSERT_EQ(form.model().state().categorySplitLines.size(), 1u);
    EXPECT_EQ(form.splitEditor()->lineDrafts(), form.model().state().categorySplitLines);

    form.splitEditor()->addLine();
    EXPECT_EQ(form.model().state().categorySplitLines.size(), 2u) << "an edit in the sheet reaches the form at once";
    form.resetSplit();
    EXPECT_EQ(form.model().state().categorySplitLines.size(), 1u);
    // The reset starts in the form, so the sheet's editor has to be told of it; otherwise it would
    // go on showing the second line that the state no longer has.
    EXPECT_EQ(form.splitEditor()->lineDrafts().size(), 1u);
    form.closeSplit();
    EXPECT_FALSE(form.isSplitOpen());

    EditTransactionForm uncategorised(f.s.h.facade.get(), transaction("Expense", -20), kFormToday);
    // The category is cleared directly in the model's state, after which openSplit() must leave
    // the sheet shut.
    uncategorised.model().edit([](EditTransactionState &state) { state.selectedCategoryId.clear(); });
    uncategorised.openSplit();
    EXPECT_FALSE(uncategorised.isSplitOpen()) << "no split without a category";
}

// Two texts are kept apart here: validationMessage follows the lines as they change, while message
// is the form's own and waits for a save attempt. Done and Reset depend on the lines only.
TEST(EditorForm, TheSplitSheetsDoneAndResetFollowTheLinesBeforeAnySave)
{
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), transaction("Expense", -20), kFormToday);
    form.openSplit();
    EXPECT_TRUE(form.split()->values().isValid);
    EXPECT_FALSE(form.split()->values().canReset) << "one line: nothing to reset";
    form.splitEditor()->addLine();
    EXPECT_TRUE(form.split()->values().canReset);
    EXPECT_FALSE(form.split()->values().isValid) << "the second line has no category yet";
    EXPECT_FALSE(form.split()->values().validationMessage.isEmpty()) << "shown without a save attempt";
    EXPECT_TRUE(form.split()->values().message.isEmpty()) << "the form's own message waits for a save";
    // Going back to one line removes the one without a category, so validity returns and the text
    // disappears with nothing else to fill in.
    form.resetSplit();
    EXPECT_TRUE(form.split()->values().isValid);
    EXPECT_TRUE(form.split()->values().validationMessage.isEmpty());
}

// revealCard carries the name of the card to scroll to, and dimsOtherSections() holds just as long
// as the category list is open.
TEST(EditorForm, OpeningTheCategoryListRevealsItsCardAndDimsTheOtherSections)
{
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), transaction("Expense", -20), kFormToday);
    QSignalSpy revealed(&form, &EditTransactionForm::revealCard);
    EXPECT_FALSE(form.dimsOtherSections());
    form.setCategoryListOpen(true);
    ASSERT_EQ(revealed.count(), 1);
    // takeFirst() also empties the spy, so the next count covers only what was sent after this
    // point.
    EXPECT_EQ(revealed.takeFirst().at(0).toString(), QStringLiteral("txn-card-category"));
    EXPECT_TRUE(form.dimsOtherSections());
    form.setCategoryListOpen(false);
    EXPECT_EQ(revealed.count(), 0) << "closing scrolls nowhere";
    EXPECT_FALSE(form.dimsOtherSections());
    form.setCategoryListOpen(true);
    EXPECT_EQ(revealed.count(), 1) << "each opening scrolls of its own";
    form.selectCategory(QStringLiteral("gifts"));
    EXPECT_FALSE(form.dimsOtherSections()) << "a choice closes the list";
    // The signal of the second opening is still in the spy, as nothing took it out. It has to go
    // before the loop, which expects exactly one signal for each field.
    revealed.clear();

    using Field = EditTransactionForm::Field;
    // Focusing a field reveals the card that holds it. Several fields may share one: title and
    // amount both lead to the summary card.
    const std::pair<Field, const char *> fields[] = {
        {Field::TitleField, "txn-card-summary"},          {Field::AmountField, "txn-card-summary"},
        {Field::NoteField, "txn-card-note"},              {Field::CategorySearchField, "txn-card-category"},
        {Field::AccountSearchField, "txn-card-account"},
    };
    for (const auto &[field, card] : fields) {
        form.fieldFocused(field);
        // An assertion rather than an expectation, because takeFirst() must not be called on an
        // empty list.
        ASSERT_EQ(revealed.count(), 1) << card;
        EXPECT_EQ(revealed.takeFirst().at(0).toString(), QString::fromLatin1(card)) << card;
    }

    EditTransactionForm transfer(f.s.h.facade.get(), transaction("Transfer", -20), kFormToday);
    transfer.setCategoryListOpen(true);
    EXPECT_FALSE(transfer.dimsOtherSections()) << "the transfer form has no category list";
}

// One series for each rule of the sheet. Rent and gym are offered; pay is left out as money in,
// old as ended. Rent is sent ahead of gym, so sorting by name shows, and "Old Rent" would turn up
// in a search for rent if ended series slipped through.
const std::string kSeries = "[" + testing::seriesJson("rent", "Monthly Rent", "outflow", "confirmed", "Monthly", 1500) + ","
                            + testing::seriesJson("gym", "Gym", "outflow", "missed") + ","
                            + testing::seriesJson("pay", "Paycheck", "inflow", "confirmed") + ","
                            + testing::seriesJson("old", "Old Rent", "outflow", "ended") + "]";

// Reads the rows through the model's role, as a view does, so the keys come in the order shown and
// after the search has been applied.
QStringList rowKeys(const RecurringLinkSheet &sheet)
{
    return values(*sheet.rowsModel(), "seriesId");
}

// Covers the sheet from opening to closing: what it offers, a refused choice, a link that fails,
// and a second attempt that succeeds and closes it.
TEST(EditorForm, TheRecurringSheetSearchesConfirmsAndLinksOnce)
{
    Household f;
    records::BudgetTransaction rent = transaction("Expense", -1500);
    // The transaction already belongs to gym, so one of the two offered rows is off from the start
    // and rent is the only possible target.
    rent.recurringSeriesId = records::Text("gym");
    EditTransactionForm form(f.s.h.facade.get(), rent, kFormToday);
    form.openRecurring();
    EXPECT_FALSE(form.recurringSheet()) << "not before the series are known";
    // start() asks for the series. Only when that answer is in does openRecurring() have something
    // to show, so it is called again after the pump.
    form.start();
    f.s.h.answer("recurring:listRecurringSeries", kSeries);
    f.s.pump();
    form.openRecurring();
    RecurringLinkSheet *sheet = form.recurringSheet();
    ASSERT_TRUE(sheet);
    // Watches the model through the searches, the running link and the failure below. In Fatal
    // mode any inconsistent row signal aborts the test at once.
    QAbstractItemModelTester tester(sheet->rowsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(rowKeys(*sheet), (QStringList{QStringLiteral("gym"), QStringLiteral("rent")}))
        << "money out, confirmed or missed, by name";

    // The blanks around the word are ignored, and the match is made inside the name: "rent" finds
    // "Monthly Rent".
    sheet->setSearchText(QStringLiteral("  rent "));
    EXPECT_EQ(rowKeys(*sheet), QStringList{QStringLiteral("rent")});
    sheet->setSearchText(QString());
    sheet->choose(QStringLiteral("gym"));
    EXPECT_FALSE(sheet->isConfirming()) << "the series it belongs to is not offered again";
    sheet->choose(QStringLiteral("rent"));
    ASSERT_TRUE(sheet->isConfirming());
    EXPECT_EQ(sheet->confirmationTitle(), QStringLiteral("Link Corner Market to Monthly Rent?"));
    sheet->cancelConfirmation(); // the sheet closes before its action runs
    sheet->confirmLink();
    // A second confirm, as from a double tap, while the first link is still running. It must send
    // nothing, so the count stays at one.
    sheet->confirmLink();
    EXPECT_EQ(f.s.h.calls("recurring:linkTransactionToSeries"), 1u);
    EXPECT_TRUE(sheet->isBusy());
    // Rows are in name order, so the first value is gym's and the second rent's: only rent shows
    // the running link.
    EXPECT_EQ(values(*sheet->rowsModel(), "isLinking"), (QStringList{QStringLiteral("false"), QStringLiteral("true")}));
    EXPECT_EQ(values(*sheet->rowsModel(), "isEnabled"), (QStringList{QStringLiteral("false"), QStringLiteral("false")}))
        << "nothing else is offered while a link runs";
    f.s.refuse("recurring:linkTransactionToSeries", "Uncaught Error: Series not found");
    EXPECT_FALSE(sheet->isBusy());
    EXPECT_EQ(values(*sheet->rowsModel(), "isEnabled"), (QStringList{QStringLiteral("false"), QStringLiteral("true")}))
        << "the series it belongs to stays off";
    EXPECT_TRUE(sheet->hasError());
    EXPECT_EQ(sheet->errorTitle(), QStringLiteral("Couldn't Link Recurring"));

    // This time confirm follows the choice without the cancel that came first above, so a link
    // starts either way. It also shows that the earlier failure does not block another attempt.
    sheet->choose(QStringLiteral("rent"));
    sheet->confirmLink();
    f.s.reply("recurring:linkTransactionToSeries", R"({"linkedCount":1,"linkedTransactionIds":["t1"]})");
    EXPECT_FALSE(form.recurringSheet()) << "a link closes the sheet";
    EXPECT_TRUE(form.actions()->values().recurringSelected);
}

// Each of the three sheets is opened in turn while the other two are asked for. After that, the
// lifetime of a closed recurring sheet is followed through the deletion of its object.
TEST(EditorForm, OneScreenAtATimeIsPushedOverTheFormAndAClosedSheetOutlivesItsScreen)
{
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), transaction("Expense", -20), kFormToday);
    // The series are loaded first, so when the recurring sheet does not open below, the reason is
    // the sheet on top and not an unknown list.
    form.start();
    f.s.h.answer("recurring:listRecurringSeries", kSeries);
    f.s.pump();
    EXPECT_EQ(form.openSheet(), EditTransactionForm::Sheet::NoSheet);

    form.openSplit();
    EXPECT_EQ(form.openSheet(), EditTransactionForm::Sheet::SplitSheet);
    form.openRecurring();
    EXPECT_FALSE(form.recurringSheet()) << "the split is on top";
    EXPECT_EQ(form.openSheet(), EditTransactionForm::Sheet::SplitSheet);
    form.openTagPicker();
    EXPECT_FALSE(form.isTagPickerOpen()) << "the split is on top";
    // The two requests refused above are not queued: closing the split leads back to the form and
    // not on to one of them.
    form.closeSplit();
    EXPECT_EQ(form.openSheet(), EditTransactionForm::Sheet::NoSheet);

    form.openTagPicker();
    EXPECT_EQ(form.openSheet(), EditTransactionForm::Sheet::TagsSheet);
    form.openSplit();
    form.openRecurring();
    EXPECT_FALSE(form.isSplitOpen()) << "the tags are on top";
    EXPECT_FALSE(form.recurringSheet()) << "the tags are on top";
    form.closeTagPicker();
    EXPECT_EQ(form.openSheet(), EditTransactionForm::Sheet::NoSheet);

    form.openRecurring();
    // A QPointer becomes null when its object is deleted, so the test can ask whether the sheet
    // still exists without touching freed memory.
    QPointer<RecurringLinkSheet> first = form.recurringSheet();
    ASSERT_TRUE(first);
    EXPECT_EQ(form.openSheet(), EditTransactionForm::Sheet::RecurringSheet);
    form.openSplit();
    EXPECT_FALSE(form.isSplitOpen()) << "the recurring sheet is on top";
    form.openTagPicker();
    EXPECT_FALSE(form.isTagPickerOpen()) << "the recurring sheet is on top";
    first->done();
    EXPECT_EQ(form.openSheet(), EditTransactionForm::Sheet::NoSheet);
    // Objects marked with deleteLater() normally go when control returns to the event loop.
    // Sending these events by hand carries out any such deletion now, so the sheet surviving shows
    // that done() did not ask for one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first) << "its screen still draws it while it leaves";

    // Opening again makes a new object and gives up the old one. The two are compared before the
    // deferred deletions run, and only then is the old one expected to be gone.
    form.openRecurring();
    ASSERT_TRUE(form.recurringSheet());
    EXPECT_NE(form.recurringSheet(), first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the next sheet replaces it";
}

// Choices outside the offered ones are tried first, then valid ones are sent, and finally a
// refusal shows how the sheet words its error.
TEST(EditorForm, TheNewTrackerFormOffersTheKindsOfItsDirectionAndSendsItsChoice)
{
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), transaction("Expense", -20), kFormToday);
    form.start();
    // An empty list counts as known, so the sheet opens with no rows. Only a list that has not
    // arrived yet keeps it shut.
    f.s.h.answer("recurring:listRecurringSeries", "[]");
    f.s.pump();
    form.openRecurring();
    RecurringLinkSheet *sheet = form.recurringSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->rows().empty());
    sheet->startCreating();
    EXPECT_EQ(sheet->title(), QStringLiteral("New Recurring"));
    // For money out the form starts at bill, and a kind it does not offer leaves that in place.
    EXPECT_EQ(sheet->kind(), QStringLiteral("bill"));
    // The kinds and cadences read as the series editors label them; "other" by direction.
    const auto labels = [](const QVariantList &options) {
        QStringList out;
        for (const QVariant &option : options)
            out << option.toMap().value(QStringLiteral("label")).toString();
        return out;
    };
    EXPECT_EQ(labels(sheet->kindOptions()), (QStringList{"Subscription", "Bill", "Other expense"}));
    EXPECT_EQ(labels(sheet->cadenceOptions()),
              (QStringList{"Weekly", "Every 2 weeks", "Twice a month", "Every 4 weeks", "Monthly", "Quarterly", "Every 6 months",
                           "Yearly", "Irregular"}));
    sheet->setKind(QStringLiteral("paycheck"));
    EXPECT_EQ(sheet->kind(), QStringLiteral("bill")) << "a paycheck is money in";
    sheet->setKind(QStringLiteral("subscription"));
    // "fortnightly" is not among the offered cadences, so the starting value, monthly, stays.
    sheet->setCadence(QStringLiteral("fortnightly"));
    EXPECT_EQ(sheet->cadence(), QStringLiteral("monthly"));
    // Subscription and quarterly both differ from the starting bill and monthly, so the arguments
    // below show that the choices are sent and not the defaults.
    sheet->setCadence(QStringLiteral("quarterly"));
    sheet->create();
    auto call = f.s.h.call("recurring:createSeriesFromTransaction");
    ASSERT_TRUE(call);
    EXPECT_NE(call->args.find(R"("kind":"subscription")"), std::string::npos) << call->args;
    EXPECT_NE(call->args.find(R"("cadence":"quarterly")"), std::string::npos) << call->args;
    // With no text from the backend the sheet supplies its own message, and errorText() joins
    // title and message with a colon.
    f.s.refuse("recurring:createSeriesFromTransaction", "");
    EXPECT_EQ(sheet->errorTitle(), QStringLiteral("Couldn't Create Recurring"));
    EXPECT_EQ(sheet->errorMessage(), QStringLiteral("Please try again."));
    EXPECT_EQ(sheet->errorText(), QStringLiteral("Couldn't Create Recurring: Please try again."));
}

// An investment row gets its own form, and start() does less for it than for an expense.
TEST(EditorForm, AnInvestmentRowShowsTheActivitySheetAndLooksNothingUp)
{
    Household f;
    records::BudgetTransaction row = transaction("Investment", -500);
    row.accountId = "brk";
    row.account.edit().name = "Brokerage";
    EditTransactionForm form(f.s.h.facade.get(), row, kFormToday);
    form.start();
    EXPECT_EQ(form.formKind(), EditTransactionForm::FormKind::Investment);
    EXPECT_TRUE(form.investment()->values().subtitle.contains(QStringLiteral("Brokerage")));
    // For an expense, start() asks for the recurring series; for this form the same call must not.
    EXPECT_EQ(f.s.queries("recurring:listRecurringSeries"), 0u);
    // The counting state shows as soon as the call is made, before any reply.
    form.countInBudget();
    EXPECT_TRUE(form.investment()->values().isCountingInBudget);
}

// The rule is checked from both sides: an expense can neither open the confirmation nor convert
// without it, while a stored transfer converts only after the request.
TEST(EditorForm, ConvertRunsOnlyForAStoredTransfer)
{
    Household f;
    EditTransactionForm regular(f.s.h.facade.get(), transaction("Expense", -20), kFormToday);
    regular.requestConvert();
    EXPECT_FALSE(regular.footer()->values().isConfirmingConvert);
    regular.confirmConvert();
    EXPECT_EQ(f.s.h.calls("transferMatch:unmarkTransfer"), 0u);

    // A transfer that knows its other account and its linked entry: the form offers to convert it
    // and has a message to show with the confirmation.
    records::BudgetTransaction transfer = transaction("Transfer", -50);
    transfer.transferAccountId = records::Text("visa");
    transfer.linkedTransactionId = records::Text("t2");
    EditTransactionForm form(f.s.h.facade.get(), transfer, kFormToday);
    EXPECT_TRUE(form.transfer()->values().canConvert);
    EXPECT_FALSE(form.transfer()->values().convertMessage.isEmpty());
    form.confirmConvert();
    EXPECT_EQ(f.s.h.calls("transferMatch:unmarkTransfer"), 0u) << "not without the confirmation";
    form.requestConvert();
    form.confirmConvert();
    EXPECT_EQ(f.s.h.calls("transferMatch:unmarkTransfer"), 1u);
}

// Each section says `changed` only when one of its own values did, so a keystroke re-reads one
// section, not the form.
TEST(EditorForm, AnEditTellsOnlyTheSectionsItChanges)
{
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), transaction("Expense", -20), kFormToday);
    // changes lists the sections that must report this edit. The others are checked as well and
    // must stay silent.
    struct Case
    {
        const char *name;
        std::function<void(EditTransactionForm &)> edit;
        std::vector<const char *> changes;
    };
    // The cases share one form and run in order, each starting from what the last one left. That
    // is why the same title again reports nothing. An amount reaches the split section too, since
    // the lines are measured against it.
    const Case cases[] = {
        {"a title", [](EditTransactionForm &form) { form.setTitle(QStringLiteral("Farmers Market")); }, {"summary"}},
        {"the same title", [](EditTransactionForm &form) { form.setTitle(QStringLiteral("Farmers Market")); }, {}},
        {"a note", [](EditTransactionForm &form) { form.setNote(QStringLiteral("weekly")); }, {"details"}},
        {"a category search", [](EditTransactionForm &form) { form.setCategorySearch(QStringLiteral("gif")); }, {"category"}},
        {"an amount", [](EditTransactionForm &form) { form.setAmount(35); }, {"summary", "split"}},
        {"a save attempt without a title",
         [](EditTransactionForm &form) {
             // The title is emptied first so that save() stops at its message. Both the text and
             // the message belong to the summary, so the footer has to stay silent.
             form.setTitle(QString());
             form.save();
         },
         {"summary"}},
    };
    // Only sections listed here are watched, so a new one needs an entry before a stray signal
    // from it can be noticed.
    const std::pair<const char *, QObject *> sections[] = {
        {"summary", form.summary()}, {"category", form.category()},       {"actions", form.actions()},
        {"transfer", form.transfer()}, {"details", form.details()},       {"split", form.split()},
        {"investment", form.investment()}, {"footer", form.footer()}, {"tip", form.tipSection()},
    };
    for (const Case &c : cases) {
        // New spies for each case, so counts start at zero. They sit behind pointers because a
        // QSignalSpy cannot be copied or moved, and they connect by the signal's name because the
        // table holds plain QObject pointers, a type that does not declare changed().
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const auto &[name, section] : sections)
            spies.push_back(std::make_unique<QSignalSpy>(section, SIGNAL(changed())));
        c.edit(form);
        for (size_t i = 0; i < std::size(sections); ++i) {
            const bool expected = std::find_if(c.changes.begin(), c.changes.end(), [&](const char *name) {
                                      // Compares the text of the names; comparing the char
                                      // pointers would compare addresses, which need not match for
                                      // equal literals.
                                      return std::string_view(name) == sections[i].first;
                                  }) != c.changes.end();
            // Asks whether a section reported at all and not how often, so an edit made in two
            // steps, such as the last case, may report more than once.
            EXPECT_EQ(spies[i]->count() > 0, expected) << c.name << ": " << sections[i].first;
        }
    }
}

} // namespace
} // namespace fenlark::transactionforms
