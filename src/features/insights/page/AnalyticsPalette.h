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
    explicit AnalyticsPalette(const ui::Theme &theme)
        : ThemeColorSet(theme)
    {
    }
    // Over the theme its engine has; none before one is registered.
    static AnalyticsPalette *create(QQmlEngine *engine, QJSEngine *);

    QColor cardFill() const { return color(ui::kit::ColorToken::AnalyticsCardFill); }
    QColor slate() const { return color(ui::kit::ColorToken::AnalyticsSlate); }
    QColor riskFill() const { return color(ui::kit::ColorToken::AnalyticsRiskFill); }
    QColor riskText() const { return color(ui::kit::ColorToken::AnalyticsRiskText); }
    QColor goodFill() const { return color(ui::kit::ColorToken::AnalyticsGoodFill); }
    QColor goodText() const { return color(ui::kit::ColorToken::AnalyticsGoodText); }
    QColor inkFaint() const { return color(ui::kit::ColorToken::AnalyticsInkFaint); }
    QColor inkSoft() const { return color(ui::kit::ColorToken::AnalyticsInkSoft); }
    QColor positive() const { return color(ui::kit::ColorToken::AnalyticsPositive); }
    QColor negative() const { return color(ui::kit::ColorToken::AnalyticsNegative); }
    QColor accent() const { return color(ui::kit::ColorToken::AnalyticsAccent); }
    QColor chartGrid() const { return color(ui::kit::ColorToken::ChartGrid); }
    QColor chartAxisLabel() const { return color(ui::kit::ColorToken::ChartAxisLabel); }
    QColor fallbackCategory() const { return color(ui::kit::ColorToken::ChartFallbackCategory); }
    QColor mint() const { return color(ui::kit::ColorToken::InsightsMint); }
    QColor accentPressed() const { return color(ui::kit::ColorToken::InsightsAccentPressed); }
    QColor accentHoverBorder() const { return color(ui::kit::ColorToken::InsightsAccentHoverBorder); }
    QColor income() const { return color(ui::kit::ColorToken::CashFlowIncome); }
    QColor spend() const { return color(ui::kit::ColorToken::CashFlowSpend); }
    QColor group() const { return color(ui::kit::ColorToken::CashFlowGroup); }
    QColor tooltipBackground() const { return color(ui::kit::ColorToken::CashFlowTooltipBackground); }
    QColor baseline() const { return color(ui::kit::ColorToken::CashFlowBaseline); }
    QColor hoverColumn() const { return color(ui::kit::ColorToken::CashFlowHoverColumn); }
    QColor onAccent() const { return color(ui::kit::ColorToken::CashFlowOnAccent); }
    QColor trendSpend() const { return color(ui::kit::ColorToken::TrendSpend); }
    QColor trendIncome() const { return color(ui::kit::ColorToken::TrendIncome); }
    QColor trendNet() const { return color(ui::kit::ColorToken::TrendNet); }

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
