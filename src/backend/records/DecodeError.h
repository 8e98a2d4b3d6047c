#pragma once

#include <string>

namespace fenlark::records {

enum class DecodeReason {
    InvalidJson,      // the bytes are not a JSON document
    MissingKey,       // a required key is absent
    NullValue,        // a required value is null
    WrongKind,        // a value of another JSON kind than the field's
    NotWholeNumber,   // an integer field holds a fraction
    NotRepresentable, // an integer field holds a whole number outside 64 bits
    OutOfMemory,
};

// Why a decode failed and where: `path` names the value from the document's root, for
// example "page[3].account.last4" (empty for the root itself).
struct DecodeError
{
    std::string path;
    DecodeReason reason = DecodeReason::InvalidJson;
    std::string detail; // what was expected and found, or the reader's message

    std::string message() const;

    bool operator==(const DecodeError &) const = default;
};

const char *decodeReasonText(DecodeReason reason);

} // namespace fenlark::records
