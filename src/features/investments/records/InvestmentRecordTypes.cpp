// The value types this feature moves through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/investments/exports/InvestmentAccountQuestion.h"

#include <vector>

using namespace fenlark::investments;

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::vector<InvestmentAccountQuestion>)

} // namespace fenlark::records
