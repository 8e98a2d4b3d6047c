/*
 * Builds fixed over-time input in layers: category slices go into buckets, buckets into a
 * dashboard that adds them up, and dashboards into a map keyed by preset, which is paired with the
 * day they were made for. The totals are derived from the buckets, while the comparison figures
 * are passed in. Each call returns fresh values, so a test can alter its copy without touching
 * another's.
 */
#pragma once

#include "features/insights/records/CashFlowDashboards.h"
#include "features/insights/trends/page/TrendsOverTimeModel.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// Over-time dashboards of the trends tab for 2025-05-31: year to date by month, the last four
// weeks by week.
namespace fenlark::insights::testing {

inline CashFlowCategorySlice overTimeSlice(const char *id, const char *name, double amount, const char *icon = "🛒",
                                           const char *color = "#22c55e")
{
    CashFlowCategorySlice s;
    s.categoryId = records::Text(id);
    s.categoryName = name;
    s.categoryIcon = records::Text(icon);
    s.categoryColor = records::Text(color);
    s.amount = amount;
    return s;
}

// The key doubles as start and end date, so a month bucket carries "2025-01" there, not a full
// day. Net is derived, 5200 - 4310 = 890 for January, but the slices are not checked against
// spend.
inline CashFlowBucket overTimeBucket(const char *key, const char *label, double income, double spend,
                                     std::vector<CashFlowCategorySlice> categories = {})
{
    CashFlowBucket b;
    b.key = key;
    b.label = label;
    b.startDate = key;
    b.endDate = key;
    b.income = income;
    b.spend = spend;
    b.netIncome = income - spend;
    b.categoryBreakdown = std::move(categories);
    return b;
}

inline CashFlowDashboard overTimeDashboard(const char *preset, const char *bucketSize, const char *start,
                                           const char *comparisonStart, const char *comparisonEnd,
                                           std::vector<CashFlowBucket> buckets, double comparisonNet = 1250.4,
                                           std::int64_t comparisonCount = 42)
{
    CashFlowDashboard d;
    d.preset = preset;
    d.range.startDate = start;
    d.range.endDate = "2025-05-31";
    d.range.comparisonStartDate = comparisonStart;
    d.range.comparisonEndDate = comparisonEnd;
    d.range.bucketSize = bucketSize;
    // Must run before buckets is moved into the dashboard below, or there would be nothing left to
    // add. The five months give income 26550, spend 18740.4 and net 7809.6.
    for (const CashFlowBucket &b : buckets) {
        d.summary.income += b.income;
        d.summary.spend += b.spend;
        d.summary.netIncome += b.netIncome;
    }
    d.summary.transactionCount = 120;
    d.comparison.netIncome = comparisonNet;
    d.comparison.transactionCount = comparisonCount;
    d.buckets = std::move(buckets);
    return d;
}

// The months differ on purpose in how far slices cover spend: January's add up to its 4310 and
// February's to 5930.4, which exceeds income and makes the net -730.4. March names only 2400 of
// 4020, April spends nothing and May has no slices.
inline std::vector<CashFlowBucket> overTimeMonths()
{
    return {overTimeBucket("2025-01", "Jan", 5200, 4310,
                           {overTimeSlice("groceries", "Groceries", 1210.5), overTimeSlice("rent", "Rent", 2400, "🏠", "#a855f7"),
                            overTimeSlice("fuel", "Fuel", 699.5, "⛽", "#3b82f6")}),
            overTimeBucket("2025-02", "Feb", 5200, 5930.4,
                           {overTimeSlice("rent", "Rent", 2400, "🏠", "#a855f7"), overTimeSlice("travel", "Travel", 3530.4, "✈️", "#0ea5e9")}),
            overTimeBucket("2025-03", "Mar", 5350, 4020, {overTimeSlice("rent", "Rent", 2400, "🏠", "#a855f7")}),
            overTimeBucket("2025-04", "Apr", 5200, 0),
            overTimeBucket("2025-05", "May", 5600, 4480)};
}

// The second week has no income, so its net is -980.2; the third has spend without slices. In the
// other weeks the one slice equals the spend.
inline std::vector<CashFlowBucket> overTimeWeeks()
{
    return {overTimeBucket("2025-05-04", "May 4", 2600, 1210, {overTimeSlice("groceries", "Groceries", 1210)}),
            overTimeBucket("2025-05-11", "May 11", 0, 980.2, {overTimeSlice("fuel", "Fuel", 980.2, "⛽", "#3b82f6")}),
            overTimeBucket("2025-05-18", "May 18", 2600, 1630),
            overTimeBucket("2025-05-25", "May 25", 400, 660.8, {overTimeSlice("dining", "Dining out", 660.8, "🍜", "#f97316")})};
}

// Year to date and the last four weeks, as the feed keeps them.
inline std::map<std::string, CashFlowDashboard> overTimeDashboards()
{
    // Each map key repeats the dashboard's own preset and has to match it. The two comparisons
    // differ, 1250.4 by default against -310.25, so mixing up the presets shows.
    return {{"year-to-date", overTimeDashboard("year-to-date", "month", "2025-01-01", "2024-01-01", "2024-05-31", overTimeMonths())},
            {"last-4-weeks", overTimeDashboard("last-4-weeks", "week", "2025-05-04", "2025-04-06", "2025-05-03", overTimeWeeks(),
                                               -310.25, 18)}};
}

// Passing nullopt gives an input without dashboards, which is distinct from one holding an empty
// map.
inline TrendsOverTimeInput overTimeInput(std::optional<std::map<std::string, CashFlowDashboard>> dashboards = overTimeDashboards())
{
    return {"2025-05-31", std::move(dashboards)};
}

// The same day as the text in overTimeInput and the range end in overTimeDashboard; change all
// three together.
inline QDate overTimeToday() { return QDate(2025, 5, 31); }

} // namespace fenlark::insights::testing
