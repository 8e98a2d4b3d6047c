#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <string>

namespace fenlark::records {

// What the recurring series of one category commit it to each month.
struct CategoryRecurringLoad
{
    Text categoryId;
    double monthlyCommitted = 0; // currency units per month
    std::int64_t seriesCount = 0;

    bool operator==(const CategoryRecurringLoad &) const = default;

    template<class R = CategoryRecurringLoad>
    static constexpr auto jsonFields()
    {
        return fieldList(required("categoryId", &R::categoryId), required("monthlyCommitted", &R::monthlyCommitted),
                         required("seriesCount", &R::seriesCount));
    }
};

} // namespace fenlark::records
