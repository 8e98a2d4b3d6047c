/*
 * Draws one line at a mapped data value, with its ends taken from the canvas bounds instead of a
 * scale.
 */
#include "platform/charts/RuleMark.h"

#include <QPainter>

#include <cmath>

namespace fenlark::charts {

void RuleMark::setOrientation(Qt::Orientation orientation) { assign(m_orientation, orientation); }
void RuleMark::setValue(qreal value) { assign(m_value, value); }
void RuleMark::setStartInset(qreal inset) { assign(m_startInset, inset); }
void RuleMark::setEndInset(qreal inset) { assign(m_endInset, inset); }

void RuleMark::paint(QPainter &painter, const ChartFrame &frame) const
{
    const QRectF &b = frame.bounds;
    QLineF line;
    if (m_orientation == Qt::Horizontal) {
        const double y = frame.y.map(m_value);
        // Bounds from 0 to 300 with insets 40 and 10 give a line from x = 40 to x = 290.
        line = QLineF(b.left() + m_startInset, y, b.right() - m_endInset, y);
    } else {
        const double x = frame.x.map(m_value);
        line = QLineF(x, b.top() + m_startInset, x, b.bottom() - m_endInset);
    }
    // Testing the finished line covers the mapped value, the insets and the bounds in one place.
    if (!std::isfinite(line.x1()) || !std::isfinite(line.y1()) || !std::isfinite(line.x2()) || !std::isfinite(line.y2()))
        return;
    painter.setPen(pen());
    painter.drawLine(line);
}

} // namespace fenlark::charts
