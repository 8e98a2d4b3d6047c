// The records of bank links other features decode: a new link's pending setup and the answer of
// an exchange.
#include "backend/records/RecordTypeCodec.h"

#include "features/bankconnections/exports/ExchangeResult.h"
#include "features/bankconnections/exports/PendingAccountSetup.h"

#include <optional>

using namespace fenlark::bankconnections;

namespace fenlark::records {

FENLARK_RECORD_TYPE(ExchangeResult)
FENLARK_RECORD_TYPE(std::optional<PendingAccountSetup>)

} // namespace fenlark::records
