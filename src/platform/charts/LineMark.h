#pragma once

#include "platform/charts/StrokedMark.h"

#include <QList>
#include <QPointF>

namespace fenlark::charts {

// Straight segments through `points` (data values), in order; a non-finite point is a gap.
class LineMark : public fenlark::charts::StrokedMark
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QPointF> points READ points WRITE setPoints NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::charts::ChartMark::Curve curve READ curve WRITE setCurve NOTIFY changed FINAL)

public:
    using StrokedMark::StrokedMark;

    QList<QPointF> points() const { return m_points; }
    void setPoints(const QList<QPointF> &points);
    Curve curve() const { return m_curve; }
    void setCurve(Curve curve);

protected:
    void paint(QPainter &painter, const ChartFrame &frame) const override;

private:
    QList<QPointF> m_points;
    Curve m_curve = Curve::Linear;
};

} // namespace fenlark::charts
