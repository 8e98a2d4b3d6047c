// The value types the questions move through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/household/questions/records/TransactionQuestion.h"

#include <optional>
#include <vector>

using namespace fenlark::household::questions;

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::vector<TransactionQuestion>)
FENLARK_RECORD_TYPE(std::optional<TransactionQuestion>)

} // namespace fenlark::records
