#pragma once

#include "features/insights/records/TrendComparisons.h"
#include "features/insights/rules/TrendWindows.h"
#include "ui/page/PageTone.h"

#include <QDate>
#include <QString>

#include <array>

// The trends hero's texts for one window, basis and metric: the headline total with its change,
// the caption under the chart and the four stat cells. Pure functions of the window's data.
namespace fenlark::insights {

// "This month", "Last month", "4 weeks", "12 weeks", "Year to date", "12 months".
QString trendWindowLabel(TrendWindowId id);
// "Spending", "Income", "Net".
QString trendMetricLabel(TrendMetric metric);
// Spending is better lower; income and net higher.
bool trendMetricHigherIsBetter(TrendMetric metric);

struct TrendStatCell
{
    QString label;
    QString value;
    QString previous; // "was $1,200.00"
    QString change; // empty for none
    ui::PageTone tone = ui::PageTone::Muted;
    QString accessibleText; // the cell's texts read as one

    bool operator==(const TrendStatCell &) const = default;
};

struct TrendsHeroTexts
{
    QString header; // "This month · vs May 1 – 14"
    QString accessibleLabel;
    QString currentRangeLabel;
    QString comparisonRangeLabel;
    QString amountText;
    QString metricLine; // "spending · Jun 1 – 14, 2025"
    QString changeText; // "+$40.00 · +5%"
    ui::PageTone changeTone = ui::PageTone::Muted;
    QString wasLine; // "was $800.00 · May 1 – 14, 2025"
    QString caption;
    std::array<TrendStatCell, 4> stats; // spending, income, net, savings rate

    bool operator==(const TrendsHeroTexts &) const = default;
};

// `basis` is the tab's choice, kept while a window without the choice is shown. `today` stands
// in for a range day that does not read.
TrendsHeroTexts trendsHeroTexts(const TrendWindowData &data, const ResolvedTrendWindow &window, TrendBasis basis,
                                TrendMetric metric, QDate today);

} // namespace fenlark::insights
