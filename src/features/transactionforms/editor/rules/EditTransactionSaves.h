#pragma once

#include "backend/facade/BackendArgs.h"
#include "backend/facade/LedgerEdits.h"
#include "features/transactionforms/editor/rules/EditTransactionState.h"

#include <optional>
#include <string>
#include <variant>

namespace fenlark::realtime {
struct ClientError;
}

namespace fenlark::transactionforms::editor {

// A save that stops before sending: the field to focus, or none to clear the focus (the form's
// own message then names what is missing).
struct FocusInstead
{
    std::optional<FormField> field;
    bool operator==(const FocusInstead &) const = default;
};

// "Save Changes" of a regular transaction: marks the attempt, checks the form in order (amount,
// then the split or the category, then the title) and gives the edit to send, or where to put the
// focus. The tag ids are read when the edit is built.
std::variant<FocusInstead, backend::TransactionEdit> planRegularSave(EditTransactionState &state);

// "Save Transfer" or "Save Payment": the same for an editable transfer or payment, giving the
// argument map of "transactions:updateTransferTransaction" (all eight keys, the note null when
// blank). None when the transaction cannot be saved this way.
std::optional<std::variant<FocusInstead, backend::BackendArgs>> planTransferSave(EditTransactionState &state);

// The text a failed save shows: a function's own message, else the description read through
// the known server texts, else "Try again.".
std::string saveErrorMessage(const realtime::ClientError &error);
// The text a failed delete, mark, link or conversion shows: a function's own message, else
// "Try again."; never the server's internal text.
std::string actionErrorMessage(const realtime::ClientError &error);

} // namespace fenlark::transactionforms::editor
