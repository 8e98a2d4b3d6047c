// The record a new bank link's setup is read from, by the setup sheet and the accounts page.
#include "backend/records/RecordTypeCodec.h"

#include "features/ledgerkit/banksetup/records/PendingAccountSetup.h"

#include <optional>

using namespace fenlark::bankconnections;

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::optional<PendingAccountSetup>)

} // namespace fenlark::records
