#pragma once

#include "features/insights/records/AnalyticsDashboardPayload.h"
#include "features/insights/rules/AnalyticsWatchItems.h"
#include "features/insights/rules/MonthKeys.h"
#include "features/insights/rules/PaceStats.h"

#include <QDate>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The month the analytics store publishes, derived from one dashboard payload: expense totals,
// the usual month, the largest categories, the streak, the pace, the watch items and one
// fallback insight.
namespace fenlark::insights {

// Identity `categoryId`; "__other__" for the aggregate of the smaller categories.
struct AnalyticsCategorySlice
{
    std::string categoryId;
    QString categoryName;
    std::optional<std::string> colorHex;
    std::optional<std::string> icon;
    double amount = 0;
    double budgeted = 0;
    double shareOfSpend = 0;
    bool isAggregate = false;
    std::optional<AnalyticsCategoryTrend> change;

    bool operator==(const AnalyticsCategorySlice &) const = default;
};

struct AnalyticsDerived
{
    double totalExpenseActual = 0; // summed in whole cents
    double totalExpenseBudget = 0;
    bool hasActivity = false;
    std::optional<AnalyticsUsualComparison> usual;
    std::optional<QString> throughDayLabel; // month in progress only
    std::vector<AnalyticsCategorySlice> categoryBreakdown; // up to seven and one aggregate
    int disciplineStreak = 0;
    AnalyticsPaceStats paceStats;
    std::vector<AnalyticsMonthlyComparison> recentVariance;
    std::vector<AnalyticsInsight> insights; // at most one
    std::vector<AnalyticsWatchItem> watchItems;
    AnalyticsMonthTense monthTense = AnalyticsMonthTense::InProgress;
    std::optional<std::string> comparisonMonth;

    bool operator==(const AnalyticsDerived &) const = default;

    static AnalyticsDerived make(const std::vector<AnalyticsHistoricalPoint> &history,
                                 const std::optional<PaceBaseline> &paceBaseline, const BreakdownRows &breakdown,
                                 const std::optional<AnalyticsTrendAnalysis> &trend, const std::string &selectedMonth,
                                 const std::optional<std::string> &previousMonth, QDate today);
    // Of no data at all for today's month.
    static AnalyticsDerived empty(QDate today);
};

// The comparison months up to `monthKey`; text order is month order.
std::vector<AnalyticsMonthlyComparison> comparisonMonthsUpTo(const std::vector<AnalyticsMonthlyComparison> &months,
                                                             const std::string &monthKey);
// Months in a row, newest first, finished with a budget and spending at or under budget.
int disciplineStreak(const std::vector<AnalyticsMonthlyComparison> &months);
// The last six months with a budget or spending.
std::vector<AnalyticsMonthlyComparison> recentVariance(const std::vector<AnalyticsMonthlyComparison> &months);

} // namespace fenlark::insights
