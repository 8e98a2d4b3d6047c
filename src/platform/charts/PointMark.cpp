/*
 * Fills a circle for each data point, its centre mapped through the frame's scales.
 */
#include "platform/charts/PointMark.h"

#include "platform/charts/ChartPaths.h"

#include <QPainter>

namespace fenlark::charts {

void PointMark::setSymbolSize(qreal size) { assign(m_symbolSize, size); }

void PointMark::paint(QPainter &painter, const ChartFrame &frame) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    for (const QPointF &point : points()) {
        const QRectF rect = pointSymbolRect({frame.x.map(point.x()), frame.y.map(point.y())}, m_symbolSize);
        // An empty rectangle skips this point alone; the loop carries on with the rest.
        if (!rect.isEmpty())
            painter.drawEllipse(rect);
    }
}

} // namespace fenlark::charts
