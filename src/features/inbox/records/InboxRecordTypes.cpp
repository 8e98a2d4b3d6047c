// The value types the inbox reads through the backend's generic calls.
#include "backend/records/RecordTypeCodec.h"

#include "features/inbox/records/AccrualList.h"
#include "features/inbox/records/AccrualReleaseSuggestion.h"
#include "features/inbox/records/CreateRuleResult.h"
#include "features/inbox/records/InferredAccrual.h"
#include "features/inbox/records/MarkRefundResult.h"
#include "features/inbox/records/RefileRun.h"
#include "features/inbox/records/RulePreview.h"
#include "features/inbox/records/SecondLookList.h"

#include <optional>
#include <vector>

using namespace fenlark::inbox;

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::vector<AccrualReleaseSuggestion>)
FENLARK_RECORD_TYPE(std::vector<InferredAccrual>)
FENLARK_RECORD_TYPE(AccrualList)
FENLARK_RECORD_TYPE(SecondLookList)
// Null while the backend knows no such run.
FENLARK_RECORD_TYPE(std::optional<RefileRun>)
FENLARK_RECORD_TYPE(CreateRuleResult)
FENLARK_RECORD_TYPE(MarkRefundResult)
FENLARK_RECORD_TYPE(RulePreview)

} // namespace fenlark::records
