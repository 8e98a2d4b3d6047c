// The exported value history through the backend's generic calls and snapshots, so that a page
// reading it links the exports alone.
#include "backend/records/RecordTypeCodec.h"

#include "features/investments/exports/InvestmentValueHistory.h"

using namespace fenlark::investments;

namespace fenlark::records {

FENLARK_RECORD_TYPE(InvestmentValueHistory)

} // namespace fenlark::records
