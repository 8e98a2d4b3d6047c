#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::records {

// The inbox counters.
struct ReviewCounts
{
    double pending = 0;
    double flagged = 0;
    double transferSuggestions = 0;
    double total = 0;
    // The recurring series the inbox's lane lists and the set-aside suggestions, when the backend
    // counts them into `total`: then `total` is everything that waits in the inbox.
    std::optional<double> recurringSuggestions;
    std::optional<double> setAsideSuggestions;

    bool operator==(const ReviewCounts &) const = default;

    template<class R = ReviewCounts>
    static constexpr auto jsonFields()
    {
        return fieldList(required("pending", &R::pending), required("flagged", &R::flagged),
                         required("transferSuggestions", &R::transferSuggestions), required("total", &R::total),
                         optional("recurringSuggestions", &R::recurringSuggestions),
                         optional("setAsideSuggestions", &R::setAsideSuggestions));
    }
};

} // namespace fenlark::records
