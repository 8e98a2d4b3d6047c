// The value types this feature moves through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/dashboard/records/BudgetDraft.h"
#include "features/dashboard/records/BudgetDraftApplyResult.h"
#include "features/dashboard/records/CurrentDraftBudget.h"
#include "features/dashboard/records/DailySpendPoint.h"
#include "features/dashboard/records/DashboardInsight.h"
#include "features/dashboard/records/DashboardSummary.h"

#include <optional>
#include <vector>

using namespace fenlark::dashboard;

namespace fenlark::records {

// The registered type is the whole value, container included: the vector of DailySpendPoint, not
// the point. BudgetDraftLine and CategoryRow have no line because they travel inside the listed
// types. The names resolve through the using directive above.
FENLARK_RECORD_TYPE(BudgetDraftApplyResult)
FENLARK_RECORD_TYPE(DashboardSummary)
FENLARK_RECORD_TYPE(std::optional<BudgetDraft>)
FENLARK_RECORD_TYPE(std::vector<CurrentDraftBudget>)
FENLARK_RECORD_TYPE(std::vector<DailySpendPoint>)
FENLARK_RECORD_TYPE(std::vector<DashboardInsight>)

} // namespace fenlark::records
