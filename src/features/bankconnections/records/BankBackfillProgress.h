#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::bankconnections {

// Where a link's history import stands, as "bankBackfill:getProgress" answers; null when the
// backend has no import for the link.
struct BankBackfillProgress
{
    records::Text stage; // "setup", "connecting", "history", "balancing", "ready", "attention"
    std::optional<records::Text> institutionName;
    double accountCount = 0;
    std::optional<records::Text> earliestDate; // "yyyy-MM-dd", the oldest day received so far

    bool operator==(const BankBackfillProgress &) const = default;

    template<class R = BankBackfillProgress>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("stage", &R::stage), optional("institutionName", &R::institutionName),
                                   required("accountCount", &R::accountCount), optional("earliestDate", &R::earliestDate));
    }
};

} // namespace fenlark::bankconnections
