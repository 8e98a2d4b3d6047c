#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>

namespace fenlark::records {

// The reply of merging one series into another: the transactions moved into the target.
struct RecurringMergeResult
{
    std::int64_t movedCount = 0;

    static constexpr auto jsonFields()
    {
        using R = RecurringMergeResult;
        return fieldList(required("movedCount", &R::movedCount));
    }
};

} // namespace fenlark::records
