/*
 * Paints the filled area of a chart: the setters pass new values through assign, and paint has
 * areaPath build one outline and fills it.
 */
#include "platform/charts/AreaMark.h"

#include "platform/charts/ChartPaths.h"

#include <QLinearGradient>
#include <QPainter>

namespace fenlark::charts {

void AreaMark::setPoints(const QList<QPointF> &points) { assign(m_points, points); }
void AreaMark::setCurve(Curve curve) { assign(m_curve, curve); }
void AreaMark::setTopColor(const QColor &color) { assign(m_topColor, color); }
void AreaMark::setBottomColor(const QColor &color) { assign(m_bottomColor, color); }
void AreaMark::setToBottomEdge(bool on) { assign(m_toBottomEdge, on); }
void AreaMark::setBaselineValue(qreal value) { assign(m_baselineValue, value); }

void AreaMark::paint(QPainter &painter, const ChartFrame &frame) const
{
    // Both branches give a pixel y; only the data value has to go through the scale.
    const double baseline = m_toBottomEdge ? frame.bounds.bottom() : frame.y.map(m_baselineValue);
    const QPainterPath path = areaPath(m_points, frame.x, frame.y, baseline, Interpolation(m_curve));
    if (path.isEmpty())
        return;
    painter.setPen(Qt::NoPen);
    if (m_topColor == m_bottomColor) {
        painter.setBrush(m_topColor);
    } else {
        // The gradient spans the canvas, not the path, so a colour belongs to a height and a low
        // area shows only the lower part of the blend.
        QLinearGradient gradient(frame.bounds.topLeft(), frame.bounds.bottomLeft());
        gradient.setColorAt(0, m_topColor);
        gradient.setColorAt(1, m_bottomColor);
        painter.setBrush(gradient);
    }
    painter.drawPath(path);
}

} // namespace fenlark::charts
