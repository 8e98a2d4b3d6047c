/*
 * Turns trend points into the rows, value scale and tooltip texts of a comparison chart.
 * trendChartRows picks the metric's two values for each point and can sum them up. Its rows feed
 * trendValueRange, whose result feeds trendChartTicks, while a single row feeds trendTooltip. An
 * absent value stays an empty optional along the way, so a gap is not mistaken for zero.
 */
#include "features/insights/trends/rules/TrendComparisonRows.h"

#include "backend/records/QtText.h"
#include "features/insights/rules/TrendLabels.h"
#include "platform/charts/HoverLookup.h"
#include "platform/charts/NiceTicks.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::insights {

namespace {

struct ComparisonTr
{
    Q_DECLARE_TR_FUNCTIONS(TrendComparisonChart)
};

// Serves both the net metric and the tooltip's difference. One missing side leaves no result: 500
// against nothing is absent, not 500.
std::optional<double> difference(const std::optional<double> &a, const std::optional<double> &b)
{
    if (!a || !b)
        return std::nullopt;
    return *a - *b;
}

struct PointValues
{
    std::optional<double> current;
    std::optional<double> comparison;
};

// Net is worked out separately for each period, so a point may have a current net and no
// comparison net.
PointValues valuesOf(const TrendPoint &point, TrendMetric metric)
{
    switch (metric) {
    case TrendMetric::Spend: return {point.spend, point.comparisonSpend};
    case TrendMetric::Income: return {point.income, point.comparisonIncome};
    case TrendMetric::Net:
        return {difference(point.income, point.spend), difference(point.comparisonIncome, point.comparisonSpend)};
    }
    return {};
}

// A running total: the value added to the sum, an absent value left absent.
std::optional<double> accumulate(double &sum, const std::optional<double> &value)
{
    // Returning before the sum is touched lets the total go on after a gap: 10, absent, 5 becomes
    // 10, absent, 15.
    if (!value)
        return std::nullopt;
    sum += *value;
    return sum;
}

} // namespace

std::vector<TrendChartRow> trendChartRows(std::span<const TrendPoint> points, TrendMetric metric, bool cumulative)
{
    std::vector<TrendChartRow> rows;
    rows.reserve(points.size());
    double currentSum = 0;
    double comparisonSum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TrendPoint &point = points[i];
        PointValues values = valuesOf(point, metric);
        TrendChartRow row;
        row.index = int(i);
        row.label = bucketLabel(point.label.view());
        if (point.comparisonLabel)
            row.comparisonLabel = bucketLabel(point.comparisonLabel->view());
        if (cumulative) {
            // The day number is the position counted from one, so a running total relies on one
            // point per day, in order.
            row.axis = QString::number(i + 1);
            row.current = accumulate(currentSum, values.current);
            row.comparison = accumulate(comparisonSum, values.comparison);
        } else {
            row.axis = row.label;
            row.current = values.current;
            row.comparison = values.comparison;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

TrendValueRange trendValueRange(std::span<const TrendChartRow> rows)
{
    // Starting from 0 to 0 keeps zero in the range: values 20 and 50 give 0 to 50, and -30 and -10
    // give -30 to 0.
    TrendValueRange range;
    for (const TrendChartRow &row : rows) {
        for (const std::optional<double> &value : {row.current, row.comparison}) {
            // An infinite value would stretch the scale without end, so it is skipped like an
            // absent one.
            if (!value || !std::isfinite(*value))
                continue;
            range.low = std::min(range.low, *value);
            range.high = std::max(range.high, *value);
        }
    }
    return range;
}

std::vector<double> trendChartTicks(const TrendValueRange &range)
{
    return charts::niceAxisTicks(range.low, range.high, 4);
}

int trendLabelStep(int rowCount)
{
    // 8 rows give 1; 9 rows give 1.125, rounded up to 2; 30 rows give 3.75, rounded up to 4.
    return rowCount > 8 ? int(std::ceil(rowCount * 0.125)) : 1;
}

std::optional<int> trendHoverRow(double x, double plotWidth, int rowCount)
{
    return charts::bandIndexAt(x, plotWidth, rowCount);
}

TrendTooltip trendTooltip(const TrendChartRow &row, bool cumulative, const QString &currentName,
                          const QString &comparisonName)
{
    TrendTooltip tooltip;
    QString period;
    if (row.current) {
        // The comparison period is named only when its label differs, so equal labels don't read
        // "May vs May".
        period = row.comparisonLabel && *row.comparisonLabel != row.label
                     ? ComparisonTr::tr("%1 vs %2").arg(row.label, *row.comparisonLabel)
                     : row.label;
    } else {
        period = row.comparisonLabel.value_or(QString());
    }
    // `cumulative` must be the flag the row was built with, since only then does `axis` hold a day
    // number.
    tooltip.title = cumulative ? ComparisonTr::tr("Day %1 \u00B7 %2").arg(row.axis, period) : period;
    if (row.current)
        tooltip.lines.push_back({currentName, ui::MoneyText::full(*row.current)});
    if (row.comparison)
        tooltip.lines.push_back({comparisonName, ui::MoneyText::full(*row.comparison)});
    if (const std::optional<double> diff = difference(row.current, row.comparison))
        tooltip.lines.push_back({ComparisonTr::tr("Difference"), ui::MoneyText::signedCurrencyText(*diff), true});
    return tooltip;
}

} // namespace fenlark::insights
