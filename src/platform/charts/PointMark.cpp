#include "platform/charts/PointMark.h"

#include "platform/charts/ChartPaths.h"

#include <QPainter>

namespace fenlark::charts {

void PointMark::setPoints(const QList<QPointF> &points) { assign(m_points, points); }
void PointMark::setColor(const QColor &color) { assign(m_color, color); }
void PointMark::setSymbolSize(qreal size) { assign(m_symbolSize, size); }

void PointMark::paint(QPainter &painter, const ChartFrame &frame) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    for (const QPointF &point : m_points) {
        const QRectF rect = pointSymbolRect({frame.x.map(point.x()), frame.y.map(point.y())}, m_symbolSize);
        if (!rect.isEmpty())
            painter.drawEllipse(rect);
    }
}

} // namespace fenlark::charts
