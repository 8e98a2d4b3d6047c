#pragma once

#include "backend/records/PaginatedPage.h"
#include "backend/records/ReviewQueueItem.h"

namespace fenlark::records {

// One page of "review:getReviewQueue".
using ReviewQueuePage = PaginatedPage<ReviewQueueItem>;

} // namespace fenlark::records
