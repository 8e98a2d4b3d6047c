#pragma once

#include <string>

namespace fenlark::realtime {
struct ClientError;
}

namespace fenlark::transactionforms {

// The form-level text of a failed save of a transaction form: the validator's refusal asks to
// check the fields; a refusal reads through the app's one mapping of codes
// (backend::userFacingErrorMessage), except that a code about a field the form does not have
// (an account in the editor, a transfer in the new transaction) reads in the backend's words;
// "Try again." when there is nothing to show.
enum class SaveForm { Editor, NewTransaction };
std::string saveErrorText(const realtime::ClientError &error, SaveForm form);

} // namespace fenlark::transactionforms
