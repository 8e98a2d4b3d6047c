/*
 * Turns a decode failure into one line of text: where it happened, why, and any detail in
 * parentheses.
 */
#include "backend/records/DecodeError.h"

namespace fenlark::records {

const char *decodeReasonText(DecodeReason reason)
{
    switch (reason) {
    case DecodeReason::InvalidJson: return "invalid JSON";
    case DecodeReason::MissingKey: return "missing key";
    case DecodeReason::NullValue: return "null value";
    case DecodeReason::WrongKind: return "wrong kind";
    case DecodeReason::NotWholeNumber: return "number not whole";
    case DecodeReason::NotRepresentable: return "number not representable";
    case DecodeReason::OutOfMemory: return "out of memory";
    }
    // Reached only by a value that is none of the enumerators; a new reason needs its own case
    // above.
    return "unknown";
}

std::string DecodeError::message() const
{
    // A missing key at "page[3].account.last4" without detail reads "page[3].account.last4:
    // missing key".
    std::string text = path.empty() ? std::string("(root)") : path;
    text += ": ";
    text += decodeReasonText(reason);
    if (!detail.empty()) {
        text += " (";
        text += detail;
        text += ')';
    }
    return text;
}

} // namespace fenlark::records
