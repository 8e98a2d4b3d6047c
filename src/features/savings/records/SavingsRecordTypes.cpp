// The value types this feature moves through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/savings/records/FundingTarget.h"
#include "features/savings/records/SavingsContributionRecord.h"
#include "features/savings/records/SavingsGoalDetail.h"

#include <optional>
#include <vector>

using namespace fenlark::savings;

namespace fenlark::records {

FENLARK_RECORD_TYPE(SavingsGoalDetail)
FENLARK_RECORD_TYPE(std::optional<FundingTarget>)
FENLARK_RECORD_TYPE(std::vector<SavingsContributionRecord>)

} // namespace fenlark::records
