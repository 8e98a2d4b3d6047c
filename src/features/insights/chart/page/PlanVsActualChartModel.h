#pragma once

#include "features/insights/chart/page/BandValues.h"
#include "features/insights/chart/rules/BandChartFrame.h"
#include "platform/charts/HoverValues.h"
#include "platform/charts/PlotValues.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::insights {

// Everything the plan-versus-actual section draws, from the months it is given: the bars by
// colour, the scale with its labels, the month labels, the legend, the hover band and its
// read-out. The view reports the chart's size, the widest y label, the label line height and
// the read-out card's size; the pointer goes to hoverAt and endHover. Main thread only.
class PlanVsActualChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overview's view model")
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY inputsChanged FINAL)
    // The axis labels' font: the y labels' widest text and the line height set the plot's room.
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal readoutWidth READ readoutWidth WRITE setReadoutWidth NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal readoutHeight READ readoutHeight WRITE setReadoutHeight NOTIFY inputsChanged FINAL)

    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY monthsChanged FINAL)
    Q_PROPERTY(QVariantList legend READ legend NOTIFY monthsChanged FINAL)
    // The plot, its domains, and the value labels at the ticks.
    Q_PROPERTY(fenlark::charts::PlotValues frame READ plotValues NOTIFY geometryChanged FINAL)
    // The months' bands: the budget bar leading, the actual one trailing; the months' names.
    Q_PROPERTY(fenlark::insights::BandValues bands READ bandValues NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> budgetPoints READ budgetPoints NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> underPoints READ underPoints NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> overPoints READ overPoints NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> noBudgetPoints READ noBudgetPoints NOTIFY geometryChanged FINAL)

    // The hovered month: the read-out's period line and its band's highlight.
    Q_PROPERTY(fenlark::charts::HoverValues hover READ hoverValues NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QString readoutBudget READ readoutBudget NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QString readoutActual READ readoutActual NOTIFY hoverChanged FINAL)
    Q_PROPERTY(Tone readoutActualTone READ readoutActualTone NOTIFY hoverChanged FINAL)
    Q_PROPERTY(qreal readoutX READ readoutX NOTIFY hoverChanged FINAL)
    Q_PROPERTY(qreal readoutY READ readoutY NOTIFY hoverChanged FINAL)

    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT FINAL)
    Q_PROPERTY(QString accessibilityLabel READ accessibilityLabel CONSTANT FINAL)
    Q_PROPERTY(QString budgetSeries READ budgetSeries CONSTANT FINAL)
    Q_PROPERTY(QString actualSeries READ actualSeries CONSTANT FINAL)

public:
    enum class Tone {
        Budget = int(chart::PlanTone::Budget),
        UnderBudget = int(chart::PlanTone::UnderBudget),
        OverBudget = int(chart::PlanTone::OverBudget),
        NoBudget = int(chart::PlanTone::NoBudget),
    };
    Q_ENUM(Tone)

    // The read-out card sits this far below the plot's top.
    static constexpr double kReadoutSpacing = 4;

    explicit PlanVsActualChartModel(QObject *parent = nullptr);

    // The months to chart, in the order given (the month view's recent variance).
    void setVariance(std::vector<AnalyticsMonthlyComparison> months);
    const std::vector<AnalyticsMonthlyComparison> &variance() const { return m_months; }

    qreal width() const { return m_band.input().size.width(); }
    void setWidth(qreal width);
    qreal height() const { return m_band.input().size.height(); }
    void setHeight(qreal height);
    QFont labelFont() const { return m_band.labelFont(); }
    void setLabelFont(const QFont &font);
    qreal readoutWidth() const { return m_readoutSize.width(); }
    void setReadoutWidth(qreal width);
    qreal readoutHeight() const { return m_readoutSize.height(); }
    void setReadoutHeight(qreal height);

    bool isEmpty() const { return m_months.empty(); }
    QVariantList legend() const;
    charts::PlotValues plotValues() const { return charts::PlotValues::of(m_band.frame(), m_band.tickText()); }
    QVariantList xLabels() const;
    BandValues bandValues() const { return BandValues::of(m_band, xLabels()); }
    QList<QPointF> budgetPoints() const { return pointsOf(Tone::Budget); }
    QList<QPointF> underPoints() const { return pointsOf(Tone::UnderBudget); }
    QList<QPointF> overPoints() const { return pointsOf(Tone::OverBudget); }
    QList<QPointF> noBudgetPoints() const { return pointsOf(Tone::NoBudget); }
    const chart::PlanLayout &layout() const { return m_band.layout(); }
    const charts::PlotFrame &frame() const { return m_band.frame(); }

    charts::HoverValues hoverValues() const;
    QString readoutBudget() const;
    QString readoutActual() const;
    Tone readoutActualTone() const;
    qreal readoutX() const { return readoutRect().x(); }
    qreal readoutY() const { return readoutRect().y(); }

    QString title() const;
    QString emptyText() const;
    QString accessibilityLabel() const;
    QString budgetSeries() const;
    QString actualSeries() const;

    // The pointer at chart x `x` (continuous hover), and the pointer gone.
    Q_INVOKABLE void hoverAt(qreal x);
    Q_INVOKABLE void endHover();

Q_SIGNALS:
    void inputsChanged();
    void monthsChanged();
    void geometryChanged();
    void hoverChanged();

private:
    void relayout();
    void setHoverIndex(int index);
    QList<QPointF> pointsOf(Tone tone) const;
    QRectF readoutRect() const;

    std::vector<AnalyticsMonthlyComparison> m_months;
    std::vector<chart::PlanBar> m_bars;
    chart::PlanBands m_bands;
    chart::BandChartFrame m_band;
    QSizeF m_readoutSize;
    int m_hoverIndex = -1;
};

} // namespace fenlark::insights
