#include "platform/charts/BarMark.h"

#include <QPainter>

#include <cmath>

namespace fenlark::charts {

void BarMark::setPoints(const QList<QPointF> &points) { assign(m_points, points); }
void BarMark::setColor(const QColor &color) { assign(m_color, color); }
void BarMark::setBarWidth(qreal width) { assign(m_barWidth, width); }
void BarMark::setBaselineValue(qreal value) { assign(m_baselineValue, value); }

QRectF BarMark::barRect(QPointF point, const ChartFrame &frame) const
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()) || !(m_barWidth > 0))
        return {};
    const double x = frame.x.map(point.x());
    const double top = frame.y.map(point.y());
    const double base = frame.y.map(m_baselineValue);
    if (!std::isfinite(x) || !std::isfinite(top) || !std::isfinite(base))
        return {};
    return QRectF(QPointF(x - m_barWidth / 2, std::min(top, base)), QPointF(x + m_barWidth / 2, std::max(top, base)));
}

void BarMark::paint(QPainter &painter, const ChartFrame &frame) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    for (const QPointF &point : m_points) {
        const QRectF bar = barRect(point, frame);
        if (!bar.isEmpty())
            painter.drawRect(bar);
    }
}

} // namespace fenlark::charts
