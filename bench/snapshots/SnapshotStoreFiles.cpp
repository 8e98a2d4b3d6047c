// The stores' snapshots of the set, after the facade's: filled in a file of their own, as
// filling every kind of record in one file made it the slowest to compile.
#include "SnapshotFill.h"

#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "backend/records/BudgetTag.h"
#include "backend/records/CategoryMonthlyTrend.h"
#include "backend/records/ImportHistoryItem.h"
#include "backend/records/ReconciliationDetail.h"
#include "backend/records/ReviewRule.h"

namespace fenlark::bench {

void addStoreSnapshots(SnapshotSet &set, Filler &f, const records::NetWorthHistory &netWorth)
{
    add(set, "macAnalytics.netWorth3M.2025-03-15", netWorth);
    add(set, "bench.categoryGroups", f.list<records::BudgetCategoryGroup>(8));
    add(set, "bench.tags", f.list<records::BudgetTag>(15));
    add(set, "bench.reviewRules", f.list<records::ReviewRule>(25));
    add(set, "bench.importHistory", f.list<records::ImportHistoryItem>(20));
    add(set, "bench.categoryTrends", f.list<records::CategoryMonthlyTrend>(12));
    add(set, "bench.rollovers", f.list<records::BudgetRolloverMonthlySummary>(30));
    add(set, "bench.reconciliation", f.list<records::ReconciliationDetail>(1).front());
}

} // namespace fenlark::bench
