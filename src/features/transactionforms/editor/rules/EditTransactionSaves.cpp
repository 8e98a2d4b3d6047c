/*
 * Turns the editor's state into what a save sends, and failures into the text shown. Both planners
 * set attemptedSave first, which lets sections() show its messages, then stop at the first check
 * that fails. Only after the last check do they set isSaving and drop the old error, so a refused
 * save leaves the form usable. Nothing here sets isSaving back to false.
 */
#include "features/transactionforms/editor/rules/EditTransactionSaves.h"

#include "backend/calls/BackendErrorText.h"
#include "features/transactionforms/shared/rules/SaveErrorText.h"
#include "platform/realtime/ClientError.h"

#include <QCoreApplication>
#include <QString>

#include <cmath>

namespace fenlark::transactionforms::editor {

namespace {

std::string editTrimmed(const std::string &text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

std::vector<std::string> tagIdList(const EditTransactionState &state)
{
    return {state.selectedTagIds.begin(), state.selectedTagIds.end()};
}

bool hasEditAmount(const EditTransactionState &state)
{
    // An unset amount, zero, a negative number and NaN all fail this test.
    return state.amountValue && *state.amountValue > 0;
}

bool splitInUse(const EditTransactionState &state)
{
    // The stored type decides, not the selected one, as in sections(), so the save and the form's
    // messages agree on whether a split counts.
    return state.isSplitEnabled && !isTransferOrPayment(storedType(state.transaction));
}

} // namespace

std::variant<FocusInstead, backend::TransactionEdit> planRegularSave(EditTransactionState &state)
{
    state.attemptedSave = true;
    if (!hasEditAmount(state))
        return FocusInstead{FormField::Amount};
    std::optional<std::vector<records::TransactionCategoryLine>> lines;
    if (splitInUse(state)) {
        // The lines are checked against the signed amount: an expense of 12.5 is validated against
        // -12.5.
        auto validated = transactions::split::validate(state.categorySplitLines, signedAmount(state));
        if (!validated)
            return FocusInstead{};
        lines = std::move(*validated);
    } else if (state.selectedCategoryId.empty()) {
        return FocusInstead{};
    }
    const std::string title = editTrimmed(state.transactionTitle);
    if (title.empty())
        return FocusInstead{FormField::Description};

    backend::TransactionEdit edit;
    edit.transactionId = state.transaction.id.str();
    edit.type = std::string(rawValue(state.selectedType));
    edit.amount = *state.amountValue;
    if (lines) {
        // Read before the lines are moved out below. In a split of two or more, the first line's
        // category also stands as the transaction's own.
        edit.categoryId = lines->front().categoryId.str();
        // A split of one line is sent as its category alone.
        if (lines->size() >= 2)
            edit.categoryLines = std::move(*lines);
    } else {
        edit.categoryId = state.selectedCategoryId;
    }
    // An untouched title is left out, so saving another field does not turn the resolved title
    // into an override.
    if (title != state.transaction.resolvedTitle().view())
        edit.displayNameOverride = title;
    edit.note = editTrimmed(state.note);
    edit.date = state.transactionDate;
    edit.tagIds = tagIdList(state);
    edit.resolveReview = true;
    state.isSaving = true;
    state.errorMessage.reset();
    return edit;
}

std::optional<std::variant<FocusInstead, backend::BackendArgs>> planTransferSave(EditTransactionState &state)
{
    state.attemptedSave = true;
    if (!isEditableTransfer(state.transaction))
        return std::nullopt;
    if (!hasEditAmount(state))
        return FocusInstead{FormField::Amount};
    const std::string title = editTrimmed(state.transactionTitle);
    if (title.empty())
        return FocusInstead{FormField::Description};
    // No single field can take the focus here; sections() words the problem in accountsMessage
    // instead.
    if (state.selectedSourceAccountId.empty() || state.selectedDestinationAccountId.empty()
        || state.selectedSourceAccountId == state.selectedDestinationAccountId)
        return FocusInstead{};

    state.isSaving = true;
    state.errorMessage.reset();
    backend::BackendArgs args;
    // The arguments carry no sign: the direction lies in which account is the source and which the
    // destination.
    args.set("transactionId", state.transaction.id.str())
        .set("sourceAccountId", state.selectedSourceAccountId)
        .set("destinationAccountId", state.selectedDestinationAccountId)
        .set("amount", std::fabs(*state.amountValue))
        .set("description", title)
        .set("date", state.transactionDate.toString(QStringLiteral("yyyy-MM-dd")).toStdString())
        .set("tagIds", tagIdList(state));
    const std::string note = editTrimmed(state.note);
    if (note.empty())
        args.setNull("note");
    else
        args.set("note", note);
    return args;
}

std::string saveErrorMessage(const realtime::ClientError &error)
{
    return saveErrorText(error, SaveForm::Editor);
}

std::string actionErrorMessage(const realtime::ClientError &error)
{
    return backend::userFacingErrorMessage(error, QCoreApplication::translate("SaveErrorText", "Try again.").toStdString());
}

} // namespace fenlark::transactionforms::editor
