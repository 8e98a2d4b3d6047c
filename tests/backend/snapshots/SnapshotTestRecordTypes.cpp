// The value types the snapshot tests keep beyond the app's own.
#include "SnapshotTestSupport.h"

#include "backend/records/RecordTypeCodec.h"
#include "backend/records/TransactionSummary.h"

#include <optional>
#include <vector>

namespace fenlark::records {

FENLARK_RECORD_TYPE(snapshots::testing::Draft)
FENLARK_RECORD_TYPE(std::optional<snapshots::testing::Draft>)
FENLARK_RECORD_TYPE(std::optional<TransactionSummary>)
FENLARK_RECORD_TYPE(std::vector<TransactionSummary>)

} // namespace fenlark::records
