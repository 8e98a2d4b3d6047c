#pragma once

#include <string>

namespace fenlark::realtime {
struct ClientError;
}

namespace fenlark::transactionforms {

// The form-level text of a failed save of a transaction form: a function's own message (else
// "Try again."); otherwise the description read through the server texts the forms know (a
// validator, a transfer that cannot be edited, a missing category, a refund filed outside the
// expense categories, and for the new transaction a missing account); otherwise the description
// itself, or "Try again." when it is empty.
enum class SaveForm { Editor, NewTransaction };
std::string saveErrorText(const realtime::ClientError &error, SaveForm form);

} // namespace fenlark::transactionforms
