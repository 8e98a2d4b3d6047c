#pragma once

#include "platform/charts/ChartMark.h"

#include <QColor>
#include <QList>
#include <QPointF>

namespace fenlark::charts {

// A filled circle at each of `points` (data values), sized by area: `symbolSize` square points,
// as chart symbols are; a point that is not finite is left out.
class PointMark : public fenlark::charts::ChartMark
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QPointF> points READ points WRITE setPoints NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
    Q_PROPERTY(qreal symbolSize READ symbolSize WRITE setSymbolSize NOTIFY changed FINAL)

public:
    using ChartMark::ChartMark;

    QList<QPointF> points() const { return m_points; }
    void setPoints(const QList<QPointF> &points);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal symbolSize() const { return m_symbolSize; }
    void setSymbolSize(qreal size);

protected:
    void paint(QPainter &painter, const ChartFrame &frame) const override;

private:
    QList<QPointF> m_points;
    QColor m_color = Qt::black;
    qreal m_symbolSize = 50;
};

} // namespace fenlark::charts
