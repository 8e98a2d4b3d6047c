// The recurring series, their history, calendar occurrences and the replies of the series
// operations and of linking a transaction to a series, and the items due soon, as the generic
// calls move them.
#include "backend/records/RecordTypeCodec.h"

#include "backend/records/RecurringCalendarOccurrence.h"
#include "backend/records/RecurringCategoryImpact.h"
#include "backend/records/RecurringCreateFromTransactionResult.h"
#include "backend/records/RecurringHistoryItem.h"
#include "backend/records/RecurringLinkTransactionResult.h"
#include "backend/records/RecurringMergeResult.h"
#include "backend/records/RecurringSeriesItem.h"
#include "backend/records/RecurringSetCategoryResult.h"
#include "backend/records/UpcomingRecurringPage.h"

#include <vector>

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::vector<RecurringSeriesItem>)
FENLARK_RECORD_TYPE(std::vector<RecurringHistoryItem>)
FENLARK_RECORD_TYPE(std::vector<RecurringCalendarOccurrence>)
FENLARK_RECORD_TYPE(RecurringCategoryImpact)
FENLARK_RECORD_TYPE(RecurringSetCategoryResult)
FENLARK_RECORD_TYPE(RecurringMergeResult)
FENLARK_RECORD_TYPE(RecurringCreateFromTransactionResult)
FENLARK_RECORD_TYPE(RecurringLinkTransactionResult)
FENLARK_RECORD_TYPE(UpcomingRecurringPage)

} // namespace fenlark::records
