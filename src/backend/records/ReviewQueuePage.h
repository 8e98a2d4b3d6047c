#pragma once

#include "backend/records/RecordFields.h"
#include "backend/records/ReviewQueueItem.h"

#include <string>
#include <vector>

namespace fenlark::records {

// One page of "review:getReviewQueue"; no equality.
struct ReviewQueuePage
{
    std::vector<ReviewQueueItem> page;
    bool isDone = false;
    Text continueCursor;

    static constexpr auto jsonFields()
    {
        using R = ReviewQueuePage;
        return fieldList(required("page", &R::page), required("isDone", &R::isDone),
                         required("continueCursor", &R::continueCursor));
    }
};

} // namespace fenlark::records
