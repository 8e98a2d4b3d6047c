/*
 * Turns a mark's visibility and band settings into a clip and runs the subclass's paint() inside
 * it. The setters go through assign(), so writing an equal value emits no changed(). draw() reads
 * the result of clipRect() three ways: no value means unclipped, an empty rectangle means skip
 * painting, anything else becomes the painter's clip.
 */
#include "platform/charts/ChartMark.h"

#include <QPainter>

#include <algorithm>

namespace fenlark::charts {

void ChartMark::setVisible(bool visible) { assign(m_visible, visible); }
void ChartMark::setClipped(bool clipped) { assign(m_clipped, clipped); }
void ChartMark::setClipX(qreal x) { assign(m_clipX, x); }
void ChartMark::setClipWidth(qreal width) { assign(m_clipWidth, width); }
void ChartMark::setClippedY(bool clipped) { assign(m_clippedY, clipped); }
void ChartMark::setClipY(qreal y) { assign(m_clipY, y); }
void ChartMark::setClipHeight(qreal height) { assign(m_clipHeight, height); }

std::optional<QRectF> ChartMark::clipRect(const ChartFrame &frame) const
{
    if (!m_clipped && !m_clippedY)
        return std::nullopt;
    // A band limits one direction only: strokes may reach past the frame in the other.
    const qreal tall = std::max<qreal>(frame.bounds.height(), 1) * 4;
    const qreal wide = std::max<qreal>(frame.bounds.width(), 1) * 4;
    // For bounds of 200 x 100 at the origin this spans x -800 ... 1000 and y -400 ... 500; a band
    // at clipX 50, 30 wide, then narrows only x, to 50 ... 80.
    QRectF rect(frame.bounds.left() - wide, frame.bounds.top() - tall, frame.bounds.width() + 2 * wide,
                frame.bounds.height() + 2 * tall);
    if (m_clipped) {
        if (!(m_clipWidth > 0))
            return QRectF();
        rect.setLeft(m_clipX);
        // Must follow setLeft(), which keeps the right edge and so changes the width.
        rect.setWidth(m_clipWidth);
    }
    if (m_clippedY) {
        if (!(m_clipHeight > 0))
            return QRectF();
        rect.setTop(m_clipY);
        rect.setHeight(m_clipHeight);
    }
    return rect;
}

void ChartMark::draw(QPainter &painter, const ChartFrame &frame) const
{
    if (!m_visible)
        return;
    const std::optional<QRectF> clip = clipRect(frame);
    if (clip && clip->isEmpty())
        return;
    painter.save();
    if (clip)
        painter.setClipRect(*clip);
    paint(painter, frame);
    painter.restore();
}

} // namespace fenlark::charts
