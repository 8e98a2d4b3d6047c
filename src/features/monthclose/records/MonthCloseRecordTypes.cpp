// The month close's two live answers, each JSON null or a record, as the generic calls decode them.
#include "backend/records/RecordTypeCodec.h"

#include "backend/records/AutomaticBankCheck.h"
#include "backend/records/ReconciliationDetail.h"

#include <optional>

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::optional<AutomaticBankCheck>)
FENLARK_RECORD_TYPE(std::optional<ReconciliationDetail>)

} // namespace fenlark::records
