#pragma once

#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "backend/records/RecordFields.h"

#include <optional>
#include <vector>

// The reply of "analytics:getAnalyticsDashboard": one month's budget breakdown, a history of
// recent months, the budget trend and, when the backend has it, the pace baseline of earlier
// months. Every number is a decimal, counts included, so 2 and 2.5 both decode.
namespace fenlark::insights {

// One month of the history.
struct AnalyticsHistoricalPoint
{
    records::Text month;
    records::Text monthName; // as the backend writes it
    double income = 0;
    double expenses = 0;
    double netSpending = 0;
    double cumulativeNetSpending = 0;

    bool operator==(const AnalyticsHistoricalPoint &) const = default;

    template<class R = AnalyticsHistoricalPoint>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("month", &R::month), required("monthName", &R::monthName), required("income", &R::income),
                         required("expenses", &R::expenses), required("netSpending", &R::netSpending),
                         required("cumulativeNetSpending", &R::cumulativeNetSpending));
    }
};

// Budgeted against actual for one month.
struct AnalyticsMonthlyComparison
{
    records::Text month;
    records::Text monthName;
    double totalBudgeted = 0;
    double totalActual = 0;
    double totalDifference = 0;

    bool operator==(const AnalyticsMonthlyComparison &) const = default;

    template<class R = AnalyticsMonthlyComparison>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("month", &R::month), required("monthName", &R::monthName),
                         required("totalBudgeted", &R::totalBudgeted), required("totalActual", &R::totalActual),
                         required("totalDifference", &R::totalDifference));
    }
};

// One category's change against the month before; `currentMonth` and `previousMonth` are amounts.
struct AnalyticsCategoryTrend
{
    records::Text categoryId;
    records::Text categoryName;
    records::Text trend; // kept as the backend sends it
    double percentChange = 0;
    double currentMonth = 0;
    double previousMonth = 0;

    bool operator==(const AnalyticsCategoryTrend &) const = default;

    template<class R = AnalyticsCategoryTrend>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("categoryId", &R::categoryId), required("categoryName", &R::categoryName),
                         required("trend", &R::trend), required("percentChange", &R::percentChange),
                         required("currentMonth", &R::currentMonth), required("previousMonth", &R::previousMonth));
    }
};

// How many categories stayed on track in one month.
struct AnalyticsAdherenceMonth
{
    records::Text month;
    records::Text monthName;
    double onTrackCount = 0;
    double totalCount = 0;
    double adherencePercent = 0;

    bool operator==(const AnalyticsAdherenceMonth &) const = default;

    template<class R = AnalyticsAdherenceMonth>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("month", &R::month), required("monthName", &R::monthName),
                         required("onTrackCount", &R::onTrackCount), required("totalCount", &R::totalCount),
                         required("adherencePercent", &R::adherencePercent));
    }
};

struct AnalyticsTrendAnalysis
{
    std::vector<AnalyticsMonthlyComparison> monthlyComparison;
    std::vector<AnalyticsCategoryTrend> categoryTrends;
    std::vector<AnalyticsAdherenceMonth> adherenceRate;

    bool operator==(const AnalyticsTrendAnalysis &) const = default;

    template<class R = AnalyticsTrendAnalysis>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("monthlyComparison", &R::monthlyComparison), required("categoryTrends", &R::categoryTrends),
                         required("adherenceRate", &R::adherenceRate));
    }
};

// Spending of one earlier month up to the current day of the month and over the whole month.
struct AnalyticsPaceBaselineMonth
{
    records::Text month;
    double spentThroughDay = 0;
    double spentFullMonth = 0;

    bool operator==(const AnalyticsPaceBaselineMonth &) const = default;

    template<class R = AnalyticsPaceBaselineMonth>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("month", &R::month), required("spentThroughDay", &R::spentThroughDay),
                         required("spentFullMonth", &R::spentFullMonth));
    }
};

struct AnalyticsDashboardPayload
{
    records::Text selectedMonth;
    records::Text previousMonth;
    bool hasActivity = false;
    std::vector<records::Text> availableMonths;
    std::vector<AnalyticsHistoricalPoint> history;
    // Missing and null are both absent; an empty list is a present value of its own.
    std::optional<std::vector<AnalyticsPaceBaselineMonth>> paceBaseline;
    std::vector<records::CategoryBudgetBreakdownItem> breakdown;
    AnalyticsTrendAnalysis trend;
    std::optional<bool> historyPending;

    bool operator==(const AnalyticsDashboardPayload &) const = default;

    template<class R = AnalyticsDashboardPayload>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("selectedMonth", &R::selectedMonth), required("previousMonth", &R::previousMonth),
                         required("hasActivity", &R::hasActivity), required("availableMonths", &R::availableMonths),
                         required("history", &R::history), optional("paceBaseline", &R::paceBaseline),
                         required("breakdown", &R::breakdown), required("trend", &R::trend),
                         optional("historyPending", &R::historyPending));
    }
};

} // namespace fenlark::insights
