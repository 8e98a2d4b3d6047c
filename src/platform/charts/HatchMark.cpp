/*
 * Paints a data rectangle as diagonal stripes. paint() runs inside ChartMark::draw(): pixelRect()
 * maps the rectangle to pixels, clipShape() rounds its corners, and stripes() lays lines over the
 * same area. The lines run past the area's sides, so the clip is what gives the bar its outline.
 */
#include "platform/charts/HatchMark.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace fenlark::charts {

namespace {

// Far more stripes than any bar can show; keeps a degenerate spacing from looping for ever.
constexpr int kMaxStripes = 4096;

} // namespace

void HatchMark::setRect(const QRectF &rect) { assign(m_rect, rect); }
void HatchMark::setCornerRadius(qreal radius) { assign(m_cornerRadius, radius); }
void HatchMark::setSpacing(qreal spacing) { assign(m_spacing, spacing); }
void HatchMark::setLineWidth(qreal width) { assign(m_lineWidth, width); }

QRectF HatchMark::pixelRect(const ChartFrame &frame) const
{
    const QRectF r = m_rect.normalized();
    const QPointF a(frame.x.map(r.left()), frame.y.map(r.top()));
    const QPointF b(frame.x.map(r.right()), frame.y.map(r.bottom()));
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return {};
    // Normalised again because y grows upwards in data and downwards in pixels, which swaps top
    // and bottom.
    return QRectF(a, b).normalized();
}

QPainterPath HatchMark::clipShape(const ChartFrame &frame) const
{
    QPainterPath path;
    const QRectF area = pixelRect(frame);
    if (area.isEmpty())
        return path;
    // The radius stops at half the shorter side: 6 on a 30 x 8 bar becomes 4.
    const double radius = std::isfinite(m_cornerRadius)
                              ? std::clamp(double(m_cornerRadius), 0.0, std::min(area.width(), area.height()) / 2)
                              : 0.0;
    path.addRoundedRect(area, radius, radius);
    return path;
}

QList<QLineF> HatchMark::stripes(const QRectF &area, double spacing)
{
    QList<QLineF> lines;
    const double w = area.width();
    const double h = area.height();
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h) || !(spacing > 0) || !std::isfinite(spacing))
        return lines;
    const QPointF origin = area.topLeft();
    // Starts at -h because stripes lean right: that one ends on the top-left corner. With w 10, h
    // 4 and spacing 5, x takes -4, 1, 6 and 11.
    for (double x = -h; x < w + h && lines.size() < kMaxStripes; x += spacing)
        lines.append(QLineF(origin + QPointF(x, h), origin + QPointF(x + h, 0)));
    return lines;
}

void HatchMark::paint(QPainter &painter, const ChartFrame &frame) const
{
    const QPainterPath clip = clipShape(frame);
    if (clip.isEmpty())
        return;
    const QList<QLineF> lines = stripes(pixelRect(frame), m_spacing);
    if (lines.isEmpty())
        return;
    // Intersecting keeps the band clip that draw() has set; replacing it would let stripes show
    // outside the band.
    painter.setClipPath(clip, Qt::IntersectClip);
    QPen pen(color(), std::max(double(m_lineWidth), 0.0));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLines(lines);
}

} // namespace fenlark::charts
