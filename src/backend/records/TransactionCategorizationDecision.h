#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fenlark::records {

// How the backend chose a transaction's category.
struct TransactionCategorizationDecision
{
    std::int64_t version = 0;
    Text source;     // "explicit_rule", "household_history", "starter", "bank", "bank_confident", ...
    Text resolution; // "automatic", or anything else for a suggestion

    // The sentence the editor and the inbox show; only version 1 is explained.
    std::optional<std::string> explanationText() const;

    bool operator==(const TransactionCategorizationDecision &) const = default;

    template<class R = TransactionCategorizationDecision>
    static constexpr auto jsonFields()
    {
        return fieldList(required("version", &R::version),
                         required("source", &R::source),
                         required("resolution", &R::resolution));
    }
};

} // namespace fenlark::records
