// The value types the transactions lists move through the backend's generic calls.
#include "backend/records/RecordTypeCodec.h"

#include "backend/records/PaginatedPage.h"
#include "features/transactions/records/BulkCategoryUpdateResult.h"
#include "features/transactions/records/BulkTransferResult.h"
#include "features/transactions/records/BulkTransferUndoResult.h"
#include "features/transactions/records/TransactionRowMeta.h"

using namespace fenlark::transactions;

namespace fenlark::records {

FENLARK_RECORD_TYPE(PaginatedPage<TransactionRowMeta>)
FENLARK_RECORD_TYPE(BulkCategoryUpdateResult)
FENLARK_RECORD_TYPE(BulkTransferResult)
FENLARK_RECORD_TYPE(BulkTransferUndoResult)

} // namespace fenlark::records
