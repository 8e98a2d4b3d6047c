#pragma once

#include "backend/records/BudgetTransaction.h"
#include "backend/records/RecurringSeriesItem.h"
#include "features/transactionforms/shared/rules/TransactionType.h"
#include "features/transactionforms/editor/records/TransferLinkRecords.h"
#include "features/ledgerkit/split/rules/CategorySplit.h"

#include <QDate>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fenlark::records {
struct BudgetAccount;
}

namespace fenlark::transactionforms {

// What the transaction editor holds while one stored transaction is edited. It starts from the
// transaction and is dropped with the panel; nothing is written back to `transaction`.
struct EditTransactionState
{
    records::BudgetTransaction transaction; // as it was when the editor opened
    std::string selectedCategoryId;         // empty: none
    TransactionType selectedType = TransactionType::Expense;
    std::optional<double> amountValue; // unsigned, as entered; none while the field is empty
    QDate transactionDate;
    bool isDetailsExpanded = false;
    std::string transactionTitle;
    std::string selectedSourceAccountId;      // where the money leaves; empty: none
    std::string selectedDestinationAccountId; // where it arrives; empty: none
    std::string note;
    std::set<std::string> selectedTagIds;
    bool isSaving = false;
    bool isDeleting = false;
    std::optional<std::string> errorMessage;
    bool attemptedSave = false; // field messages show from the first save attempt on
    bool isSplitEnabled = false;
    std::vector<transactions::CategoryLineDraft> categorySplitLines;
    // The household's series, once loaded (an empty list after a failed load).
    std::optional<std::vector<records::RecurringSeriesItem>> recurringSeries;
    std::optional<std::string> linkedRecurringSeriesId;
    bool isMarkingTransfer = false;
    bool isConvertingTransfer = false;
    bool isLinkingTransfer = false;
    std::optional<TransferLinkOptions> transferLinkOptions;
    std::optional<TransferLinkChoice> transferLinkChoice;
    std::optional<FormField> focusedField;
    // A transfer change the editor wrote at once, said to the person; none otherwise.
    std::optional<std::string> savedNotice;
};

namespace editor {

// The editor's state for `transaction`; a date that does not read starts at `today`.
EditTransactionState startState(const records::BudgetTransaction &transaction, QDate today);
// A transfer's description without its leading "Transfer to Checking: " or "Payment from ...: ".
std::string titleWithoutTransferPrefix(std::string_view description);
// "yyyy-MM-dd" as a date; none when the text is not one.
std::optional<QDate> parseTransactionDate(std::string_view text);

// The amount with the sign its type gives it; 0 when missing or not above 0.
double signedAmount(TransactionType type, std::optional<double> amountValue);
double signedAmount(const EditTransactionState &state);
// The household's active, non-system categories of the category type `type` offers (compared
// without regard to case), in their own order; none for transfers and payments.
std::vector<records::BudgetCategory> availableCategories(TransactionType type,
                                                         const std::vector<records::BudgetCategory> &categories);

// A stored transfer or payment paired with its counterpart account, which this editor saves.
bool isEditableTransfer(const records::BudgetTransaction &transaction);
// A stored transfer or payment that is neither paired nor linked to another entry.
bool needsTransferLink(const records::BudgetTransaction &transaction);
// The account on the other side: the destination for money going out, else the source.
std::string counterpartAccountId(const EditTransactionState &state);
// The counterpart's name, or "that account" when the household has no such account.
std::string counterpartAccountName(const std::string &accountId, const std::vector<records::BudgetAccount> &accounts);
// The accounts the source and destination pickers offer: every account but "Asset" ones, unless
// one is already chosen.
std::vector<records::BudgetAccount> transferAccountChoices(const EditTransactionState &state,
                                                           const std::vector<records::BudgetAccount> &accounts);

// A new type was chosen: the category and the split stay valid for it, and field messages hide
// until the next save attempt.
void changeType(EditTransactionState &state, TransactionType type, const std::vector<records::BudgetCategory> &categories);
// One line of the chosen category holding the whole amount, and the split on; nothing without a
// category.
void startSplit(EditTransactionState &state);
// Back to one line of the whole amount, the split left as it is.
void resetSplitLines(EditTransactionState &state);
// Opening the split sheet starts the split unless a regular transaction already has one.
void openSplit(EditTransactionState &state);
bool splitValidates(const EditTransactionState &state);

// What the footer offers, by the stored type.
enum class FooterKind { SaveChanges, SaveTransfer, Close };
FooterKind footerKind(const EditTransactionState &state);
// What a transfer change written at once tells the person in the editor that follows it.
enum class TransferChange { Marked, Linked, Converted };
// "Linked with Visa. This is already saved." and the like; `counterpartName` for a link.
std::string transferChangeNotice(TransferChange change, const std::string &counterpartName);
// The footer's second button: "Cancel", or "Close" when the footer offers nothing to save.
std::string cancelTitle(const EditTransactionState &state);
// "Save Changes", "Save Payment", "Save Transfer" or "Close".
std::string footerTitle(const EditTransactionState &state);
bool isPrimaryEnabled(const EditTransactionState &state);

// The series a transaction may join: those of its direction (money in, else out) that are
// confirmed or missed, by name without regard to case in the user's locale.
std::vector<records::RecurringSeriesItem> recurringLinkCandidates(const EditTransactionState &state);
// A new series form starts as a paycheck for money in, else a bill.
std::string initialSeriesKind(const EditTransactionState &state);

// What the editor's sections show, from its state.
struct EditorSections
{
    bool isFormDisabled = false;      // title, amount, note and tags locked
    std::string titleMessage;         // "Enter a title." after a save attempt
    std::string amountMessage;        // "Enter an amount greater than zero."
    std::string accountsMessage;      // "Select two different accounts." (transfers)
    std::string categoryMessage;      // "Select a category."
    std::string splitMessage;         // the split's own message
    std::string explanation;          // how the category was chosen, while the opening choices stand
    bool showsDescriptionLine = false; // the stored description under an edited title
    std::string splitButtonTitle;     // "Split" or "Edit Split"
    bool splitButtonEnabled = false;
    bool showsTransferButton = false;
    bool transferButtonEnabled = false;
    bool showsRecurringButton = false; // not for loans and mortgages, nor transfers
    bool recurringButtonEnabled = false;
    bool recurringSelected = false;
    bool canDelete = true; // a bank-fed transaction is not deleted here
};
EditorSections sections(const EditTransactionState &state, const std::vector<records::BudgetAccount> &accounts);

// The convert-to-regular confirmation's message.
std::string convertConfirmationMessage(const EditTransactionState &state);

} // namespace editor

} // namespace fenlark::transactionforms
