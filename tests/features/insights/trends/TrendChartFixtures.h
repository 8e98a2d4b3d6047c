#pragma once

// Trend windows for the comparison chart and the this-month signals: day buckets of June 2025
// against May, and week buckets.
#include "features/insights/records/TrendComparisons.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::insights::fixtures {

inline TrendPoint point(std::string label, std::optional<std::string> comparisonLabel, std::optional<double> spend,
                        std::optional<double> comparisonSpend, std::optional<double> income = std::nullopt,
                        std::optional<double> comparisonIncome = std::nullopt)
{
    TrendPoint p;
    p.label = label;
    if (comparisonLabel)
        p.comparisonLabel = *comparisonLabel;
    p.spend = spend;
    p.comparisonSpend = comparisonSpend;
    p.income = income;
    p.comparisonIncome = comparisonIncome;
    return p;
}

// `days` buckets "Jun d" against "May d": spending on the first `through` days of June, every
// day of May. Spending grows by the day, income arrives on the 1st and the 15th.
inline std::vector<TrendPoint> junePoints(int days, int through)
{
    std::vector<TrendPoint> points;
    for (int d = 1; d <= days; ++d) {
        const bool booked = d <= through;
        const bool payday = d == 1 || d == 15;
        points.push_back(point("Jun " + std::to_string(d), "May " + std::to_string(d),
                               booked ? std::optional<double>(20.0 + d * 3) : std::nullopt, 18.0 + d * 2.5,
                               booked ? std::optional<double>(payday ? 2400.0 : 0.0) : std::nullopt,
                               payday ? 2300.0 : 0.0));
    }
    return points;
}

// Twelve weeks, the comparison weeks labelled a year back; the net of weeks 3 and 8 negative.
inline std::vector<TrendPoint> twelveWeeks()
{
    static const char *const labels[] = {"Mar 24", "Mar 31", "Apr 7", "Apr 14", "Apr 21", "Apr 28",
                                         "May 5",  "May 12", "May 19", "May 26", "Jun 2",  "Jun 9"};
    std::vector<TrendPoint> points;
    for (int w = 0; w < 12; ++w) {
        const double spend = 640 + w * 35 + (w == 2 || w == 7 ? 900 : 0);
        const double income = w % 2 == 0 ? 1300 : 700;
        points.push_back(point(labels[w], std::string(labels[w]) + ", 2024", spend, 600 + w * 20, income, 1000));
    }
    return points;
}

inline TrendWindowData monthToDateWindow(int through = 14)
{
    TrendWindowData w;
    w.key = "mtd:prior";
    w.bucketSize = "day";
    w.range = {"2025-06-01", "2025-06-14", "2025-05-01", "2025-05-14"};
    w.points = junePoints(30, through);
    for (const TrendPoint &p : w.points) {
        w.current.spend += p.spend.value_or(0);
        w.current.income += p.income.value_or(0);
    }
    for (int d = 0; d < through; ++d)
        w.comparison.spend += w.points[std::size_t(d)].comparisonSpend.value_or(0);
    w.current.netIncome = w.current.income - w.current.spend;
    return w;
}

} // namespace fenlark::insights::fixtures
