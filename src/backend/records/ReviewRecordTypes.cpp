// The review queue, its rules and transfer suggestions, and the monthly close, as the generic
// calls, the snapshot cache and argument maps move them.
#include "backend/records/RecordTypeCodec.h"

#include "backend/records/CloseReadiness.h"
#include "backend/records/ReconciliationDetail.h"
#include "backend/records/ReviewCounts.h"
#include "backend/records/ReviewQueueItem.h"
#include "backend/records/ReviewQueuePage.h"
#include "backend/records/ReviewRule.h"
#include "backend/records/TransferSuggestion.h"

#include <vector>

namespace fenlark::records {

FENLARK_RECORD_TYPE(CloseReadiness)
FENLARK_RECORD_TYPE(ReconciliationDetail)
FENLARK_RECORD_TYPE(ReviewCounts)
FENLARK_RECORD_TYPE(ReviewQueuePage)
FENLARK_RECORD_TYPE(std::vector<ReviewQueueItem>)
FENLARK_RECORD_TYPE(std::vector<ReviewRule>)
FENLARK_RECORD_TYPE(std::vector<TransferSuggestion>)

} // namespace fenlark::records
