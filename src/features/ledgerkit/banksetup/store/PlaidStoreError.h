#pragma once

#include "platform/realtime/ClientError.h"

#include <string>
#include <variant>

namespace fenlark::bankconnections {

// The bank connections store's own errors.
struct PlaidStoreError
{
    enum class Kind {
        DuplicateInstitution, // the household already links this institution
        NotConfigured,        // no backend to call yet
    };

    Kind kind = Kind::NotConfigured;
    std::string institutionName; // DuplicateInstitution only

    static PlaidStoreError duplicateInstitution(std::string name) { return {Kind::DuplicateInstitution, std::move(name)}; }
    static PlaidStoreError notConfigured() { return {Kind::NotConfigured, {}}; }

    // The text shown to the person.
    std::string description() const;

    bool operator==(const PlaidStoreError &) const = default;
};

// What a store call can fail with: the store's own error, or the backend client's unchanged.
using PlaidCallError = std::variant<PlaidStoreError, realtime::ClientError>;

std::string describe(const PlaidCallError &error);

} // namespace fenlark::bankconnections
