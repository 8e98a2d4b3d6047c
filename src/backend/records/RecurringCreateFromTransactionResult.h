/*
 * Holds one decoded reply whose single field list serves both reading and writing its JSON; all
 * four keys must be present and not null.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fenlark::records {

// The reply of starting a recurring series from a transaction.
struct RecurringCreateFromTransactionResult
{
    Text seriesId;
    bool created = false;
    std::int64_t linkedCount = 0;
    std::vector<Text> linkedTransactionIds;

    bool operator==(const RecurringCreateFromTransactionResult &) const = default;

    template<class R = RecurringCreateFromTransactionResult>
    static constexpr auto jsonFields()
    {
        // The count is kept as sent; nothing here compares it with the length of the id list.
        return fieldList(required("seriesId", &R::seriesId), required("created", &R::created),
                         required("linkedCount", &R::linkedCount), required("linkedTransactionIds", &R::linkedTransactionIds));
    }
};

} // namespace fenlark::records
