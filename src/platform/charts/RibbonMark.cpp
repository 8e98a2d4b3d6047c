/*
 * Builds a closed band outline in pixels from data values and fills it. An empty path from
 * ribbonPath is the signal to paint that there is nothing to draw.
 */
#include "platform/charts/RibbonMark.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fenlark::charts {

void RibbonMark::setStartX(qreal x) { assign(m_startX, x); }
void RibbonMark::setEndX(qreal x) { assign(m_endX, x); }
void RibbonMark::setLeftY(qreal y) { assign(m_leftY, y); }
void RibbonMark::setRightY(qreal y) { assign(m_rightY, y); }
void RibbonMark::setThickness(qreal thickness) { assign(m_thickness, thickness); }

QPainterPath RibbonMark::ribbonPath(const ChartFrame &frame) const
{
    QPainterPath path;
    const double values[] = {m_startX, m_endX, m_leftY, m_rightY, m_thickness};
    if (!std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); }))
        return path;
    // The cast gives std::max two arguments of one type, as Qt can be built with qreal as float.
    const double thickness = std::max(double(m_thickness), 0.0);
    // Mapping is affine, so the curves' control points map like their ends.
    const double x0 = frame.x.map(m_startX);
    const double x1 = frame.x.map(m_endX);
    const double mid = (x0 + x1) / 2;
    const double leftTop = frame.y.map(m_leftY);
    const double rightTop = frame.y.map(m_rightY);
    // Thickness is added before mapping, so it is in data units: at 2 pixels per unit, a thickness
    // of 5 covers 10 pixels.
    const double leftBottom = frame.y.map(m_leftY + thickness);
    const double rightBottom = frame.y.map(m_rightY + thickness);
    path.moveTo(x0, leftTop);
    path.cubicTo(mid, leftTop, mid, rightTop, x1, rightTop);
    path.lineTo(x1, rightBottom);
    // The second edge runs back from right to left, so the outline goes round once and closing it
    // adds the straight side at x0.
    path.cubicTo(mid, rightBottom, mid, leftBottom, x0, leftBottom);
    path.closeSubpath();
    return path;
}

void RibbonMark::paint(QPainter &painter, const ChartFrame &frame) const
{
    const QPainterPath path = ribbonPath(frame);
    if (path.isEmpty())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    painter.drawPath(path);
}

} // namespace fenlark::charts
