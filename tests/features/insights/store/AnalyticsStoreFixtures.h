#pragma once

#include "backend/records/RecordCodec.h"
#include "features/insights/records/AnalyticsDashboardPayload.h"

#include <string>

namespace fenlark::insights::testing {

// A dashboard of one month whose only category spent `spent` of a 500 budget, with the month
// before in its history and in its available months.
inline std::string dashboardJson(const std::string &month, const std::string &previous, double spent)
{
    const std::string amount = std::to_string(spent);
    return R"({"selectedMonth":")" + month + R"(","previousMonth":")" + previous +
           R"(","hasActivity":true,"availableMonths":[")" + previous + R"(",")" + month + R"("],)"
           R"("history":[{"month":")" + previous + R"(","monthName":"Before","income":3000,"expenses":400,)"
           R"("netSpending":400,"cumulativeNetSpending":400}],)"
           R"("breakdown":[{"categoryId":"c1","categoryName":"Food","categoryType":"expense","budgeted":500,"actual":)" +
           amount + R"(,"difference":0,"percentUsed":0,"status":"under-budget"}],)"
           R"("trend":{"monthlyComparison":[],"categoryTrends":[],"adherenceRate":[]}})";
}

inline AnalyticsDashboardPayload dashboard(const std::string &month, const std::string &previous, double spent)
{
    return records::decode<AnalyticsDashboardPayload>(dashboardJson(month, previous, spent)).value();
}

} // namespace fenlark::insights::testing
