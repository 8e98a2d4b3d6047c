#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::records {

// A sealed month whose figures changed afterwards; identity `month`.
struct CloseDriftedMonth
{
    Text month;
    Text monthLabel;
    double driftedAt = 0; // kept as sent
    std::optional<Text> driftReason;

    const Text &id() const { return month; }

    bool operator==(const CloseDriftedMonth &) const = default;

    template<class R = CloseDriftedMonth>
    static constexpr auto jsonFields()
    {
        return fieldList(required("month", &R::month), required("monthLabel", &R::monthLabel), required("driftedAt", &R::driftedAt),
                         optional("driftReason", &R::driftReason));
    }
};

} // namespace fenlark::records
