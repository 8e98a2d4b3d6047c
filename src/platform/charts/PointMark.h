#pragma once

#include "platform/charts/FilledMark.h"


namespace fenlark::charts {

// A filled circle at each of `points` (data values), sized by area: `symbolSize` square points,
// as chart symbols are; a point that is not finite is left out.
class PointMark : public fenlark::charts::FilledPointsMark
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal symbolSize READ symbolSize WRITE setSymbolSize NOTIFY changed FINAL)

public:
    using FilledPointsMark::FilledPointsMark;

    qreal symbolSize() const { return m_symbolSize; }
    void setSymbolSize(qreal size);

protected:
    void paint(QPainter &painter, const ChartFrame &frame) const override;

private:
    qreal m_symbolSize = 50;
};

} // namespace fenlark::charts
