// Accounts, their trust and trends, net worth, the review queue and the monthly close, as
// the generic calls, the snapshot cache and argument maps move them.
#include "backend/records/RecordTypeCodec.h"

#include "backend/records/AccountCheckMode.h"
#include "backend/records/AccountIssue.h"
#include "backend/records/AccountTrend.h"
#include "backend/records/AccountTrustState.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/CloseReadiness.h"
#include "backend/records/InstitutionLogo.h"
#include "backend/records/NetWorthHistory.h"
#include "backend/records/ReconciliationDetail.h"
#include "backend/records/ReviewCounts.h"
#include "backend/records/ReviewQueueItem.h"
#include "backend/records/ReviewQueuePage.h"
#include "backend/records/ReviewRule.h"
#include "backend/records/TransferSuggestion.h"

#include <vector>

namespace fenlark::records {

FENLARK_RECORD_TYPE(AccountCheckMode)
FENLARK_RECORD_TYPE(AccountTrend)
FENLARK_RECORD_TYPE(CloseReadiness)
FENLARK_RECORD_TYPE(NetWorthHistory)
FENLARK_RECORD_TYPE(ReconciliationDetail)
FENLARK_RECORD_TYPE(ReviewCounts)
FENLARK_RECORD_TYPE(ReviewQueuePage)
FENLARK_RECORD_TYPE(std::vector<AccountIssue>)
FENLARK_RECORD_TYPE(std::vector<AccountTrustState>)
FENLARK_RECORD_TYPE(std::vector<BudgetAccount>)
FENLARK_RECORD_TYPE(std::vector<InstitutionLogo>)
FENLARK_RECORD_TYPE(std::vector<ReviewQueueItem>)
FENLARK_RECORD_TYPE(std::vector<ReviewRule>)
FENLARK_RECORD_TYPE(std::vector<TransferSuggestion>)

} // namespace fenlark::records
