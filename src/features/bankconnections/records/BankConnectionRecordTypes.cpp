// The value types this feature moves through the backend's generic calls and snapshots.
#include "backend/records/RecordTypeCodec.h"

#include "features/bankconnections/exports/BankConnection.h"
#include "features/bankconnections/records/AppleWalletConnection.h"
#include "features/bankconnections/records/BankBackfillProgress.h"
#include "features/bankconnections/exports/SyncRequestResult.h"

#include <optional>
#include <vector>

using namespace fenlark::bankconnections;

namespace fenlark::records {

FENLARK_RECORD_TYPE(SyncRequestResult)
FENLARK_RECORD_TYPE(std::vector<BankConnection>)
FENLARK_RECORD_TYPE(std::optional<BankBackfillProgress>)
FENLARK_RECORD_TYPE(AppleWalletConnectionsResponse)

} // namespace fenlark::records
