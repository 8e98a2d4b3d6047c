// The value types the transaction editor moves through the backend's generic calls.
#include "backend/records/RecordTypeCodec.h"

#include "features/transactionforms/editor/page/TipDetailsModel.h"
#include "features/transactionforms/editor/records/TransferLinkRecords.h"

#include <optional>

#include <vector>

using namespace fenlark::transactionforms;

namespace fenlark::records {

FENLARK_RECORD_TYPE(TransferLinkOptions)
FENLARK_RECORD_TYPE(std::optional<TransactionTip>)

} // namespace fenlark::records
