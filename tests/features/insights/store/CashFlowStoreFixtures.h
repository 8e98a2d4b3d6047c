/*
 * Builds the replies of the cash-flow store's three feeds as JSON text, so that tests send them
 * through the same decoding as real ones. Each builder varies only the few values its tests
 * compare and fixes the rest. A month's reply is put together from one or two dashboards, told
 * apart by their preset.
 */
#pragma once

#include "features/insights/store/CashFlowRanges.h"

#include <ostream>
#include <string>
#include <vector>

namespace fenlark::insights {

// GoogleTest finds this printer by the argument's namespace, so it must stay beside the range type
// and outside the testing namespace.
inline void PrintTo(const CashFlowResolvedRange &r, std::ostream *os)
{
    *os << r.startDate << " to " << r.endDate << " against " << r.comparisonStartDate << " to " << r.comparisonEndDate;
}

} // namespace fenlark::insights

namespace fenlark::insights::testing {

// A dashboard of `preset` whose buckets have the keys given and whose month took in `income`.
inline std::string cashFlowDashboardJson(const std::string &preset, double income, const std::vector<std::string> &buckets = {"w1"})
{
    // Spend is always 100, so the net follows from the income: 50 gives -50. The same totals serve
    // as the comparison.
    const std::string totals = R"({"income":)" + std::to_string(income) + R"(,"spend":100,"netIncome":)" +
                               std::to_string(income - 100) + R"(,"transactionCount":3})";
    std::string list;
    for (const std::string &key : buckets)
        list += std::string(list.empty() ? "" : ",") + R"({"key":")" + key + R"(","label":")" + key +
                R"(","startDate":"2025-06-01","endDate":"2025-06-07","income":0,"spend":100,"netIncome":-100,)"
                R"("categoryBreakdown":[]})";
    return R"({"preset":")" + preset +
           R"(","range":{"startDate":"2025-06-01","endDate":"2025-06-14","comparisonStartDate":"2025-05-01",)"
           R"("comparisonEndDate":"2025-05-14","bucketSize":"week"},"summary":)" +
           totals + R"(,"comparison":)" + totals +
           R"(,"deltas":{"income":0,"spend":0,"netIncome":0,"incomePercent":0,"spendPercent":0,"netIncomePercent":0},)"
           R"("spendCategories":[],"buckets":[)" +
           list + "]}";
}

// The reply for a month: its month dashboard and, unless left out, its six months.
inline std::string cashFlowReplyJson(const std::string &month, double income, bool withSixMonths = true,
                                     const std::vector<std::string> &buckets = {"w1"})
{
    std::string out = R"({"dashboards":[)" + cashFlowDashboardJson("month:" + month, income, buckets);
    // Six times the income, so 4200 gives 25200 and a test can tell which of the two dashboards it
    // reads.
    if (withSixMonths)
        out += "," + cashFlowDashboardJson("six:" + month, income * 6, {month});
    return out + "]}";
}

// Only the balance varies, so two replies with the same balance decode to equal values.
inline std::string cashFlowIntelJson(double checkingBalance)
{
    return R"({"month":"2025-06","today":"2025-06-14","daysInMonth":30,"checkingBalance":)" + std::to_string(checkingBalance) +
           R"(,"inSoFar":3000,"outSoFar":1800,"keptSoFar":1200,"expectedIn":0,"expectedBills":450,"projectedEnd":900,)"
           R"("safeToSpend":1100,"points":[{"date":"2025-06-01","balance":2000,"projected":false}],)"
           R"("markers":[{"date":"2025-06-20","name":"Rent","amount":1400,"direction":"outflow","overdue":false}],)"
           R"("keptHistory":[{"month":"2025-05","income":5000,"spend":4200,"kept":800}]})";
}

// The total is also the amount of the single item, which keeps the two in agreement.
inline std::string upcomingJson(double totalOutflow)
{
    return R"({"items":[{"seriesId":"s1","displayName":"Rent","kind":"bill","direction":"outflow","amount":)" +
           std::to_string(totalOutflow) +
           R"(,"dueDate":"2025-06-20","cadenceLabel":"Monthly","overdue":false}],"totalOutflow":)" + std::to_string(totalOutflow) +
           R"(,"totalInflow":0})";
}

} // namespace fenlark::insights::testing
