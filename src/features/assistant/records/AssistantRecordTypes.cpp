// The value types this feature moves through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/assistant/records/AssistantConversationCodec.h"
#include "features/assistant/records/AssistantLists.h"
#include "features/assistant/records/AssistantStatus.h"
#include "features/assistant/records/AssistantUnreadCodec.h"

using namespace fenlark::assistant;

namespace fenlark::records {

// Applies FENLARK_RECORD_TYPE to the value types listed here, whose unqualified assistant names
// resolve through the using directive above. Optionals and vectors are entries in their own right:
// std::vector<AssistantMemory> is listed as a whole, with no separate entry for AssistantMemory.
FENLARK_RECORD_TYPE(AssistantStatus)
FENLARK_RECORD_TYPE(AssistantUnread)
FENLARK_RECORD_TYPE(std::optional<AssistantConversation>)
FENLARK_RECORD_TYPE(AssistantSettings)
FENLARK_RECORD_TYPE(std::vector<AssistantThreadRow>)
FENLARK_RECORD_TYPE(std::vector<AssistantReminderRow>)
FENLARK_RECORD_TYPE(std::vector<AssistantMemory>)
FENLARK_RECORD_TYPE(AssistantThreadRef)
FENLARK_RECORD_TYPE(std::optional<AssistantApplyResult>)
FENLARK_RECORD_TYPE(AssistantUndoResult)

} // namespace fenlark::records
