/*
 * Strokes a path through the data points, mapped by the frame's two scales.
 */
#include "platform/charts/LineMark.h"

#include "platform/charts/ChartPaths.h"

#include <QPainter>

namespace fenlark::charts {

void LineMark::setPoints(const QList<QPointF> &points) { assign(m_points, points); }
void LineMark::setCurve(Curve curve) { assign(m_curve, curve); }

void LineMark::paint(QPainter &painter, const ChartFrame &frame) const
{
    painter.setPen(pen());
    // A brush left on the painter would otherwise fill the area between the path's ends.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(linePath(m_points, frame.x, frame.y, Interpolation(m_curve)));
}

} // namespace fenlark::charts
