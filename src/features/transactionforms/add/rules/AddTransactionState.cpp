/*
 * Decides how the new-transaction form keeps its choices consistent and when it may be saved. The
 * sync functions take the household's lists and rewrite the ids in the state; the account is
 * settled before the transfer account, because the second list leaves out the first pick. The
 * messages and the button's condition read the state without changing it. planSubmit records the
 * attempt, runs the checks and, once they pass, raises isSaving and returns the arguments. It
 * sends nothing itself, and nothing here lowers isSaving again.
 */
#include "features/transactionforms/add/rules/AddTransactionState.h"

#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "features/transactionforms/shared/rules/SaveErrorText.h"
#include "features/transactionforms/editor/rules/EditTransactionState.h"
#include "platform/realtime/ClientError.h"

#include <QCoreApplication>
#include <QString>

#include <cmath>

namespace fenlark::transactionforms::add {

namespace {

std::string trimmed(const std::string &text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

// A missing amount, zero, a negative number and NaN all fail, as NaN > 0 is false. planSubmit
// relies on this before it dereferences amountValue.
bool hasAmount(const AddTransactionState &state)
{
    return state.amountValue && *state.amountValue > 0;
}

bool isRegular(const AddTransactionState &state)
{
    return !isTransferOrPayment(state.selectedType);
}

// Works for accounts and categories alike, as both have an id with view(). An empty list holds
// nothing, so the callers then fall to their empty choice.
template<class List>
bool holdsId(const List &items, const std::string &id)
{
    for (const auto &item : items)
        if (item.id.view() == id)
            return true;
    return false;
}

// Null means the lines pass validation against the signed amount; otherwise this is the
// validator's own text. The validated lines are dropped here, so planSubmit validates again to
// obtain them.
std::optional<std::string> splitMessage(const AddTransactionState &state)
{
    auto validated = transactions::split::validate(state.categorySplitLines, signedAmount(state));
    if (validated)
        return std::nullopt;
    return validated.error();
}

} // namespace

std::string shortLabel(TransactionType type)
{
    if (type == TransactionType::CreditCardPayment)
        return QCoreApplication::translate("AddTransactionState", "Card Payment").toStdString();
    return std::string(rawValue(type));
}

// Shares the edit form's sign rule, so a split is measured against the same signed total in both
// forms.
double signedAmount(const AddTransactionState &state)
{
    return editor::signedAmount(state.selectedType, state.amountValue);
}

std::vector<records::BudgetAccount> availableAccounts(const Household &household)
{
    std::vector<records::BudgetAccount> out;
    for (const auto &account : household.accounts)
        if (account.type != records::AccountType::Asset)
            out.push_back(account);
    return out;
}

std::vector<records::BudgetCategory> availableCategories(const AddTransactionState &state, const Household &household)
{
    return editor::availableCategories(state.selectedType, household.categories);
}

std::string selectedAccountName(const AddTransactionState &state, const Household &household)
{
    for (const auto &account : household.accounts)
        if (account.id.view() == state.selectedAccountId)
            return account.name.str();
    return QCoreApplication::translate("AddTransactionState", "Select account").toStdString();
}

// The type decides what is counted. With one usable account and one category, an expense passes
// and a transfer does not. Categories are counted without regard to the type; a type that none of
// them fits is caught later by the empty category id.
bool hasRequiredSetup(const AddTransactionState &state, const Household &household)
{
    const std::size_t usable = availableAccounts(household).size();
    if (usable == 0)
        return false;
    return isTransferOrPayment(state.selectedType) ? usable >= 2 : !household.categories.empty();
}

std::string setupGuardMessage(const AddTransactionState &state)
{
    const QString text = isTransferOrPayment(state.selectedType)
        ? QCoreApplication::translate("AddTransactionState",
                                      "Add at least two accounts before recording a transfer or payment.")
        : QCoreApplication::translate("AddTransactionState",
                                      "Add at least one account and category before recording transactions.");
    return text.toStdString();
}

// The transfer account must come last, since its candidates depend on the account just chosen. If
// A was the account, B the transfer account and A disappears, B becomes the account and the
// transfer account becomes empty.
void syncAccountSelection(AddTransactionState &state, const Household &household)
{
    const auto accounts = availableAccounts(household);
    if (state.selectedAccountId.empty() || !holdsId(accounts, state.selectedAccountId))
        state.selectedAccountId = accounts.empty() ? std::string() : accounts.front().id.str();
    syncCategorySelection(state, household);
    syncTransferAccountSelection(state, household);
}

// When no category fits the type the choice becomes empty, which fieldMessages and planSubmit
// treat as not chosen.
void syncCategorySelection(AddTransactionState &state, const Household &household)
{
    const auto categories = availableCategories(state, household);
    if (!holdsId(categories, state.selectedCategoryId))
        state.selectedCategoryId = categories.empty() ? std::string() : categories.front().id.str();
}

// The chosen account is left out of the candidates, so the two ends differ after a repair. With a
// single usable account the result is empty.
void syncTransferAccountSelection(AddTransactionState &state, const Household &household)
{
    std::vector<records::BudgetAccount> candidates;
    for (const auto &account : availableAccounts(household))
        if (account.id.view() != state.selectedAccountId)
            candidates.push_back(account);
    if (state.selectedTransferAccountId.empty() || !holdsId(candidates, state.selectedTransferAccountId))
        state.selectedTransferAccountId = candidates.empty() ? std::string() : candidates.front().id.str();
}

void startSplit(AddTransactionState &state)
{
    if (state.selectedCategoryId.empty())
        return;
    // An amount that cannot be turned into cents starts the line at zero. The sign is dropped for
    // the text, so -1250 cents are written as 1250.
    const std::int64_t cents = transactions::split::centsFromAmount(signedAmount(state)).value_or(0);
    // Any earlier lines are replaced, not added to.
    state.categorySplitLines = {{transactions::split::newLineId(), state.selectedCategoryId,
                                 transactions::split::centsText(cents < 0 ? -cents : cents)}};
    state.isSplitEnabled = true;
}

void handleTypeChange(AddTransactionState &state, const Household &household)
{
    state.isCategoryListExpanded = false;
    state.isAccountListExpanded = false;
    // The category is repaired before the split is looked at, because startSplit builds its line
    // from selectedCategoryId.
    syncCategorySelection(state, household);
    syncTransferAccountSelection(state, household);
    if (isRegular(state)) {
        if (state.isSplitEnabled) {
            const auto categories = availableCategories(state, household);
            for (const auto &line : state.categorySplitLines) {
                // One line whose category the new type does not offer restarts the whole split.
                // The loop must stop right after startSplit, which replaces the vector being
                // walked.
                if (categories.empty() || !holdsId(categories, line.categoryId)) {
                    startSplit(state);
                    break;
                }
            }
        }
    } else {
        // Only the flag goes down; the lines stay in the state. Going back to a regular type does
        // not raise it again.
        state.isSplitEnabled = false;
    }
    state.attemptedSave = false;
}

FieldMessages fieldMessages(const AddTransactionState &state)
{
    FieldMessages out;
    if (!state.attemptedSave)
        return out;
    if (trimmed(state.transactionDescription).empty())
        out.description = QCoreApplication::translate("AddTransactionState", "Enter a description.").toStdString();
    if (!hasAmount(state))
        out.amount = QCoreApplication::translate("AddTransactionState",
            "Enter an amount greater than zero.").toStdString();
    if (state.selectedAccountId.empty())
        out.account = QCoreApplication::translate("AddTransactionState", "Select an account.").toStdString();
    // The single category counts only without a split; with one, the lines carry the categories
    // and their own message.
    if (isRegular(state) && !state.isSplitEnabled && state.selectedCategoryId.empty())
        out.category = QCoreApplication::translate("AddTransactionState", "Select a category.").toStdString();
    if (isRegular(state) && state.isSplitEnabled)
        out.split = splitMessage(state).value_or(std::string());
    if (!isRegular(state)
        && (state.selectedTransferAccountId.empty() || state.selectedTransferAccountId == state.selectedAccountId))
        out.transferAccount = QCoreApplication::translate("AddTransactionState",
            "Select a different account.").toStdString();
    return out;
}

std::string primaryTitle(TransactionType type)
{
    switch (type) {
    case TransactionType::Transfer:
        return QCoreApplication::translate("AddTransactionState", "Add Transfer").toStdString();
    case TransactionType::CreditCardPayment:
        return QCoreApplication::translate("AddTransactionState", "Add Payment").toStdString();
    default:
        break;
    }
    return QCoreApplication::translate("AddTransactionState", "Add Transaction").toStdString();
}

// A missing amount or description does not disable the button: pressing it is what makes those
// messages appear. An invalid split does disable it.
bool isPrimaryEnabled(const AddTransactionState &state, const Household &household)
{
    if (state.isSaving || !hasRequiredSetup(state, household))
        return false;
    return !(isRegular(state) && state.isSplitEnabled && splitMessage(state));
}

// Checks run in the order setup, amount, account, then split, category or transfer account, and
// last the description. A FocusInstead without a field means the save is refused but no text field
// is to take the focus. isSaving is not tested here; isPrimaryEnabled does that.
std::variant<FocusInstead, SetupMissing, backend::BackendArgs> planSubmit(AddTransactionState &state, const Household &household)
{
    // Set before the checks, so that fieldMessages speaks up even when one of them refuses the
    // save.
    state.attemptedSave = true;
    if (!hasRequiredSetup(state, household)) {
        state.errorMessage = setupGuardMessage(state);
        return SetupMissing{};
    }
    if (!hasAmount(state))
        return FocusInstead{FormField::Amount};
    if (state.selectedAccountId.empty())
        return FocusInstead{};
    std::optional<std::vector<records::TransactionCategoryLine>> lines;
    if (isRegular(state) && state.isSplitEnabled) {
        auto validated = transactions::split::validate(state.categorySplitLines, signedAmount(state));
        if (!validated)
            return FocusInstead{};
        lines = std::move(*validated);
    } else if (isRegular(state) && state.selectedCategoryId.empty()) {
        return FocusInstead{};
    } else if (!isRegular(state)
               && (state.selectedTransferAccountId.empty() || state.selectedTransferAccountId == state.selectedAccountId)) {
        return FocusInstead{};
    }
    const std::string description = trimmed(state.transactionDescription);
    if (description.empty())
        return FocusInstead{FormField::Description};

    // No check can refuse from here on. Raising the flag earlier would leave the form saving after
    // a refusal.
    state.isSaving = true;
    state.errorMessage.reset();
    const double amount = std::fabs(*state.amountValue);
    backend::BackendArgs args;
    args.set("accountId", state.selectedAccountId)
        .set("type", std::string(rawValue(state.selectedType)))
        .set("amount", state.selectedType == TransactionType::Expense ? -amount : amount)
        .set("description", description)
        .set("date", state.transactionDate.toString(QStringLiteral("yyyy-MM-dd")).toStdString());
    if (isRegular(state)) {
        // A split of one line is sent as a plain category. With two or more, the first line's
        // category goes along as categoryId beside the full categoryLines.
        const std::string categoryId = lines && !lines->empty() ? lines->front().categoryId.str() : state.selectedCategoryId;
        if (!categoryId.empty())
            args.set("categoryId", categoryId);
        if (lines && lines->size() >= 2)
            args.set("categoryLines", *lines);
    } else if (!state.selectedTransferAccountId.empty()) {
        args.set("transferAccountId", state.selectedTransferAccountId);
    }
    // A blank note is left out of the arguments rather than sent as empty text; the same goes for
    // an empty tag set.
    if (const std::string note = trimmed(state.note); !note.empty())
        args.set("note", note);
    if (!state.selectedTagIds.empty())
        args.set("tagIds", std::vector<std::string>(state.selectedTagIds.begin(), state.selectedTagIds.end()));
    return args;
}

std::string addTransactionErrorMessage(const realtime::ClientError &error)
{
    return saveErrorText(error, SaveForm::NewTransaction);
}

} // namespace fenlark::transactionforms::add
