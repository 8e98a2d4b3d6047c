// Categories and their groups, budgets, trends, recurring load and annual bills, as the generic
// calls move them.
#include "backend/records/RecordTypeCodec.h"

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "backend/records/CategoryAnnualBill.h"
#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "backend/records/CategoryMonthlyTrend.h"
#include "backend/records/CategoryRecurringLoad.h"

#include <vector>

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::vector<BudgetCategory>)
FENLARK_RECORD_TYPE(std::vector<BudgetCategoryGroup>)
FENLARK_RECORD_TYPE(std::vector<CategoryAnnualBill>)
FENLARK_RECORD_TYPE(std::vector<CategoryBudgetBreakdownItem>)
FENLARK_RECORD_TYPE(std::vector<CategoryMonthlyTrend>)
FENLARK_RECORD_TYPE(std::vector<CategoryRecurringLoad>)
FENLARK_RECORD_TYPE(std::vector<BudgetRolloverMonthlySummary>)

} // namespace fenlark::records
