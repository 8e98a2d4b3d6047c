/*
 * The rules of the transaction editor, as functions over one EditTransactionState. startState
 * fills it from a stored transaction, changeType and the split functions alter it, and the others
 * derive choices, messages and button texts without changing it. The stored type decides whether
 * the form is a regular or a transfer one, while the selected type decides the sign of the amount
 * and the categories offered. The entered amount and the split texts start without a sign;
 * signedAmount puts it back when lines are validated.
 */
#include "features/transactionforms/editor/rules/EditTransactionState.h"

#include "backend/records/BudgetAccount.h"
#include "backend/records/QtText.h"
#include "ui/DateText.h"

#include <QCollator>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>

namespace fenlark::transactionforms::editor {

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return records::qstr(a).compare(records::qstr(b),
                                                                     Qt::CaseInsensitive)
        == 0;
}

bool isPresent(const std::optional<records::SharedText> &text)
{
    return text && !text->empty();
}

// The unsigned two-decimal text of an amount; 0.00 when it is not a whole number of cents.
std::string unsignedAmountText(double amount)
{
    // The sign is dropped on the whole cents, not on the text: -12.5 gives -1250 cents, then 1250,
    // shown as 12.50.
    const std::int64_t cents = transactions::split::centsFromAmount(amount).value_or(0);
    return transactions::split::centsText(cents < 0 ? -cents : cents);
}

// Replaces every line with a single one holding the selected category and the full current amount.
// An amount that is unset or not above 0 gives a line of 0.00.
void setSingleLine(EditTransactionState &state)
{
    state.categorySplitLines = {{transactions::split::newLineId(), state.selectedCategoryId,
                                 unsignedAmountText(signedAmount(state))}};
}

} // namespace

std::optional<QDate> parseTransactionDate(std::string_view text)
{
    const QDate date = ui::DateText::dayOfKey(text);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::string titleWithoutTransferPrefix(std::string_view description)
{
    // Anchored to the start and reaching to the first colon: "Transfer to Savings: March rent"
    // becomes "March rent". Without a colon nothing matches and the description stays whole, and a
    // second prefix behind the first is kept. Static, so the pattern is built once.
    static const QRegularExpression prefix(QStringLiteral(R"(^(Transfer|Payment) (to|from) [^:]+:\s*)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString text = records::qstr(description);
    text.remove(prefix);
    return text.trimmed().toStdString();
}

// Builds the state the editor opens with. The transaction must carry a category, since its id is
// read without a check; `today` is used only when the stored date does not parse.
EditTransactionState startState(const records::BudgetTransaction &transaction, QDate today)
{
    EditTransactionState state;
    state.transaction = transaction;
    const TransactionType type = storedType(transaction);
    state.selectedCategoryId = transaction.category->id.str();
    state.selectedType = type;
    // Kept without its sign; signedAmount derives the sign again from the selected type, so
    // changing the type can flip it.
    state.amountValue = std::fabs(transaction.amount);
    state.transactionDate = parseTransactionDate(transaction.date.view()).value_or(today);
    // The details open by themselves only when a note or a tag would otherwise be hidden.
    state.isDetailsExpanded = isPresent(transaction.note) || !transaction.tags.empty();
    state.transactionTitle = isTransferOrPayment(type) ? titleWithoutTransferPrefix(transaction.description.view())
                                                       : transaction.resolvedTitle().str();
    const std::string other = transaction.transferAccountId ? transaction.transferAccountId->str() : std::string();
    // A negative amount left this account, so this account is the source. With account A, other
    // account B and -40, the source is A and the destination B; with +40 they swap. When no other
    // account is stored, its side is empty, which planTransferSave refuses until one is chosen.
    if (transaction.amount < 0) {
        state.selectedSourceAccountId = transaction.accountId.str();
        state.selectedDestinationAccountId = other;
    } else {
        state.selectedSourceAccountId = other;
        state.selectedDestinationAccountId = transaction.accountId.str();
    }
    state.note = transaction.note ? transaction.note->str() : std::string();
    for (const auto &tag : transaction.tags)
        state.selectedTagIds.insert(tag->id.str());
    state.isSplitEnabled = transaction.isCategorySplit;
    // Without stored lines one is made from the transaction's own category and amount, so the list
    // is filled even while the split is off.
    if (transaction.categoryLines.empty()) {
        state.categorySplitLines = {{transactions::split::newLineId(), transaction.category->id.str(),
                                     unsignedAmountText(transaction.amount)}};
    } else {
        for (const auto &line : transaction.categoryLines)
            state.categorySplitLines.push_back(
                {transactions::split::newLineId(), line.categoryId.str(), unsignedAmountText(line.amount)});
    }
    if (transaction.recurringSeriesId)
        state.linkedRecurringSeriesId = transaction.recurringSeriesId->str();
    return state;
}

double signedAmount(TransactionType type, std::optional<double> amountValue)
{
    // Written as a negated comparison so that NaN also ends up as 0.
    if (!amountValue || !(*amountValue > 0))
        return 0;
    return type == TransactionType::Expense ? -*amountValue : *amountValue;
}

double signedAmount(const EditTransactionState &state)
{
    return signedAmount(state.selectedType, state.amountValue);
}

// Keeps the active categories of the type offered for `type`, leaving out system ones; a category
// without the system flag counts as an ordinary one. The incoming order is preserved, and
// changeType relies on it when it falls back to the first entry. A type with no offered category
// type gets an empty list.
std::vector<records::BudgetCategory> availableCategories(TransactionType type,
                                                         const std::vector<records::BudgetCategory> &categories)
{
    std::vector<records::BudgetCategory> out;
    const auto offered = offeredCategoryType(type);
    if (!offered)
        return out;
    for (const auto &category : categories)
        if (category.isActive && !category.isSystem.value_or(false) && sameIgnoringCase(category.type.view(), *offered))
            out.push_back(category);
    return out;
}

// Three things must hold: a transfer or payment as stored type, the transfer flag set (a missing
// one counts as false) and a non-empty id of the other account. planTransferSave, footerKind and
// sections all ask here, so the save, the button and the disabled form stay in step.
bool isEditableTransfer(const records::BudgetTransaction &transaction)
{
    return isTransferOrPayment(storedType(transaction)) && transaction.isTransfer.value_or(false)
        && isPresent(transaction.transferAccountId);
}

// True for a transfer or payment that can't be edited as one and has no linked transaction. A
// payment lacking both the other account and a linked id qualifies; with a linked id it does not,
// though it still can't be edited.
bool needsTransferLink(const records::BudgetTransaction &transaction)
{
    return isTransferOrPayment(storedType(transaction)) && !isEditableTransfer(transaction)
        && !isPresent(transaction.linkedTransactionId);
}

std::string counterpartAccountId(const EditTransactionState &state)
{
    // Mirrors startState: a negative amount makes this account the source, so the other one is the
    // destination. The selected ids are read, so a changed choice is followed.
    return state.transaction.amount < 0 ? state.selectedDestinationAccountId : state.selectedSourceAccountId;
}

std::string counterpartAccountName(const std::string &accountId, const std::vector<records::BudgetAccount> &accounts)
{
    for (const auto &account : accounts)
        if (account.id.view() == accountId)
            return account.name.str();
    // Stands in for a name when the id is not in the list, so that a sentence built with it still
    // reads.
    return "that account";
}

std::vector<records::BudgetAccount> transferAccountChoices(const EditTransactionState &state,
                                                           const std::vector<records::BudgetAccount> &accounts)
{
    std::vector<records::BudgetAccount> out;
    for (const auto &account : accounts) {
        const bool chosen = account.id.view() == state.selectedSourceAccountId
            || account.id.view() == state.selectedDestinationAccountId;
        // Asset accounts are left out unless already chosen on either side; without that exception
        // the current selection would vanish from its own list.
        if (account.type != records::AccountType::Asset || chosen)
            out.push_back(account);
    }
    return out;
}

// Sets the type and brings the category, the split and the messages in line with it. A selected
// category that the new type still offers is kept; otherwise the first offered one replaces it, or
// none when the list is empty.
void changeType(EditTransactionState &state, TransactionType type, const std::vector<records::BudgetCategory> &categories)
{
    state.selectedType = type;
    const auto offered = availableCategories(type, categories);
    bool keeps = false;
    for (const auto &category : offered)
        keeps = keeps || category.id.view() == state.selectedCategoryId;
    if (!keeps)
        state.selectedCategoryId = offered.empty() ? std::string() : offered.front().id.str();

    // One line with a category the new type does not offer restarts the whole split as a single
    // line. This has to follow the category choice above, because startSplit builds that line from
    // selectedCategoryId.
    if (state.isSplitEnabled) {
        for (const auto &line : state.categorySplitLines) {
            bool valid = false;
            for (const auto &category : offered)
                valid = valid || category.id.view() == line.categoryId;
            if (!valid) {
                startSplit(state);
                // startSplit has replaced the list being walked, so the loop must end here.
                break;
            }
        }
    }
    // Hides the messages of an earlier attempt until the next save is tried.
    state.attemptedSave = false;
}

void startSplit(EditTransactionState &state)
{
    // The first line takes the selected category, so without one the split is not started and the
    // state stays as it was.
    if (state.selectedCategoryId.empty())
        return;
    setSingleLine(state);
    state.isSplitEnabled = true;
}

// Unlike startSplit, this needs no category and leaves isSplitEnabled alone.
void resetSplitLines(EditTransactionState &state)
{
    setSingleLine(state);
}

// A split already running on a regular transaction keeps its lines when opened again; in the other
// cases it starts afresh from one line.
void openSplit(EditTransactionState &state)
{
    if (!state.isSplitEnabled || isTransferOrPayment(storedType(state.transaction)))
        startSplit(state);
}

bool splitValidates(const EditTransactionState &state)
{
    return transactions::split::validate(state.categorySplitLines, signedAmount(state)).has_value();
}

// A regular transaction can always be saved. A transfer or payment can be saved only when
// isEditableTransfer holds; otherwise the footer merely closes the editor.
FooterKind footerKind(const EditTransactionState &state)
{
    if (!isTransferOrPayment(storedType(state.transaction)))
        return FooterKind::SaveChanges;
    return isEditableTransfer(state.transaction) ? FooterKind::SaveTransfer : FooterKind::Close;
}

std::string footerTitle(const EditTransactionState &state)
{
    switch (footerKind(state)) {
    case FooterKind::SaveChanges:
        return QCoreApplication::translate("EditTransactionState", "Save Changes").toStdString();
    case FooterKind::SaveTransfer:
        // The wording follows the selected type, while footerKind went by the stored one.
        return (state.selectedType == TransactionType::CreditCardPayment
                    ? QCoreApplication::translate("EditTransactionState", "Save Payment")
                    : QCoreApplication::translate("EditTransactionState", "Save Transfer"))
            .toStdString();
    case FooterKind::Close:
        break;
    }
    return QCoreApplication::translate("EditTransactionState", "Close").toStdString();
}

// The counterpart's name is used only for Linked; the other two changes ignore it.
std::string transferChangeNotice(TransferChange change, const std::string &counterpartName)
{
    switch (change) {
    case TransferChange::Marked:
        return QCoreApplication::translate("EditTransactionState", "Marked as a transfer. This is already saved.").toStdString();
    case TransferChange::Linked:
        return QCoreApplication::translate("EditTransactionState", "Linked with %1. This is already saved.")
            .arg(QString::fromStdString(counterpartName))
            .toStdString();
    case TransferChange::Converted:
        break;
    }
    return QCoreApplication::translate("EditTransactionState", "Converted to a regular transaction. This is already saved.")
        .toStdString();
}

std::string cancelTitle(const EditTransactionState &state)
{
    // When the footer only closes there is nothing to cancel, so this button reads Close as well.
    return footerKind(state) == FooterKind::Close ? QCoreApplication::translate("EditTransactionState", "Close").toStdString()
                                                  : QCoreApplication::translate("EditTransactionState", "Cancel").toStdString();
}

bool isPrimaryEnabled(const EditTransactionState &state)
{
    switch (footerKind(state)) {
    case FooterKind::SaveChanges:
        // A missing title, amount or category does not disable the button: pressing it sets
        // attemptedSave, which brings up the messages. Only a split that does not validate blocks
        // it beforehand.
        return !state.isSaving && !state.isDeleting && (!state.isSplitEnabled || splitValidates(state));
    case FooterKind::SaveTransfer:
        return !state.isSaving && !state.isDeleting;
    case FooterKind::Close:
        break;
    }
    return true;
}

// Lists the series this transaction could be linked to: same direction, status confirmed or
// missed, sorted by name. Empty while no series list is present.
std::vector<records::RecurringSeriesItem> recurringLinkCandidates(const EditTransactionState &state)
{
    std::vector<records::RecurringSeriesItem> out;
    if (!state.recurringSeries)
        return out;
    // The stored amount decides, not the edited one. Exactly 0 counts as outflow, in line with
    // initialSeriesKind, which answers "bill" for it.
    const std::string_view direction = state.transaction.amount > 0 ? "inflow" : "outflow";
    for (const auto &series : *state.recurringSeries)
        if (series.direction.view() == direction && (series.status.view() == "confirmed" || series.status.view() == "missed"))
            out.push_back(series);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Compares by the locale's rules, ignoring case; the stable sort leaves series with equal
    // names in their incoming order.
    std::stable_sort(out.begin(), out.end(), [&collator](const auto &a, const auto &b) {
        return collator.compare(QString::fromUtf8(a.displayName.c_str()), QString::fromUtf8(b.displayName.c_str())) < 0;
    });
    return out;
}

std::string initialSeriesKind(const EditTransactionState &state)
{
    return state.transaction.amount > 0 ? "paycheck" : "bill";
}

// Derives in one pass what the form shows: messages, buttons and whether fields accept input.
// Field messages appear only after a save attempt, so a newly opened form does not complain. The
// transaction must carry its category and account, as both are read without a check.
EditorSections sections(const EditTransactionState &state, const std::vector<records::BudgetAccount> &accounts)
{
    EditorSections out;
    const TransactionType stored = storedType(state.transaction);
    const bool transferLike = isTransferOrPayment(stored);
    const bool busy = state.isSaving || state.isDeleting;
    // A transfer or payment that can't be edited stays disabled even when nothing is running.
    out.isFormDisabled = transferLike ? (!isEditableTransfer(state.transaction) || busy) : busy;

    const QString title = QString::fromStdString(state.transactionTitle).trimmed();
    if (state.attemptedSave && title.isEmpty())
        out.titleMessage = QCoreApplication::translate("EditTransactionState", "Enter a title.").toStdString();
    if (state.attemptedSave && !(state.amountValue && *state.amountValue > 0))
        out.amountMessage = QCoreApplication::translate("EditTransactionState",
            "Enter an amount greater than zero.").toStdString();
    if (state.attemptedSave && transferLike
        && (state.selectedSourceAccountId.empty() || state.selectedDestinationAccountId.empty()
            || state.selectedSourceAccountId == state.selectedDestinationAccountId))
        out.accountsMessage = QCoreApplication::translate("EditTransactionState",
            "Select two different accounts.").toStdString();
    const bool splitInUse = state.isSplitEnabled && !transferLike;
    if (state.attemptedSave && !splitInUse && state.selectedCategoryId.empty())
        out.categoryMessage = QCoreApplication::translate("EditTransactionState", "Select a category.").toStdString();
    if (state.attemptedSave && splitInUse) {
        // The same call with the same arguments as in planRegularSave, so the message names what
        // stopped that save.
        auto validated = transactions::split::validate(state.categorySplitLines, signedAmount(state));
        if (!validated)
            out.splitMessage = validated.error();
    }
    // The explanation belongs to the stored category, so it goes away once the category or the
    // type differs from the stored one or a split is on.
    if (state.selectedCategoryId == state.transaction.category->id.view() && rawValue(state.selectedType) == state.transaction.type.view()
        && !state.isSplitEnabled && state.transaction.categorizationDecision) {
        if (const auto text = (*state.transaction.categorizationDecision)->explanationText())
            out.explanation = QCoreApplication::translate("EditTransactionState", "%1. You can change the category above.")
                                  .arg(QString::fromStdString(*text))
                                  .toStdString();
    }
    // The description gets its own line only when it differs from the title by more than case:
    // "COFFEE SHOP" beside "Coffee Shop" shows none.
    out.showsDescriptionLine = QString::fromStdString(state.transactionTitle)
                                   .compare(QString::fromUtf8(state.transaction.description.c_str()), Qt::CaseInsensitive)
        != 0;

    out.splitButtonTitle = (splitInUse ? QCoreApplication::translate("EditTransactionState", "Edit Split")
                                       : QCoreApplication::translate("EditTransactionState", "Split"))
                               .toStdString();
    // Needs a category because startSplit does nothing without one.
    out.splitButtonEnabled = !busy && !state.selectedCategoryId.empty();
    out.showsTransferButton = !transferLike;
    out.transferButtonEnabled = !busy && !state.isMarkingTransfer;
    out.showsRecurringButton = !transferLike && state.transaction.account->type != records::AccountType::Loan;
    // Only the presence of the list counts; an empty one enables the button too.
    out.recurringButtonEnabled = !busy && state.recurringSeries.has_value();
    out.recurringSelected = state.linkedRecurringSeriesId.has_value();
    // The transaction's account is looked up by id, and one synced by a provider rules out
    // deleting. If it is not in the list, canDelete keeps its default.
    for (const auto &account : accounts) {
        if (account.id == state.transaction.account->id) {
            out.canDelete = !account.isProviderSynced();
            break;
        }
    }
    return out;
}

std::string convertConfirmationMessage(const EditTransactionState &state)
{
    // An editable transfer names its other account, so the text speaks of both sides; otherwise
    // only this transaction is mentioned.
    if (isEditableTransfer(state.transaction))
        return (state.selectedType == TransactionType::CreditCardPayment
                    ? QCoreApplication::translate("EditTransactionState",
                                                  "Both sides of this payment go back to counting as regular transactions, "
                                                  "filed under Uncategorized. They won't be re-linked by future syncs.")
                    : QCoreApplication::translate("EditTransactionState",
                                                  "Both sides of this transfer go back to counting as regular transactions, "
                                                  "filed under Uncategorized. They won't be re-linked by future syncs."))
            .toStdString();
    return QCoreApplication::translate("EditTransactionState",
        "This goes back to counting as a regular transaction, filed under Uncategorized.").toStdString();
}

} // namespace fenlark::transactionforms::editor
