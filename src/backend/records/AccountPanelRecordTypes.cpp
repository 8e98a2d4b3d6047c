// The account panel's statement and recorded values, as the generic calls move them.
#include "backend/records/RecordTypeCodec.h"

#include "backend/records/AccountValueEntry.h"
#include "backend/records/CardStatement.h"

#include <optional>
#include <vector>

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::optional<CardStatement>)
FENLARK_RECORD_TYPE(std::vector<AccountValueEntry>)

} // namespace fenlark::records
