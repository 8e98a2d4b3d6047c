#pragma once

#include "ui/ThemeColorSet.h"

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The insights pages' colours (Theme.analytics in QML) beside the page kit's: callout cards,
// change chips, ink tints, chart grid and axis labels, and category colours for charts.
class AnalyticsPalette : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor cardFill READ cardFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor slate READ slate NOTIFY changed FINAL)
    Q_PROPERTY(QColor riskFill READ riskFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor riskText READ riskText NOTIFY changed FINAL)
    Q_PROPERTY(QColor goodFill READ goodFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor goodText READ goodText NOTIFY changed FINAL)
    Q_PROPERTY(QColor inkFaint READ inkFaint NOTIFY changed FINAL)
    Q_PROPERTY(QColor inkSoft READ inkSoft NOTIFY changed FINAL)
    Q_PROPERTY(QColor positive READ positive NOTIFY changed FINAL)
    Q_PROPERTY(QColor negative READ negative NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed FINAL)
    Q_PROPERTY(QColor chartGrid READ chartGrid NOTIFY changed FINAL)
    Q_PROPERTY(QColor chartAxisLabel READ chartAxisLabel NOTIFY changed FINAL)
    Q_PROPERTY(QColor fallbackCategory READ fallbackCategory NOTIFY changed FINAL)
    // The month picker's: the current month's fill, a pressed selection, a hovered cell's edge.
    Q_PROPERTY(QColor mint READ mint NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentPressed READ accentPressed NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentHoverBorder READ accentHoverBorder NOTIFY changed FINAL)
    // The cash-flow charts' (grid, axis ink, fallback grey and the picker's colours are above).
    Q_PROPERTY(QColor income READ income NOTIFY changed FINAL)
    Q_PROPERTY(QColor spend READ spend NOTIFY changed FINAL)
    Q_PROPERTY(QColor group READ group NOTIFY changed FINAL)
    Q_PROPERTY(QColor tooltipBackground READ tooltipBackground NOTIFY changed FINAL)
    Q_PROPERTY(QColor baseline READ baseline NOTIFY changed FINAL)
    Q_PROPERTY(QColor hoverColumn READ hoverColumn NOTIFY changed FINAL)
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY changed FINAL)
    // The trend comparison chart's series of spending, income and net.
    Q_PROPERTY(QColor trendSpend READ trendSpend NOTIFY changed FINAL)
    Q_PROPERTY(QColor trendIncome READ trendIncome NOTIFY changed FINAL)
    Q_PROPERTY(QColor trendNet READ trendNet NOTIFY changed FINAL)

public:
    explicit AnalyticsPalette(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }

    QColor cardFill() const { return color(kit::ColorToken::AnalyticsCardFill); }
    QColor slate() const { return color(kit::ColorToken::AnalyticsSlate); }
    QColor riskFill() const { return color(kit::ColorToken::AnalyticsRiskFill); }
    QColor riskText() const { return color(kit::ColorToken::AnalyticsRiskText); }
    QColor goodFill() const { return color(kit::ColorToken::AnalyticsGoodFill); }
    QColor goodText() const { return color(kit::ColorToken::AnalyticsGoodText); }
    QColor inkFaint() const { return color(kit::ColorToken::AnalyticsInkFaint); }
    QColor inkSoft() const { return color(kit::ColorToken::AnalyticsInkSoft); }
    QColor positive() const { return color(kit::ColorToken::AnalyticsPositive); }
    QColor negative() const { return color(kit::ColorToken::AnalyticsNegative); }
    QColor accent() const { return color(kit::ColorToken::AnalyticsAccent); }
    QColor chartGrid() const { return color(kit::ColorToken::ChartGrid); }
    QColor chartAxisLabel() const { return color(kit::ColorToken::ChartAxisLabel); }
    QColor fallbackCategory() const { return color(kit::ColorToken::ChartFallbackCategory); }
    QColor mint() const { return color(kit::ColorToken::InsightsMint); }
    QColor accentPressed() const { return color(kit::ColorToken::InsightsAccentPressed); }
    QColor accentHoverBorder() const { return color(kit::ColorToken::InsightsAccentHoverBorder); }
    QColor income() const { return color(kit::ColorToken::CashFlowIncome); }
    QColor spend() const { return color(kit::ColorToken::CashFlowSpend); }
    QColor group() const { return color(kit::ColorToken::CashFlowGroup); }
    QColor tooltipBackground() const { return color(kit::ColorToken::CashFlowTooltipBackground); }
    QColor baseline() const { return color(kit::ColorToken::CashFlowBaseline); }
    QColor hoverColumn() const { return color(kit::ColorToken::CashFlowHoverColumn); }
    QColor onAccent() const { return color(kit::ColorToken::CashFlowOnAccent); }
    QColor trendSpend() const { return color(kit::ColorToken::TrendSpend); }
    QColor trendIncome() const { return color(kit::ColorToken::TrendIncome); }
    QColor trendNet() const { return color(kit::ColorToken::TrendNet); }

    // The pages' ink at an opacity.
    Q_INVOKABLE QColor inkColor(qreal opacity) const { return kit::inkColor(opacity, dark()); }
    // A category's colour text as a chart draws it (the fallback grey for none or a grey).
    Q_INVOKABLE QColor chartCategoryColor(const QString &text) const
    {
        return kit::chartCategoryColor(text, dark());
    }
    // The trends tab's series colour of a metric, numbered as the insights' trend metrics are
    // (0 spending, 1 income, 2 net).
    Q_INVOKABLE QColor trendMetricColor(int metric) const
    {
        return color(metric == 1 ? kit::ColorToken::TrendIncome
                     : metric == 2 ? kit::ColorToken::TrendNet : kit::ColorToken::TrendSpend);
    }
};

} // namespace fenlark::ui
