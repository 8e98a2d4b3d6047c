/*
 * Turns data points into filled bars in pixels. The single-point and the indexed methods both end
 * in rectFor and shapeFor; the indexed ones first pick the point's own base and shift. shapeFor
 * builds on the rectangle from rectFor, and an empty result from either means there is no bar to
 * draw, which paint relies on to skip points.
 */
#include "platform/charts/BarMark.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fenlark::charts {

void BarMark::setBarWidth(qreal width) { assign(m_barWidth, width); }
void BarMark::setBaselineValue(qreal value) { assign(m_baselineValue, value); }
void BarMark::setBandOffset(qreal offset) { assign(m_bandOffset, offset); }
void BarMark::setCornerRadius(qreal radius) { assign(m_cornerRadius, radius); }
void BarMark::setBaselines(const QList<qreal> &baselines) { assign(m_baselines, baselines); }
void BarMark::setOffsets(const QList<qreal> &offsets) { assign(m_offsets, offsets); }
void BarMark::setColors(const QList<QColor> &colors) { assign(m_colors, colors); }

QRectF BarMark::barRect(QPointF point, const ChartFrame &frame) const
{
    return rectFor(point, m_baselineValue, m_bandOffset, frame);
}

QPainterPath BarMark::barShape(QPointF point, const ChartFrame &frame) const
{
    return shapeFor(point, m_baselineValue, m_bandOffset, frame);
}

QRectF BarMark::barRectAt(int index, const ChartFrame &frame) const
{
    if (index < 0 || index >= points().size())
        return {};
    // With three points and baselines {2, 5}, points 0 and 1 start at 2 and 5, and point 2 at
    // baselineValue.
    return rectFor(shifted(index), index < m_baselines.size() ? m_baselines[index] : m_baselineValue, m_bandOffset, frame);
}

QPainterPath BarMark::barShapeAt(int index, const ChartFrame &frame) const
{
    if (index < 0 || index >= points().size())
        return {};
    return shapeFor(shifted(index), index < m_baselines.size() ? m_baselines[index] : m_baselineValue, m_bandOffset, frame);
}

QPointF BarMark::shifted(int index) const
{
    // The index is not checked here; barRectAt and barShapeAt do that before calling.
    const QPointF point = points()[index];
    return index < m_offsets.size() ? QPointF(point.x() + m_offsets[index], point.y()) : point;
}

QRectF BarMark::rectFor(QPointF point, qreal baseline, qreal offset, const ChartFrame &frame) const
{
    // Written as !(width > 0) so that a NaN width is turned away as well, which a test for <= 0
    // would let through.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()) || !std::isfinite(baseline) || !std::isfinite(offset)
        || !(m_barWidth > 0))
        return {};
    // The offset is added after mapping because it is in pixels; the shift from shifted is in data
    // values and goes through the scale.
    const double x = frame.x.map(point.x()) + offset;
    const double top = frame.y.map(point.y());
    const double base = frame.y.map(baseline);
    if (!std::isfinite(x) || !std::isfinite(top) || !std::isfinite(base))
        return {};
    // min and max order the edges, so a bar below its baseline still has a positive height.
    return QRectF(QPointF(x - m_barWidth / 2, std::min(top, base)), QPointF(x + m_barWidth / 2, std::max(top, base)));
}

QPainterPath BarMark::shapeFor(QPointF point, qreal baseline, qreal offset, const ChartFrame &frame) const
{
    QPainterPath path;
    const QRectF bar = rectFor(point, baseline, offset, frame);
    // A value equal to its baseline gives a height of 0 and so no outline.
    if (bar.isEmpty())
        return path;
    // A bar 8 wide and 3 high with cornerRadius 6 gets min(4, 3) = 3, which keeps the arcs inside
    // the bar; a negative or non-finite radius gives square corners.
    const double radius = std::isfinite(m_cornerRadius)
                              ? std::clamp(double(m_cornerRadius), 0.0, std::min(bar.width() / 2, bar.height()))
                              : 0.0;
    if (radius == 0) {
        path.addRect(bar);
        return path;
    }
    // The value end is the top for a bar above its baseline (pixel y grows downwards).
    const bool roundTop = frame.y.map(point.y()) <= frame.y.map(baseline);
    const double d = 2 * radius;
    if (roundTop) {
        path.moveTo(bar.left(), bar.bottom());
        path.lineTo(bar.left(), bar.top() + radius);
        // Qt counts arc angles anticlockwise from three o'clock, so 180 with a sweep of -90 runs
        // from the left side up to the top edge.
        path.arcTo(QRectF(bar.left(), bar.top(), d, d), 180, -90);
        path.lineTo(bar.right() - radius, bar.top());
        path.arcTo(QRectF(bar.right() - d, bar.top(), d, d), 90, -90);
        path.lineTo(bar.right(), bar.bottom());
    } else {
        path.moveTo(bar.left(), bar.top());
        path.lineTo(bar.right(), bar.top());
        path.lineTo(bar.right(), bar.bottom() - radius);
        path.arcTo(QRectF(bar.right() - d, bar.bottom() - d, d, d), 0, -90);
        path.lineTo(bar.left() + radius, bar.bottom());
        path.arcTo(QRectF(bar.left(), bar.bottom() - d, d, d), 270, -90);
    }
    path.closeSubpath();
    return path;
}

void BarMark::paint(QPainter &painter, const ChartFrame &frame) const
{
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < points().size(); ++i) {
        const QPainterPath bar = barShapeAt(i, frame);
        if (bar.isEmpty())
            continue;
        // The index counts points, not drawn bars, so a skipped point does not shift the colours
        // of those after it.
        painter.setBrush(i < m_colors.size() ? m_colors[i] : color());
        painter.drawPath(bar);
    }
}

} // namespace fenlark::charts
