// The value types this feature moves through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/assistant/records/IntelligenceConversationCodec.h"
#include "features/assistant/records/IntelligenceLists.h"
#include "features/assistant/records/IntelligenceStatus.h"
#include "features/assistant/records/IntelligenceUnreadCodec.h"

using namespace fenlark::assistant;

namespace fenlark::records {

FENLARK_RECORD_TYPE(IntelligenceStatus)
FENLARK_RECORD_TYPE(IntelligenceUnread)
FENLARK_RECORD_TYPE(std::optional<IntelligenceConversation>)
FENLARK_RECORD_TYPE(IntelligenceSettings)
FENLARK_RECORD_TYPE(std::vector<IntelligenceThreadRow>)
FENLARK_RECORD_TYPE(std::vector<IntelligenceReminderRow>)
FENLARK_RECORD_TYPE(std::vector<IntelligenceMemory>)
FENLARK_RECORD_TYPE(IntelligenceThreadRef)
FENLARK_RECORD_TYPE(std::optional<IntelligenceApplyResult>)
FENLARK_RECORD_TYPE(IntelligenceUndoResult)

} // namespace fenlark::records
