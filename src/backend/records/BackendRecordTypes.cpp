// The value types the facade and the stores move through the generic calls, the snapshot cache
// and argument maps: plain values and the app-wide records. Each area lists its own.
#include "backend/records/RecordTypeCodec.h"

#include "backend/records/AccountCheckMode.h"
#include "backend/records/AccountIssue.h"
#include "backend/records/AccountTrend.h"
#include "backend/records/AccountTrustState.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "backend/records/BudgetTag.h"
#include "backend/records/BudgetTransaction.h"
#include "backend/records/CategoryAnnualBill.h"
#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "backend/records/CategoryMonthlyTrend.h"
#include "backend/records/CategoryRecurringLoad.h"
#include "backend/records/CategoryTransactionsPage.h"
#include "backend/records/CloseReadiness.h"
#include "backend/records/ImportHistoryItem.h"
#include "backend/records/ImportRollbackResult.h"
#include "backend/records/InstitutionLogo.h"
#include "backend/records/NetWorthHistory.h"
#include "backend/records/ReconciliationDetail.h"
#include "backend/records/RecurringCreateFromTransactionResult.h"
#include "backend/records/RecurringLinkTransactionResult.h"
#include "backend/records/ReviewCounts.h"
#include "backend/records/ReviewQueueItem.h"
#include "backend/records/ReviewQueuePage.h"
#include "backend/records/ReviewRule.h"
#include "backend/records/TransactionCategoryLine.h"
#include "backend/records/TransactionPage.h"
#include "backend/records/TransactionSearchPage.h"
#include "backend/records/TransactionSearchResponse.h"
#include "backend/records/TransactionSummary.h"
#include "backend/records/TransferSuggestion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {

// Plain values, as results and as arguments.
FENLARK_RECORD_TYPE(std::string)
FENLARK_RECORD_TYPE(double)
FENLARK_RECORD_TYPE(bool)
FENLARK_RECORD_TYPE(std::int64_t)
FENLARK_RECORD_TYPE(Text)
FENLARK_RECORD_TYPE(std::optional<std::string>)
FENLARK_RECORD_TYPE(std::optional<double>)
FENLARK_RECORD_TYPE(std::optional<bool>)
FENLARK_RECORD_TYPE(std::vector<std::string>)
FENLARK_RECORD_TYPE(std::optional<std::vector<std::string>>)

// The facade's data sets, calls and snapshots.
FENLARK_RECORD_TYPE(AccountCheckMode)
FENLARK_RECORD_TYPE(AccountTrend)
FENLARK_RECORD_TYPE(BudgetTag)
FENLARK_RECORD_TYPE(CloseReadiness)
FENLARK_RECORD_TYPE(ImportRollbackResult)
FENLARK_RECORD_TYPE(NetWorthHistory)
FENLARK_RECORD_TYPE(ReconciliationDetail)
FENLARK_RECORD_TYPE(RecurringCreateFromTransactionResult)
FENLARK_RECORD_TYPE(RecurringLinkTransactionResult)
FENLARK_RECORD_TYPE(ReviewCounts)
FENLARK_RECORD_TYPE(ReviewQueuePage)
FENLARK_RECORD_TYPE(TransactionPage) // also CategoryTransactionsPage
FENLARK_RECORD_TYPE(TransactionSearchPage)
FENLARK_RECORD_TYPE(TransactionSearchResponse)
FENLARK_RECORD_TYPE(TransactionSummary)
FENLARK_RECORD_TYPE(std::optional<BudgetTransaction>)
FENLARK_RECORD_TYPE(std::optional<std::vector<TransactionCategoryLine>>)
FENLARK_RECORD_TYPE(std::vector<TransactionCategoryLine>)
FENLARK_RECORD_TYPE(std::vector<AccountIssue>)
FENLARK_RECORD_TYPE(std::vector<AccountTrustState>)
FENLARK_RECORD_TYPE(std::vector<BudgetAccount>)
FENLARK_RECORD_TYPE(std::vector<BudgetCategory>)
FENLARK_RECORD_TYPE(std::vector<BudgetCategoryGroup>)
FENLARK_RECORD_TYPE(std::vector<BudgetRolloverMonthlySummary>)
FENLARK_RECORD_TYPE(std::vector<BudgetTag>)
FENLARK_RECORD_TYPE(std::vector<BudgetTransaction>)
FENLARK_RECORD_TYPE(std::vector<CategoryAnnualBill>)
FENLARK_RECORD_TYPE(std::vector<CategoryBudgetBreakdownItem>)
FENLARK_RECORD_TYPE(std::vector<CategoryMonthlyTrend>)
FENLARK_RECORD_TYPE(std::vector<CategoryRecurringLoad>)
FENLARK_RECORD_TYPE(std::vector<ImportHistoryItem>)
FENLARK_RECORD_TYPE(std::vector<InstitutionLogo>)
FENLARK_RECORD_TYPE(std::vector<ReviewQueueItem>)
FENLARK_RECORD_TYPE(std::vector<ReviewRule>)
FENLARK_RECORD_TYPE(std::vector<TransferSuggestion>)

} // namespace fenlark::records
