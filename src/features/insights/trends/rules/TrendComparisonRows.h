#pragma once

#include "features/insights/records/TrendComparisons.h"
#include "features/insights/rules/TrendWindows.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

// The trend comparison chart as plain functions of its points: the rows it draws, the value
// range and ticks of its scale, which rows carry an x label, the row under the pointer and the
// texts of a row's tooltip.
namespace fenlark::insights {

// One bucket as drawn.
struct TrendChartRow
{
    int index = 0;  // the bucket's position among the points
    QString axis;   // the x label: the day number of a running total, else the bucket's label
    QString label;
    std::optional<QString> comparisonLabel;
    std::optional<double> current;
    std::optional<double> comparison;

    bool operator==(const TrendChartRow &) const = default;
};

// The metric's values of each point (net only where both income and spend are there); as running
// sums when `cumulative`, an absent value staying absent and adding nothing.
std::vector<TrendChartRow> trendChartRows(std::span<const TrendPoint> points, TrendMetric metric, bool cumulative);

// The smallest and largest drawn value, the low end never above 0 and the high end never below.
struct TrendValueRange
{
    double low = 0;
    double high = 0;

    bool operator==(const TrendValueRange &) const = default;
};
TrendValueRange trendValueRange(std::span<const TrendChartRow> rows);

// The value axis: niceAxisTicks of the range with four steps.
std::vector<double> trendChartTicks(const TrendValueRange &range);

// Every step-th row carries an x label: an eighth of the rows (rounded up) above eight, else 1.
int trendLabelStep(int rowCount);

// The row under a pointer `x` from the plot's left edge, the plot's width shared equally by the
// rows; none outside the plot, without rows or without width.
std::optional<int> trendHoverRow(double x, double plotWidth, int rowCount);

// The tooltip of a row: its title and its amount lines (the difference last, when both values
// are there).
struct TrendTooltipLine
{
    QString name;
    QString amount;
    bool isDifference = false;

    bool operator==(const TrendTooltipLine &) const = default;
};
struct TrendTooltip
{
    QString title;
    std::vector<TrendTooltipLine> lines;

    bool operator==(const TrendTooltip &) const = default;
};
TrendTooltip trendTooltip(const TrendChartRow &row, bool cumulative, const QString &currentName,
                          const QString &comparisonName);

} // namespace fenlark::insights
