#pragma once

#include "platform/charts/ChartMark.h"

#include <QColor>
#include <QList>
#include <QPointF>

namespace fenlark::charts {

// The region between the line through `points` and a baseline, filled with a vertical gradient
// from topColor at the top of the canvas to bottomColor at its bottom (one colour when equal).
// The baseline is the bottom edge of the canvas, or the data value `baselineValue` when
// `toBottomEdge` is off.
// Bases are named in full: the QML type registrar does not resolve them otherwise.
class AreaMark : public fenlark::charts::ChartMark
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QPointF> points READ points WRITE setPoints NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::charts::ChartMark::Curve curve READ curve WRITE setCurve NOTIFY changed FINAL)
    Q_PROPERTY(QColor topColor READ topColor WRITE setTopColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor bottomColor READ bottomColor WRITE setBottomColor NOTIFY changed FINAL)
    Q_PROPERTY(bool toBottomEdge READ toBottomEdge WRITE setToBottomEdge NOTIFY changed FINAL)
    Q_PROPERTY(qreal baselineValue READ baselineValue WRITE setBaselineValue NOTIFY changed FINAL)

public:
    using ChartMark::ChartMark;

    QList<QPointF> points() const { return m_points; }
    void setPoints(const QList<QPointF> &points);
    Curve curve() const { return m_curve; }
    void setCurve(Curve curve);
    QColor topColor() const { return m_topColor; }
    void setTopColor(const QColor &color);
    QColor bottomColor() const { return m_bottomColor; }
    void setBottomColor(const QColor &color);
    bool toBottomEdge() const { return m_toBottomEdge; }
    void setToBottomEdge(bool on);
    qreal baselineValue() const { return m_baselineValue; }
    void setBaselineValue(qreal value);

protected:
    void paint(QPainter &painter, const ChartFrame &frame) const override;

private:
    QList<QPointF> m_points;
    Curve m_curve = Curve::Linear;
    QColor m_topColor = Qt::black;
    QColor m_bottomColor = Qt::black;
    bool m_toBottomEdge = true;
    qreal m_baselineValue = 0;
};

} // namespace fenlark::charts
