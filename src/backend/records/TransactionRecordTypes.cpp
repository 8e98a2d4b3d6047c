// Transactions, their pages and searches, tags, imports and the month summary, as the generic
// calls, the snapshot cache and argument maps move them.
#include "backend/records/RecordTypeCodec.h"

#include "backend/records/BudgetTag.h"
#include "backend/records/BudgetTransaction.h"
#include "backend/records/ImportHistoryItem.h"
#include "backend/records/ImportRollbackResult.h"
#include "backend/records/TransactionCategoryLine.h"
#include "backend/records/TransactionPage.h"
#include "backend/records/TransactionSearchPage.h"
#include "backend/records/TransactionSearchResponse.h"
#include "backend/records/TransactionSummary.h"

#include <optional>
#include <vector>

namespace fenlark::records {

FENLARK_RECORD_TYPE(BudgetTag)
FENLARK_RECORD_TYPE(TransactionPage)
FENLARK_RECORD_TYPE(TransactionSearchPage)
FENLARK_RECORD_TYPE(TransactionSearchResponse)
FENLARK_RECORD_TYPE(TransactionSummary)
FENLARK_RECORD_TYPE(std::optional<BudgetTransaction>)
FENLARK_RECORD_TYPE(std::optional<std::vector<TransactionCategoryLine>>)
FENLARK_RECORD_TYPE(std::vector<TransactionCategoryLine>)
FENLARK_RECORD_TYPE(std::vector<BudgetTag>)
FENLARK_RECORD_TYPE(std::vector<BudgetTransaction>)
FENLARK_RECORD_TYPE(ImportRollbackResult)
FENLARK_RECORD_TYPE(std::vector<ImportHistoryItem>)

} // namespace fenlark::records
