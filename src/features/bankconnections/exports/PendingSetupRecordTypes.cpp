// The pending setup of a bank link, as the live query decodes it.
#include "backend/records/RecordTypeCodec.h"

#include "features/bankconnections/exports/PendingAccountSetup.h"

#include <optional>

using namespace fenlark::bankconnections;

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::optional<PendingAccountSetup>)

} // namespace fenlark::records
