// The exported records this feature moves through the backend's generic calls and snapshots, so
// that a page reading them links the exports alone.
#include "backend/records/RecordTypeCodec.h"

#include "features/savings/exports/SavingsGoal.h"
#include "features/savings/exports/SavingsGoalSummary.h"

#include <vector>

using namespace fenlark::savings;

namespace fenlark::records {

FENLARK_RECORD_TYPE(SavingsGoalSummary)
FENLARK_RECORD_TYPE(std::vector<SavingsGoal>)

} // namespace fenlark::records
