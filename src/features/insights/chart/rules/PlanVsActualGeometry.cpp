/*
 * Holds the chart's rules as functions without state: which tone a month gets, which bars, ticks,
 * legend keys and bands come from the months, and where plot, bars and read-out card lie. The
 * month functions share one label rule and one tone rule. The layout functions start from the same
 * insets, so bands and plot frame agree on the plot's rectangle.
 */
#include "features/insights/chart/rules/PlanVsActualGeometry.h"

#include "backend/records/QtText.h"
#include "platform/charts/HoverLookup.h"
#include "platform/charts/NiceTicks.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <cmath>

namespace fenlark::insights::chart {

namespace {

// Left untranslated because it goes into PlanBar::identity, which thus stays the same in every
// language.
QString seriesName(bool isBudget)
{
    return isBudget ? QStringLiteral("Budget") : QStringLiteral("Actual spending");
}

} // namespace

PlanTone actualTone(double budgeted, double actual)
{
    // Written as a negation so that a NaN budget counts as no budget, like zero or a negative one.
    // Spending exactly the budget is still under: 100 of 100 is UnderBudget, 101 of 100 is
    // OverBudget.
    if (!(budgeted > 0))
        return PlanTone::NoBudget;
    return budgeted < actual ? PlanTone::OverBudget : PlanTone::UnderBudget;
}

QString monthBandLabel(const AnalyticsMonthlyComparison &month)
{
    const QDate first = ui::DateText::monthOfKey(std::string_view(month.month));
    // A month key that cannot be read falls back to the first three characters of the month's
    // name.
    return first.isValid() ? ui::DateText::shortMonthName(first) : records::qstr(month.monthName).left(3);
}

QString PlanBar::identity() const
{
    // The third month's budget bar is "2-Budget"; the index keeps months with equal labels apart.
    return QString::number(index) + QLatin1Char('-') + seriesName(isBudget);
}

std::vector<PlanBar> planBars(std::span<const AnalyticsMonthlyComparison> months)
{
    std::vector<PlanBar> bars;
    bars.reserve(months.size() * 2);
    int index = 0;
    for (const AnalyticsMonthlyComparison &month : months) {
        const QString label = monthBandLabel(month);
        // Both bars carry the month's index, so month i fills places 2i and 2i + 1, budget first.
        bars.push_back({index, label, true, month.totalBudgeted, PlanTone::Budget});
        bars.push_back({index, label, false, month.totalActual, actualTone(month.totalBudgeted, month.totalActual)});
        ++index;
    }
    return bars;
}

std::vector<double> planTicks(std::span<const AnalyticsMonthlyComparison> months)
{
    // Starting at zero means negative totals never lower the scale, and no months ask for ticks up
    // to 0.
    double largest = 0;
    for (const AnalyticsMonthlyComparison &month : months)
        largest = std::max({largest, month.totalBudgeted, month.totalActual});
    return charts::niceAxisTicksFromZero(5, largest);
}

std::vector<PlanLegendKey> planLegend(std::span<const AnalyticsMonthlyComparison> months)
{
    const auto any = [&](auto &&test) { return std::any_of(months.begin(), months.end(), test); };
    // The budget key is there even without months; the others appear only when some month needs
    // them.
    std::vector<PlanLegendKey> keys{{QCoreApplication::translate("PlanVsActual", "Budget"), PlanTone::Budget}};
    if (any([](const auto &m) { return m.totalBudgeted > 0 && m.totalBudgeted >= m.totalActual; }))
        keys.push_back({QCoreApplication::translate("PlanVsActual", "Under budget"), PlanTone::UnderBudget});
    if (any([](const auto &m) { return m.totalBudgeted > 0 && m.totalBudgeted < m.totalActual; }))
        keys.push_back({QCoreApplication::translate("PlanVsActual", "Over budget"), PlanTone::OverBudget});
    // Stricter than actualTone: a month with neither budget nor spending has the NoBudget tone but
    // adds no key.
    if (any([](const auto &m) { return !(m.totalBudgeted > 0) && m.totalActual > 0; }))
        keys.push_back({QCoreApplication::translate("PlanVsActual", "No budget"), PlanTone::NoBudget});
    return keys;
}

PlanBands planBands(std::span<const AnalyticsMonthlyComparison> months)
{
    PlanBands bands;
    for (const AnalyticsMonthlyComparison &month : months) {
        const QString label = monthBandLabel(month);
        const auto found = std::find(bands.labels.begin(), bands.labels.end(), label);
        // Taken before the label is added: for a new label the end position is exactly the index
        // it is about to get. Labels Jan, Feb, Jan give bands 0, 1, 0 and two labels.
        bands.bandOfMonth.push_back(int(found - bands.labels.begin()));
        if (found == bands.labels.end())
            bands.labels.push_back(label);
    }
    return bands;
}

double PlanLayout::bandCentre(int band) const
{
    // With the plot starting at 50 and bands 40 wide, band 2 is centred at 50 + 2.5 * 40 = 150.
    return plot.left() + (band + 0.5) * bandWidth;
}

charts::PlotInsets planInsets(const PlanLayoutInput &input)
{
    // Negative measurements count as zero, so the insets never fall below the fixed gaps.
    const double line = std::max(0.0, input.labelHeight);
    return {std::max(0.0, input.yLabelWidth) + kYLabelGap, line / 2, 0, line + kXLabelGap};
}

PlanLayout planLayout(const PlanLayoutInput &input)
{
    PlanLayout layout;
    const charts::PlotFrame frame(input.size, planInsets(input));
    layout.plot = frame.plot();
    if (input.bandCount > 0) {
        layout.bandWidth = frame.bandWidth(input.bandCount);
        // The pair takes its share of the band; the gap comes off before halving. Wide bands stop
        // at the maximum bar width, and bands too narrow for the gap give 0 instead of a negative
        // width.
        layout.barWidth = std::max(0.0, std::min((layout.bandWidth * kPairShare - kBarGap) / 2, kMaxBarWidth));
        // From the band's centre to a bar's centre is half a bar plus half the gap: bars 20 wide
        // with a gap of 4 would sit at -12 and +12.
        const double half = (layout.barWidth + kBarGap) / 2;
        layout.budgetOffset = -half;
        layout.actualOffset = half;
    }
    return layout;
}

std::optional<int> planHoverIndex(double x, const QRectF &plot, int monthCount)
{
    // The pointer comes in chart coordinates, while the lookup counts from the plot's left edge.
    return charts::bandIndexAt(x - plot.left(), plot.width(), monthCount);
}

QRectF planReadoutRect(double bandCentre, QSizeF size, const QRectF &plot, QSizeF chart, double spacing)
{
    // Centred on the band, then pushed back inside the chart. A card 100 wide in a chart 300 wide
    // starts at 0 for a centre of 20 (from -30), and at 200 for a centre of 280 (from 230).
    double left = bandCentre - size.width() / 2;
    double top = plot.top() + spacing;
    // Right and bottom first, so that a card larger than the chart keeps its top-left inside.
    left = std::max(std::min(left, chart.width() - size.width()), 0.0);
    top = std::max(std::min(top, chart.height() - size.height()), 0.0);
    return {left, top, size.width(), size.height()};
}

} // namespace fenlark::insights::chart
