#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::records {

// The inbox counters.
struct ReviewCounts
{
    double pending = 0;
    double flagged = 0;
    double transferSuggestions = 0;
    double total = 0;

    bool operator==(const ReviewCounts &) const = default;

    static constexpr auto jsonFields()
    {
        using R = ReviewCounts;
        return fieldList(required("pending", &R::pending), required("flagged", &R::flagged),
                         required("transferSuggestions", &R::transferSuggestions), required("total", &R::total));
    }
};

} // namespace fenlark::records
