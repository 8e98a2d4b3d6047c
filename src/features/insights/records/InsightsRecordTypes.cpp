// The value types the insights pages read through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/insights/records/AnalyticsDashboardPayload.h"
#include "features/insights/records/CashFlowDashboards.h"
#include "features/insights/records/TrendComparisons.h"

using namespace fenlark::insights;

namespace fenlark::records {

FENLARK_RECORD_TYPE(AnalyticsDashboardPayload)
FENLARK_RECORD_TYPE(TrendComparisons)
FENLARK_RECORD_TYPE(CashFlowDashboardsResponse)
FENLARK_RECORD_TYPE(CashFlowIntel)

} // namespace fenlark::records
