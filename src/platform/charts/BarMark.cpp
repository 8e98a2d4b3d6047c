#include "platform/charts/BarMark.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fenlark::charts {

void BarMark::setPoints(const QList<QPointF> &points) { assign(m_points, points); }
void BarMark::setColor(const QColor &color) { assign(m_color, color); }
void BarMark::setBarWidth(qreal width) { assign(m_barWidth, width); }
void BarMark::setBaselineValue(qreal value) { assign(m_baselineValue, value); }
void BarMark::setBandOffset(qreal offset) { assign(m_bandOffset, offset); }
void BarMark::setCornerRadius(qreal radius) { assign(m_cornerRadius, radius); }

QRectF BarMark::barRect(QPointF point, const ChartFrame &frame) const
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()) || !(m_barWidth > 0))
        return {};
    const double x = frame.x.map(point.x()) + m_bandOffset;
    const double top = frame.y.map(point.y());
    const double base = frame.y.map(m_baselineValue);
    if (!std::isfinite(x) || !std::isfinite(top) || !std::isfinite(base))
        return {};
    return QRectF(QPointF(x - m_barWidth / 2, std::min(top, base)), QPointF(x + m_barWidth / 2, std::max(top, base)));
}

QPainterPath BarMark::barShape(QPointF point, const ChartFrame &frame) const
{
    QPainterPath path;
    const QRectF bar = barRect(point, frame);
    if (bar.isEmpty())
        return path;
    const double radius = std::isfinite(m_cornerRadius)
                              ? std::clamp(double(m_cornerRadius), 0.0, std::min(bar.width() / 2, bar.height()))
                              : 0.0;
    if (radius == 0) {
        path.addRect(bar);
        return path;
    }
    // The value end is the top for a bar above its baseline (pixel y grows downwards).
    const bool roundTop = frame.y.map(point.y()) <= frame.y.map(m_baselineValue);
    const double d = 2 * radius;
    if (roundTop) {
        path.moveTo(bar.left(), bar.bottom());
        path.lineTo(bar.left(), bar.top() + radius);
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
    painter.setBrush(m_color);
    for (const QPointF &point : m_points) {
        const QPainterPath bar = barShape(point, frame);
        if (!bar.isEmpty())
            painter.drawPath(bar);
    }
}

} // namespace fenlark::charts
