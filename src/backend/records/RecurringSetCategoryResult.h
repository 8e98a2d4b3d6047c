#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>

namespace fenlark::records {

// The reply of moving a series to a category: the transactions whose category changed.
struct RecurringSetCategoryResult
{
    std::int64_t updatedCount = 0;

    template<class R = RecurringSetCategoryResult>
    static constexpr auto jsonFields()
    {
        return fieldList(required("updatedCount", &R::updatedCount));
    }
};

} // namespace fenlark::records
