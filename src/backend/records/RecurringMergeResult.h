#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>

namespace fenlark::records {

// The reply of merging one series into another: the transactions moved into the target.
struct RecurringMergeResult
{
    std::int64_t movedCount = 0;

    template<class R = RecurringMergeResult>
    static constexpr auto jsonFields()
    {
        return fieldList(required("movedCount", &R::movedCount));
    }
};

} // namespace fenlark::records
