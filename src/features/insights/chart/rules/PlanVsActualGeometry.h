#pragma once

#include "features/insights/records/AnalyticsDashboardPayload.h"
#include "platform/charts/PlotFrame.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <span>
#include <vector>

// The plan-versus-actual chart of the analytics overview as plain functions of its months: the
// bars, their tones, the scale, the legend and where everything sits in the chart's pixels.
namespace fenlark::insights::chart {

// The colour role of a bar, a swatch or a legend key.
enum class PlanTone { Budget, UnderBudget, OverBudget, NoBudget };

// An actual amount against its budget: no positive budget, over it, or at most it.
PlanTone actualTone(double budgeted, double actual);

// A month's x label: the short name of its key's month in the user's locale ("Jan"); for a key
// that names no month, the first three characters of the backend's name, the whole when shorter.
QString monthBandLabel(const AnalyticsMonthlyComparison &month);

struct PlanBar
{
    int index = 0;       // the month's position in the list
    QString label;       // the month's band label
    bool isBudget = true;
    double value = 0;
    PlanTone tone = PlanTone::Budget;

    // "0-Budget", "0-Actual spending", ...
    QString identity() const;
    bool operator==(const PlanBar &) const = default;
};

// Two bars a month, the budget before the actual, in the list's order.
std::vector<PlanBar> planBars(std::span<const AnalyticsMonthlyComparison> months);

// The y axis: five ticks from zero up to the largest budget or actual (0 ... 4 when nothing is
// above zero); the last one is the top of the scale.
std::vector<double> planTicks(std::span<const AnalyticsMonthlyComparison> months);

struct PlanLegendKey
{
    QString label;
    PlanTone tone = PlanTone::Budget;

    bool operator==(const PlanLegendKey &) const = default;
};

// "Budget" always, then "Under budget", "Over budget" and "No budget" when some month is so.
std::vector<PlanLegendKey> planLegend(std::span<const AnalyticsMonthlyComparison> months);

// The x bands: one per distinct month label, in the order they first occur (two months whose
// labels are equal share a band), and each month's band.
struct PlanBands
{
    std::vector<QString> labels;
    std::vector<int> bandOfMonth;
};
PlanBands planBands(std::span<const AnalyticsMonthlyComparison> months);

// What the layout is measured from: the chart's size, the widest y label, the height of one
// axis label line.
struct PlanLayoutInput
{
    QSizeF size;
    double yLabelWidth = 0;
    double labelHeight = 0;
    int bandCount = 0;
};

// The plot inside the chart (y labels on its left, month labels under it) and the bars in each
// band: a pair side by side around the band's centre.
struct PlanLayout
{
    QRectF plot;
    double bandWidth = 0;
    double barWidth = 0;
    // Centre of the budget bar from the band's centre (negative), of the actual bar (positive).
    double budgetOffset = 0;
    double actualOffset = 0;

    // The band's centre in chart x.
    double bandCentre(int band) const;
    bool operator==(const PlanLayout &) const = default;
};

inline constexpr double kYLabelGap = 8;
inline constexpr double kXLabelGap = 6;
// Of the band, the pair of bars takes this share, each bar at most kMaxBarWidth.
inline constexpr double kPairShare = 0.56;
inline constexpr double kMaxBarWidth = 36;
inline constexpr double kBarGap = 2;

// The plot's room: the y labels and their gap on the left, half a label line above (the top
// tick's label is centred on the plot's top edge), the month labels and their gap below.
charts::PlotInsets planInsets(const PlanLayoutInput &input);
PlanLayout planLayout(const PlanLayoutInput &input);

// The month under a pointer at chart x `x`: the plot's width shared equally by the months;
// none outside the plot, without months or without width.
std::optional<int> planHoverIndex(double x, const QRectF &plot, int monthCount);

// The read-out card of `size` over a band: centred on it, `spacing` below the plot's top, then
// moved as little as needed to stay inside the chart.
QRectF planReadoutRect(double bandCentre, QSizeF size, const QRectF &plot, QSizeF chart, double spacing);

} // namespace fenlark::insights::chart
