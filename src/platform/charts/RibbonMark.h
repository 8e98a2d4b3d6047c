#pragma once

#include "platform/charts/FilledMark.h"

#include <QPainterPath>

namespace fenlark::charts {

// A filled band from a vertical span at `startX` to one at `endX` (data values). The span at the
// start runs from `leftY` to `leftY` + `thickness`, the one at the end from `rightY` to
// `rightY` + `thickness`; the two edges are cubic curves whose control points sit halfway
// across at the height of their own end, so the band leaves and arrives level.
class RibbonMark : public fenlark::charts::FilledMark
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal startX READ startX WRITE setStartX NOTIFY changed FINAL)
    Q_PROPERTY(qreal endX READ endX WRITE setEndX NOTIFY changed FINAL)
    Q_PROPERTY(qreal leftY READ leftY WRITE setLeftY NOTIFY changed FINAL)
    Q_PROPERTY(qreal rightY READ rightY WRITE setRightY NOTIFY changed FINAL)
    Q_PROPERTY(qreal thickness READ thickness WRITE setThickness NOTIFY changed FINAL)

public:
    using FilledMark::FilledMark;

    qreal startX() const { return m_startX; }
    void setStartX(qreal x);
    qreal endX() const { return m_endX; }
    void setEndX(qreal x);
    qreal leftY() const { return m_leftY; }
    void setLeftY(qreal y);
    qreal rightY() const { return m_rightY; }
    void setRightY(qreal y);
    qreal thickness() const { return m_thickness; }
    void setThickness(qreal thickness);

    // The band's outline in the frame's pixels; empty when a value is not finite. A negative
    // thickness draws as none.
    QPainterPath ribbonPath(const ChartFrame &frame) const;

protected:
    void paint(QPainter &painter, const ChartFrame &frame) const override;

private:
    qreal m_startX = 0;
    qreal m_endX = 1;
    qreal m_leftY = 0;
    qreal m_rightY = 0;
    qreal m_thickness = 0;
};

} // namespace fenlark::charts
