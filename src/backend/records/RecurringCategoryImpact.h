#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>

namespace fenlark::records {

// What moving a series to a category would change: its past transactions, and how many of
// them book in another category now.
struct RecurringCategoryImpact
{
    std::int64_t total = 0;
    std::int64_t toChange = 0;

    bool operator==(const RecurringCategoryImpact &) const = default;

    template<class R = RecurringCategoryImpact>
    static constexpr auto jsonFields()
    {
        return fieldList(required("total", &R::total), required("toChange", &R::toChange));
    }
};

} // namespace fenlark::records
