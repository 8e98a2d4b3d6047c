// The value types this feature moves through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/assistant/records/IntelligenceStatus.h"
#include "features/assistant/records/IntelligenceUnreadCodec.h"

using namespace fenlark::assistant;

namespace fenlark::records {

FENLARK_RECORD_TYPE(IntelligenceStatus)
FENLARK_RECORD_TYPE(IntelligenceUnread)

} // namespace fenlark::records
