#pragma once

#include "features/insights/mirror/rules/CashFlowMirrorGeometry.h"
#include "features/insights/rules/MirrorChartModel.h"
#include "platform/charts/HoverValues.h"
#include "platform/charts/PlotValues.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace fenlark::insights {

// The income-and-spending mirror chart: one column per period with income rising from a zero
// line and spending hanging below it, the net as a line (green above zero, red below) with a
// dot per column, a dashed grid with amount ticks, the period labels, the hovered column with its
// tooltip card, the picked column and the legend. The owner sets the periods, the texts and the
// pick in C++; the view reports the chart's width and the tooltip card's size and sends the
// pointer to hoverAt, endHover and clickAt. Geometry is in the chart's own points; the marks'
// points are in the canvas's data space, which is the chart's points with y growing upwards.
// A change of periods moves the old shapes into the new ones as `progress` runs from 0 to 1.
// Main thread only.
class CashFlowMirrorChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the section that shows it")
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal height READ height NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal tooltipWidth READ tooltipWidth WRITE setTooltipWidth NOTIFY hoverChanged FINAL)
    Q_PROPERTY(qreal tooltipHeight READ tooltipHeight WRITE setTooltipHeight NOTIFY hoverChanged FINAL)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY geometryChanged FINAL)

    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY rowsChanged FINAL)
    Q_PROPERTY(bool selectable READ selectable NOTIFY rowsChanged FINAL)
    Q_PROPERTY(bool showsOverspentLegend READ showsOverspentLegend NOTIFY rowsChanged FINAL)
    Q_PROPERTY(bool netMixed READ netMixed NOTIFY rowsChanged FINAL)
    Q_PROPERTY(Tone netTone READ netTone NOTIFY rowsChanged FINAL)

    Q_PROPERTY(qreal dotSymbolSize READ dotSymbolSize CONSTANT FINAL)
    Q_PROPERTY(qreal hoverDotSymbolSize READ hoverDotSymbolSize CONSTANT FINAL)
    // The plot; the amount ticks with their labels, and the grid in the canvas's data space.
    Q_PROPERTY(fenlark::charts::PlotValues frame READ plotValues NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal slotWidth READ slotWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal barWidth READ barWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal zeroY READ zeroY NOTIFY geometryChanged FINAL)
    // The canvas's data values of the zero line (the bars' baseline).
    Q_PROPERTY(qreal baselineValue READ baselineValue NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QVariantList columnLabels READ columnLabels NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal columnLabelY READ columnLabelY NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> incomePoints READ incomePoints NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> incomeDimPoints READ incomeDimPoints NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> spendPoints READ spendPoints NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> spendDimPoints READ spendDimPoints NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> netPoints READ netPoints NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> positiveDots READ positiveDots NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QList<QPointF> negativeDots READ negativeDots NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QList<QPointF> zeroDots READ zeroDots NOTIFY hoverChanged FINAL)

    // The hovered column: the tooltip's title and the net's dot.
    Q_PROPERTY(fenlark::charts::HoverValues hover READ hoverValues NOTIFY hoverChanged FINAL)
    Q_PROPERTY(qreal hoverColumnX READ hoverColumnX NOTIFY hoverChanged FINAL)
    Q_PROPERTY(Tone hoverTone READ hoverTone NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QString tooltipIncome READ tooltipIncome NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QString tooltipSpend READ tooltipSpend NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QString tooltipNetLabel READ tooltipNetLabel NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QString tooltipNet READ tooltipNet NOTIFY hoverChanged FINAL)
    Q_PROPERTY(qreal tooltipX READ tooltipX NOTIFY hoverChanged FINAL)
    Q_PROPERTY(qreal tooltipY READ tooltipY NOTIFY hoverChanged FINAL)

public:
    // The colour of a net: gain green, loss red, faint ink.
    enum class Tone { Positive, Negative, Zero };
    Q_ENUM(Tone)

    // Dots are sized by area: 7 points across, 10 for the hovered column.
    static constexpr double kDotDiameter = 7;
    static constexpr double kHoverDotDiameter = 10;
    static constexpr double kBarShare = 0.4;

    using RowText = std::function<QString(const MirrorRow &)>;

    // What the owner decides once: the word for one period in the summary, whether leading
    // empty periods are left out, the plot's height, the texts under the columns and over the
    // tooltip (none: the row's label) and the text shown when there is nothing to draw.
    struct Options
    {
        QString periodNoun;
        bool trimLeadingEmpty = false;
        double height = 220;
        RowText tickLabel;
        RowText fullLabel;
        QString emptyText;
    };

    explicit CashFlowMirrorChartModel(QObject *parent = nullptr);

    void setOptions(Options options);
    void setBuckets(std::vector<CashFlowBucket> buckets);
    // The picked period; none highlights every column.
    void setSelectedKey(std::optional<QString> key);
    // Whether a click picks a column (and the pointer is the pointing hand).
    void setSelectable(bool selectable);

    const MirrorChartModel &model() const { return m_model; }
    const mirror::MirrorPlot &plot() const { return m_plot; }

    qreal width() const { return m_width; }
    void setWidth(qreal width);
    qreal height() const { return m_options.height; }
    qreal tooltipWidth() const { return m_tooltipSize.width(); }
    void setTooltipWidth(qreal width);
    qreal tooltipHeight() const { return m_tooltipSize.height(); }
    void setTooltipHeight(qreal height);
    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);

    bool isEmpty() const;
    QString emptyText() const { return m_options.emptyText; }
    QString summary() const { return m_model.summary; }
    bool selectable() const { return m_selectable; }
    bool showsOverspentLegend() const;
    bool netMixed() const { return m_model.netMixed; }
    Tone netTone() const;

    charts::PlotValues plotValues() const;
    qreal slotWidth() const { return m_plot.slotWidth; }
    qreal barWidth() const { return kBarShare * m_plot.slotWidth; }
    qreal zeroY() const { return m_plot.zeroY(); }
    qreal baselineValue() const { return m_options.height - m_plot.zeroY(); }
    QVariantList columnLabels() const;
    qreal columnLabelY() const { return m_plot.bottom + 15; }
    QList<QPointF> incomePoints() const { return barPoints(true, true); }
    QList<QPointF> incomeDimPoints() const { return barPoints(true, false); }
    QList<QPointF> spendPoints() const { return barPoints(false, true); }
    QList<QPointF> spendDimPoints() const { return barPoints(false, false); }
    QList<QPointF> netPoints() const;
    QList<QPointF> positiveDots() const { return dots(Tone::Positive); }
    QList<QPointF> negativeDots() const { return dots(Tone::Negative); }
    QList<QPointF> zeroDots() const { return dots(Tone::Zero); }

    int hoverIndex() const { return m_hover ? m_hover->index : -1; }
    qreal hoverColumnX() const { return m_hover ? m_plot.columnLeft(m_hover->index) : 0; }
    charts::HoverValues hoverValues() const;
    Tone hoverTone() const;
    QString tooltipIncome() const;
    QString tooltipSpend() const;
    QString tooltipNetLabel() const;
    QString tooltipNet() const;
    qreal tooltipX() const { return tooltipOrigin().x(); }
    qreal tooltipY() const { return tooltipOrigin().y(); }

    static Tone toneOf(double net);
    // A circle's symbol size (its area) for a diameter.
    static qreal symbolSize(qreal diameter);
    qreal dotSymbolSize() const { return symbolSize(kDotDiameter); }
    qreal hoverDotSymbolSize() const { return symbolSize(kHoverDotDiameter); }

    // The pointer at (x, y) in the chart, moving; the pointer gone; a click at chart x `x`.
    Q_INVOKABLE void hoverAt(qreal x, qreal y);
    Q_INVOKABLE void endHover();
    Q_INVOKABLE void clickAt(qreal x);

Q_SIGNALS:
    void rowsChanged();
    void geometryChanged();
    void hoverChanged();
    // The old shapes are set to move into the new ones: the view runs `progress` to 1.
    void transitionStarted();
    // A click picked the column of `key`.
    void picked(const QString &key);

private:
    struct Shown
    {
        double income = 0;
        double spend = 0;
        double net = 0;
    };
    struct Hover
    {
        int index = 0;
        QPointF point;
    };

    void rebuild();
    void relayout();
    std::vector<Shown> shownNow() const;
    bool isStrong(int index) const;
    QList<QPointF> barPoints(bool income, bool strong) const;
    QList<QPointF> dots(Tone tone) const;
    QPointF tooltipOrigin() const;
    const MirrorRow *hoveredRow() const;
    QPointF data(double x, double y) const { return {x, m_options.height - y}; }

    Options m_options;
    std::vector<CashFlowBucket> m_buckets;
    std::optional<QString> m_selectedKey;
    bool m_selectable = false;
    MirrorChartModel m_model;
    // The amounts and axis ends drawn at progress 0 and at 1.
    std::vector<Shown> m_from;
    std::vector<Shown> m_to;
    double m_fromLo = 0, m_fromHi = 0, m_toLo = 0, m_toHi = 0;
    std::vector<Shown> m_shown;
    qreal m_progress = 1;
    qreal m_width = 0;
    QSizeF m_tooltipSize;
    mirror::MirrorPlot m_plot{QSizeF(), 0, 0, 0};
    std::optional<Hover> m_hover;
};

} // namespace fenlark::insights
