// Accounts, their trust and trends and net worth, as the generic calls, the snapshot cache and
// argument maps move them.
#include "backend/records/RecordTypeCodec.h"

#include "backend/records/AccountCheckMode.h"
#include "backend/records/AccountIssue.h"
#include "backend/records/AccountTrend.h"
#include "backend/records/AccountTrustState.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/InstitutionLogo.h"
#include "backend/records/NetWorthHistory.h"

#include <vector>

namespace fenlark::records {

FENLARK_RECORD_TYPE(AccountCheckMode)
FENLARK_RECORD_TYPE(AccountTrend)
FENLARK_RECORD_TYPE(NetWorthHistory)
FENLARK_RECORD_TYPE(std::vector<AccountIssue>)
FENLARK_RECORD_TYPE(std::vector<AccountTrustState>)
FENLARK_RECORD_TYPE(std::vector<BudgetAccount>)
FENLARK_RECORD_TYPE(std::vector<InstitutionLogo>)

} // namespace fenlark::records
