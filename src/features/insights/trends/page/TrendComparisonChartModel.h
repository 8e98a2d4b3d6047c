#pragma once

#include "features/insights/chart/page/BandValues.h"
#include "features/insights/chart/rules/BandChartFrame.h"
#include "features/insights/records/TrendComparisons.h"
#include "features/insights/rules/TrendWindows.h"
#include "features/insights/trends/rules/TrendComparisonRows.h"
#include "platform/charts/HoverValues.h"
#include "platform/charts/PlotFrame.h"
#include "platform/charts/PlotValues.h"

#include <QDate>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace fenlark::insights {

// What one comparison chart draws: the window's points for one metric, as running totals or
// as bars, the names of its two series, and an optional reference line with its label.
struct TrendComparisonChartInput
{
    std::vector<TrendPoint> points;
    TrendMetric metric = TrendMetric::Spend;
    bool cumulative = false;
    QString currentName;
    QString comparisonName;
    std::optional<double> referenceValue;
    std::optional<QString> referenceLabel;

    bool operator==(const TrendComparisonChartInput &) const = default;

    // A window as the trends hero charts it: its two date ranges name the series, no reference.
    static TrendComparisonChartInput forWindow(const TrendWindowData &data, const ResolvedTrendWindow &window,
                                               TrendMetric metric, QDate today);
};

// The current period against its comparison, bucket by bucket: the lines or bars, the value
// axis with its labels, the x labels at their step, the zero and reference rules, and the
// hovered bucket's highlight and tooltip. The view reports the chart's size and the label font;
// the pointer goes to hoverAt and endHover. The hovered position outlives new points and simply
// shows nothing while it names no row. Main thread only.
class TrendComparisonChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the trends views' models")
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY inputsChanged FINAL)

    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY chartChanged FINAL)
    Q_PROPERTY(bool cumulative READ cumulative NOTIFY chartChanged FINAL)
    Q_PROPERTY(Metric metric READ metric NOTIFY chartChanged FINAL)
    Q_PROPERTY(QString accessibilityLabel READ accessibilityLabel NOTIFY chartChanged FINAL)
    Q_PROPERTY(bool showsZeroRule READ showsZeroRule NOTIFY chartChanged FINAL)
    Q_PROPERTY(bool showsReference READ showsReference NOTIFY chartChanged FINAL)
    Q_PROPERTY(qreal referenceValue READ referenceValue NOTIFY chartChanged FINAL)
    Q_PROPERTY(QString referenceLabel READ referenceLabel NOTIFY chartChanged FINAL)
    Q_PROPERTY(QList<QPointF> comparisonLine READ comparisonLine NOTIFY chartChanged FINAL)
    Q_PROPERTY(QList<QPointF> currentLine READ currentLine NOTIFY chartChanged FINAL)
    Q_PROPERTY(QList<QPointF> comparisonBars READ comparisonBars NOTIFY chartChanged FINAL)
    Q_PROPERTY(QList<QPointF> currentBars READ currentBars NOTIFY chartChanged FINAL)

    // The plot, its domains (the scale runs from the first tick to the last; 0 to 1 without
    // ticks), the grid and the value labels.
    Q_PROPERTY(fenlark::charts::PlotValues frame READ plotValues NOTIFY geometryChanged FINAL)
    // The buckets' bands: the comparison's bar leading, the current one trailing; the labels at
    // their step.
    Q_PROPERTY(fenlark::insights::BandValues bands READ bandValues NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal referenceY READ referenceY NOTIFY geometryChanged FINAL)

    // The hovered bucket: its tooltip's title, and the current line's point when cumulative.
    Q_PROPERTY(fenlark::charts::HoverValues hover READ hoverValues NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QList<QPointF> hoverBand READ hoverBand NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QVariantList tooltipLines READ tooltipLines NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QPointF annotationValue READ annotationValue NOTIFY hoverChanged FINAL)
    Q_PROPERTY(Placement annotationPlacement READ annotationPlacement NOTIFY chartChanged FINAL)
    Q_PROPERTY(qreal annotationSpacing READ annotationSpacing NOTIFY chartChanged FINAL)

    Q_PROPERTY(QString emptyText READ emptyText CONSTANT FINAL)

public:
    enum class Metric { Spend = int(TrendMetric::Spend), Income = int(TrendMetric::Income), Net = int(TrendMetric::Net) };
    Q_ENUM(Metric)
    // As ChartAnnotation's: on the rule from the chart's top, or inside the band from its top.
    enum class Placement { Top = 0, Below = 2 };
    Q_ENUM(Placement)

    // The band's tooltip sits this far below the plot's top.
    static constexpr double kBandTooltipSpacing = 4;

    explicit TrendComparisonChartModel(QObject *parent = nullptr);

    void setChart(TrendComparisonChartInput input);
    const TrendComparisonChartInput &chart() const { return m_chart; }
    const std::vector<TrendChartRow> &rows() const { return m_rows; }
    const std::vector<double> &ticks() const { return m_band.ticks(); }
    int labelStep() const { return m_labelStep; }

    qreal width() const { return m_band.input().size.width(); }
    void setWidth(qreal width);
    qreal height() const { return m_band.input().size.height(); }
    void setHeight(qreal height);
    QFont labelFont() const { return m_band.labelFont(); }
    void setLabelFont(const QFont &font);

    bool isEmpty() const { return m_rows.empty(); }
    bool cumulative() const { return m_chart.cumulative; }
    Metric metric() const { return Metric(m_chart.metric); }
    QString accessibilityLabel() const;
    bool showsZeroRule() const { return m_chart.metric == TrendMetric::Net; }
    bool showsReference() const;
    qreal referenceValue() const { return m_chart.referenceValue.value_or(0); }
    QString referenceLabel() const { return showsReference() ? m_chart.referenceLabel.value_or(QString()) : QString(); }
    QList<QPointF> comparisonLine() const { return m_chart.cumulative ? pointsOf(false) : QList<QPointF>(); }
    QList<QPointF> currentLine() const { return m_chart.cumulative ? pointsOf(true) : QList<QPointF>(); }
    QList<QPointF> comparisonBars() const { return m_chart.cumulative ? QList<QPointF>() : pointsOf(false); }
    QList<QPointF> currentBars() const { return m_chart.cumulative ? QList<QPointF>() : pointsOf(true); }

    charts::PlotValues plotValues() const;
    QVariantList xLabels() const;
    BandValues bandValues() const { return BandValues::of(m_band, xLabels()); }
    qreal referenceY() const { return m_band.frame().mapY(referenceValue()); }
    // The plot and its scales, as a canvas over the whole chart with the plot's insets has them.
    charts::ChartFrame frame() const { return m_band.frame().chartFrame(); }
    QRectF plot() const { return m_band.layout().plot; }

    charts::HoverValues hoverValues() const;
    QList<QPointF> hoverBand() const;
    std::optional<TrendTooltip> tooltip() const;
    QVariantList tooltipLines() const;
    QPointF annotationValue() const;
    Placement annotationPlacement() const { return m_chart.cumulative ? Placement::Top : Placement::Below; }
    qreal annotationSpacing() const { return m_chart.cumulative ? 0 : kBandTooltipSpacing; }
    // Where the tooltip card of `size` goes, as the view's annotation places it.
    QRectF tooltipRect(QSizeF size) const;

    QString emptyText() const;

    // The pointer at chart x `x` (continuous hover), and the pointer gone.
    Q_INVOKABLE void hoverAt(qreal x);
    Q_INVOKABLE void endHover();

Q_SIGNALS:
    void inputsChanged();
    void chartChanged();
    void geometryChanged();
    void hoverChanged();

private:
    void relayout();
    void setHoverIndex(int index);
    bool hoverShown() const { return m_hoverIndex >= 0 && m_hoverIndex < int(m_rows.size()); }
    QList<QPointF> hoverPoint() const;
    QList<QPointF> pointsOf(bool current) const;

    TrendComparisonChartInput m_chart;
    std::vector<TrendChartRow> m_rows;
    int m_labelStep = 1;
    chart::BandChartFrame m_band;
    int m_hoverIndex = -1;
};

} // namespace fenlark::insights
