// The value types this feature moves through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/debt/records/DebtComparison.h"
#include "features/debt/records/DebtDetail.h"
#include "features/debt/exports/DebtItem.h"
#include "features/debt/records/DebtFieldSourcesCodec.h"
#include "features/debt/records/DebtNextAction.h"
#include "features/debt/records/DebtPayoffComparison.h"
#include "features/debt/records/DebtPayoffStrategy.h"
#include "features/debt/records/DebtRecommendedPlanPreview.h"
#include "features/debt/records/DebtSimulation.h"
#include "features/debt/exports/DebtSummary.h"
#include "features/debt/records/DebtSyncResult.h"

#include <optional>
#include <vector>

using namespace fenlark::debt;

namespace fenlark::records {

// Each line covers exactly the type it names: the entry for std::vector<DebtItem> is not one for
// DebtItem, and std::optional<DebtDetail> is separate from DebtDetail. A call that moves a new
// shape needs its own line, with the header of its type included above. DebtFieldSourcesCodec.h is
// included ahead of these lines so its specialisation is known before they are expanded.
FENLARK_RECORD_TYPE(DebtComparison)
FENLARK_RECORD_TYPE(DebtPayoffComparison)
FENLARK_RECORD_TYPE(DebtRecommendedPlanPreview)
FENLARK_RECORD_TYPE(DebtSimulation)
FENLARK_RECORD_TYPE(DebtSummary)
FENLARK_RECORD_TYPE(DebtSyncResult)
FENLARK_RECORD_TYPE(std::optional<DebtDetail>)
FENLARK_RECORD_TYPE(std::optional<DebtPayoffStrategy>)
FENLARK_RECORD_TYPE(std::vector<DebtItem>)
FENLARK_RECORD_TYPE(std::vector<DebtNextAction>)

} // namespace fenlark::records
