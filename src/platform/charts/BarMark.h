#pragma once

#include "platform/charts/FilledMark.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>

namespace fenlark::charts {

// One filled bar per point (data values), `barWidth` pixels wide and centred on the point's x
// moved by `bandOffset` pixels (bars of two series side by side in one band), from the data value
// `baselineValue` up (or down) to the point's y; non-finite points are skipped. The two corners
// at the value end are rounded by `cornerRadius`, the baseline end stays square. Bars of several
// series in one mark: `baselines` gives each point its own base (a stack: each bar starts where
// the one below ends), `offsets` its own shift along x in data values (side by side) and
// `colors` its own colour; a list shorter than the points leaves the rest to the single values.
class BarMark : public fenlark::charts::FilledPointsMark
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal barWidth READ barWidth WRITE setBarWidth NOTIFY changed FINAL)
    Q_PROPERTY(qreal baselineValue READ baselineValue WRITE setBaselineValue NOTIFY changed FINAL)
    Q_PROPERTY(qreal bandOffset READ bandOffset WRITE setBandOffset NOTIFY changed FINAL)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed FINAL)
    Q_PROPERTY(QList<qreal> baselines READ baselines WRITE setBaselines NOTIFY changed FINAL)
    Q_PROPERTY(QList<qreal> offsets READ offsets WRITE setOffsets NOTIFY changed FINAL)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY changed FINAL)

public:
    using FilledPointsMark::FilledPointsMark;

    qreal barWidth() const { return m_barWidth; }
    void setBarWidth(qreal width);
    qreal baselineValue() const { return m_baselineValue; }
    void setBaselineValue(qreal value);
    qreal bandOffset() const { return m_bandOffset; }
    void setBandOffset(qreal offset);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    QList<qreal> baselines() const { return m_baselines; }
    void setBaselines(const QList<qreal> &baselines);
    QList<qreal> offsets() const { return m_offsets; }
    void setOffsets(const QList<qreal> &offsets);
    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors);

    // The bar of one point in the frame's pixels; empty for a point that cannot be drawn.
    QRectF barRect(QPointF point, const ChartFrame &frame) const;
    // Its outline: the rectangle with the value end's corners rounded, the radius held to half
    // the width and to the height; empty with the rectangle.
    QPainterPath barShape(QPointF point, const ChartFrame &frame) const;
    // The same for the point at `index`, with its own base and offset.
    QRectF barRectAt(int index, const ChartFrame &frame) const;
    QPainterPath barShapeAt(int index, const ChartFrame &frame) const;

protected:
    void paint(QPainter &painter, const ChartFrame &frame) const override;

private:
    qreal m_barWidth = 8;
    qreal m_baselineValue = 0;
    qreal m_bandOffset = 0;
    qreal m_cornerRadius = 0;
    QList<qreal> m_baselines;
    QList<qreal> m_offsets;
    QList<QColor> m_colors;

    QPointF shifted(int index) const;
    QRectF rectFor(QPointF point, qreal baseline, qreal offset, const ChartFrame &frame) const;
    QPainterPath shapeFor(QPointF point, qreal baseline, qreal offset, const ChartFrame &frame) const;
};

} // namespace fenlark::charts
