#pragma once

#include "features/investments/exports/InvestmentValueHistory.h"
#include "platform/charts/HoverValues.h"
#include "platform/charts/PlotFrame.h"
#include "platform/charts/PlotValues.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::investments {

// What the hero's value chart draws: the area and line through the points (x each point's
// index), the value axis with its grid on the trailing edge, the date labels and the hovered
// point's rule, dot and read-out. The view gives it its size; it keeps the plot on a PlotFrame.
class InvestmentsValueChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The investments page makes its chart.")
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY frameChanged FINAL)
    Q_PROPERTY(QList<QPointF> points READ points NOTIFY pointsChanged FINAL)
    // The dot of a lone point, else empty.
    Q_PROPERTY(QList<QPointF> lonePoints READ lonePoints NOTIFY pointsChanged FINAL)
    // The plot with its grid; its tick labels the value labels on the trailing edge.
    Q_PROPERTY(fenlark::charts::PlotValues frame READ plotValues NOTIFY frameChanged FINAL)
    // {x, label, anchor} under the plot; anchor a LabelAnchor.
    Q_PROPERTY(QVariantList dateLabels READ dateLabels NOTIFY dateLabelsChanged FINAL)
    // The hovered point: its date as the title, its value as the text, its dot.
    Q_PROPERTY(fenlark::charts::HoverValues hover READ hoverValues NOTIFY hoverChanged FINAL)

public:
    enum class LabelAnchor { Top, TopLeading, TopTrailing };
    Q_ENUM(LabelAnchor)

    explicit InvestmentsValueChartModel(QObject *parent = nullptr);

    // New points drop the hover: a new range or a new history.
    void setPoints(std::vector<InvestmentValuePoint> points);

    QSizeF size() const { return m_frame.size(); }
    void setSize(QSizeF size);
    const charts::PlotFrame &frame() const { return m_frame; }
    int widthSteps() const { return m_widthSteps; }

    const QList<QPointF> &points() const { return m_chartPoints; }
    QList<QPointF> lonePoints() const;
    charts::PlotValues plotValues() const;
    const QVariantList &dateLabels() const { return m_dateLabels; }

    charts::HoverValues hoverValues() const;
    // The point nearest the pointer at chart x `x`, clamped to the points; nothing before the
    // chart has a size or without points.
    Q_INVOKABLE void hoverAt(qreal x);
    Q_INVOKABLE void endHover();

Q_SIGNALS:
    void frameChanged();
    void pointsChanged();
    void dateLabelsChanged();
    void hoverChanged();

private:
    void rebuildFrame();
    void rebuildDateLabels();
    void setHover(int index);
    const InvestmentValuePoint *hoveredPoint() const;

    std::vector<InvestmentValuePoint> m_points;
    QList<QPointF> m_chartPoints;
    charts::PlotFrame m_frame;
    int m_widthSteps = 60;
    QVariantList m_dateLabels;
    int m_hoverIndex = -1;
};

} // namespace fenlark::investments
