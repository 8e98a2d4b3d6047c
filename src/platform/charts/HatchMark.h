#pragma once

#include "platform/charts/FilledMark.h"

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QRectF>

namespace fenlark::charts {

// Stripes at 45 degrees, rising to the right, `spacing` pixels apart along x and `lineWidth`
// wide, filling `rect` (data values) and clipped to it with its corners rounded by
// `cornerRadius` pixels: the fill of a bar drawn larger than its amount.
class HatchMark : public fenlark::charts::FilledMark
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF rect READ rect WRITE setRect NOTIFY changed FINAL)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed FINAL)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY changed FINAL)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed FINAL)

public:
    using FilledMark::FilledMark;

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &rect);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);

    // `rect` in the frame's pixels, normalised; empty when it cannot be drawn.
    QRectF pixelRect(const ChartFrame &frame) const;
    // The clip: that rectangle with its corners rounded, the radius held to half its sides.
    QPainterPath clipShape(const ChartFrame &frame) const;
    // The stripes over a w x h area at `area`'s top-left: from x = -h while x < w + h, a line
    // from (x, h) up to (x + h, 0), x growing by `spacing`. None for an empty area or a spacing
    // that is not positive; capped so a huge area cannot run away.
    static QList<QLineF> stripes(const QRectF &area, double spacing);

protected:
    void paint(QPainter &painter, const ChartFrame &frame) const override;

private:
    QRectF m_rect;
    qreal m_cornerRadius = 0;
    qreal m_spacing = 5.6568;
    qreal m_lineWidth = 2;
};

} // namespace fenlark::charts
