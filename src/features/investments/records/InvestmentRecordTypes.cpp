// The value types this feature moves through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/accounts/exports/InvestmentAccountQuestion.h"
#include "features/investments/records/InvestmentsOverview.h"
#include "features/investments/records/MonthlyInvesting.h"

#include <vector>

using namespace fenlark::investments;

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::vector<InvestmentAccountQuestion>)
FENLARK_RECORD_TYPE(InvestmentsOverview)
FENLARK_RECORD_TYPE(MonthlyInvesting)
FENLARK_RECORD_TYPE(InvestmentSyncRequestResult)

} // namespace fenlark::records
