#pragma once

#include "ui/ThemeColorSet.h"
#include "ui/kit/ColorToken.h"

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace fenlark::insights {

// The insights pages' colours (the singleton AnalyticsPalette in QML) beside the page kit's:
// callout cards, change chips, ink tints, chart grid and axis labels, and category colours for
// charts.
class AnalyticsPalette : public ui::ThemeColorSet
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    FENLARK_THEME_COLOR(cardFill, AnalyticsCardFill)
    FENLARK_THEME_COLOR(slate, AnalyticsSlate)
    FENLARK_THEME_COLOR(riskFill, AnalyticsRiskFill)
    FENLARK_THEME_COLOR(riskText, AnalyticsRiskText)
    FENLARK_THEME_COLOR(goodFill, AnalyticsGoodFill)
    FENLARK_THEME_COLOR(goodText, AnalyticsGoodText)
    FENLARK_THEME_COLOR(inkFaint, AnalyticsInkFaint)
    FENLARK_THEME_COLOR(inkSoft, AnalyticsInkSoft)
    FENLARK_THEME_COLOR(positive, AnalyticsPositive)
    FENLARK_THEME_COLOR(negative, AnalyticsNegative)
    FENLARK_THEME_COLOR(accent, AnalyticsAccent)
    FENLARK_THEME_COLOR(chartGrid, ChartGrid)
    FENLARK_THEME_COLOR(chartAxisLabel, ChartAxisLabel)
    FENLARK_THEME_COLOR(fallbackCategory, ChartFallbackCategory)
    // The month picker's: the current month's fill, a pressed selection, a hovered cell's edge.
    FENLARK_THEME_COLOR(mint, InsightsMint)
    FENLARK_THEME_COLOR(accentPressed, InsightsAccentPressed)
    FENLARK_THEME_COLOR(accentHoverBorder, InsightsAccentHoverBorder)
    // The cash-flow charts' (grid, axis ink, fallback grey and the picker's colours are above).
    FENLARK_THEME_COLOR(income, CashFlowIncome)
    FENLARK_THEME_COLOR(spend, CashFlowSpend)
    FENLARK_THEME_COLOR(group, CashFlowGroup)
    FENLARK_THEME_COLOR(tooltipBackground, CashFlowTooltipBackground)
    FENLARK_THEME_COLOR(baseline, CashFlowBaseline)
    FENLARK_THEME_COLOR(hoverColumn, CashFlowHoverColumn)
    FENLARK_THEME_COLOR(onAccent, CashFlowOnAccent)
    // The trend comparison chart's series of spending, income and net.
    FENLARK_THEME_COLOR(trendSpend, TrendSpend)
    FENLARK_THEME_COLOR(trendIncome, TrendIncome)
    FENLARK_THEME_COLOR(trendNet, TrendNet)

public:
    explicit AnalyticsPalette(const ui::Theme &theme)
        : ThemeColorSet(theme)
    {
    }
    // Over the theme its engine has; none before one is registered.
    static AnalyticsPalette *create(QQmlEngine *engine, QJSEngine *);

    // The pages' ink at an opacity.
    Q_INVOKABLE QColor inkColor(qreal opacity) const { return ui::kit::inkColor(opacity, dark()); }
    // A category's colour text as a chart draws it (the fallback grey for none or a grey).
    Q_INVOKABLE QColor chartCategoryColor(const QString &text) const
    {
        return ui::kit::chartCategoryColor(text, dark());
    }
    // The trends tab's series colour of a metric, numbered as the insights' trend metrics are
    // (0 spending, 1 income, 2 net).
    Q_INVOKABLE QColor trendMetricColor(int metric) const
    {
        return color(metric == 1 ? ui::kit::ColorToken::TrendIncome
                     : metric == 2 ? ui::kit::ColorToken::TrendNet : ui::kit::ColorToken::TrendSpend);
    }
};

} // namespace fenlark::insights
