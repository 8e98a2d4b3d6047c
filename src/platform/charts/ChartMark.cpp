#include "platform/charts/ChartMark.h"

#include <QPainter>

#include <algorithm>

namespace fenlark::charts {

void ChartMark::setVisible(bool visible) { assign(m_visible, visible); }
void ChartMark::setClipped(bool clipped) { assign(m_clipped, clipped); }
void ChartMark::setClipX(qreal x) { assign(m_clipX, x); }
void ChartMark::setClipWidth(qreal width) { assign(m_clipWidth, width); }

void ChartMark::draw(QPainter &painter, const ChartFrame &frame) const
{
    if (!m_visible)
        return;
    if (m_clipped && !(m_clipWidth > 0))
        return;
    painter.save();
    if (m_clipped) {
        // Only the horizontal band: strokes may reach above and below the frame.
        const qreal tall = std::max<qreal>(frame.bounds.height(), 1) * 4;
        painter.setClipRect(QRectF(m_clipX, frame.bounds.top() - tall, m_clipWidth, frame.bounds.height() + 2 * tall));
    }
    paint(painter, frame);
    painter.restore();
}

} // namespace fenlark::charts
