#pragma once

#include "backend/facade/BackendArgs.h"
#include "features/transactionforms/shared/rules/TransactionType.h"
#include "features/ledgerkit/split/rules/CategorySplit.h"

#include <QDate>

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace fenlark::records {
struct BudgetAccount;
struct BudgetCategory;
}

namespace fenlark::realtime {
struct ClientError;
}

namespace fenlark::transactionforms {

// The new-transaction form's state. Its account and category choices are repaired by the rules
// below whenever the household's accounts, categories or the type change.
struct AddTransactionState
{
    std::string selectedAccountId;         // the account; a transfer's source
    std::string selectedTransferAccountId; // a transfer's destination
    std::string selectedCategoryId;
    TransactionType selectedType = TransactionType::Expense;
    std::optional<double> amountValue; // unsigned, as entered
    QDate transactionDate;
    std::string transactionDescription;
    std::string note;
    std::set<std::string> selectedTagIds;
    bool isDetailsExpanded = false;    // the note-and-tags group
    bool isDatePickerExpanded = false; // survives a type change, as the calendar of either card
    bool isSaving = false;
    std::optional<std::string> errorMessage;
    bool attemptedSave = false;
    bool isCategoryListExpanded = false;
    bool isAccountListExpanded = false;
    bool isSplitEnabled = false;
    std::vector<transactions::CategoryLineDraft> categorySplitLines;
    std::optional<FormField> focusedField;
};

namespace add {

// The household's data the rules read, in the facade's order.
struct Household
{
    const std::vector<records::BudgetAccount> &accounts;
    const std::vector<records::BudgetCategory> &categories;
};

// Segment labels: "Card Payment" for a credit card payment, else the raw value.
std::string shortLabel(TransactionType type);
double signedAmount(const AddTransactionState &state);
// Every account but "Asset" ones (exact text), for both ends of a transfer too.
std::vector<records::BudgetAccount> availableAccounts(const Household &household);
std::vector<records::BudgetCategory> availableCategories(const AddTransactionState &state, const Household &household);
// The chosen account's name among all accounts, else "Select account".
std::string selectedAccountName(const AddTransactionState &state, const Household &household);
// Whether the household has what a transaction of the chosen type needs: two usable accounts
// for a transfer or payment, one and any category for the others.
bool hasRequiredSetup(const AddTransactionState &state, const Household &household);
std::string setupGuardMessage(const AddTransactionState &state);

// The repairs: keep a choice that still fits, else take the first that does.
void syncAccountSelection(AddTransactionState &state, const Household &household);
void syncCategorySelection(AddTransactionState &state, const Household &household);
void syncTransferAccountSelection(AddTransactionState &state, const Household &household);
// After the type changed: lists closed, choices repaired, the split kept valid (or off for a
// transfer), field messages hidden until the next attempt.
void handleTypeChange(AddTransactionState &state, const Household &household);
// One line of the chosen category holding the whole amount, and the split on.
void startSplit(AddTransactionState &state);

// The field messages, each shown from the first save attempt on; empty when the field is fine.
struct FieldMessages
{
    std::string description;
    std::string amount;
    std::string account;
    std::string category;
    std::string split;
    std::string transferAccount;
};
FieldMessages fieldMessages(const AddTransactionState &state);

// "Add Transaction", "Add Transfer" or "Add Payment" (a loan payment reads "Add Transaction").
std::string primaryTitle(TransactionType type);
bool isPrimaryEnabled(const AddTransactionState &state, const Household &household);

// The save: marks the attempt, checks in order, and gives the argument map of
// "transactions:addTransaction", or where to put the focus. A missing setup sets the form's
// message instead and leaves the focus alone.
struct FocusInstead
{
    std::optional<FormField> field;
    bool operator==(const FocusInstead &) const = default;
};
struct SetupMissing
{
};
std::variant<FocusInstead, SetupMissing, backend::BackendArgs> planSubmit(AddTransactionState &state, const Household &household);
// The form's message for a failed add.
std::string addTransactionErrorMessage(const realtime::ClientError &error);

} // namespace add

} // namespace fenlark::transactionforms
