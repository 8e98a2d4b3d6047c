#pragma once

#include "platform/charts/StrokedMark.h"

namespace fenlark::charts {

// A straight rule across the canvas at one data value: horizontal at y = value, or vertical at
// x = value. It spans the canvas edge to edge, less startInset and endInset pixels (from the
// left or top edge and from the right or bottom edge).
class RuleMark : public fenlark::charts::StrokedMark
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY changed FINAL)
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY changed FINAL)
    Q_PROPERTY(qreal startInset READ startInset WRITE setStartInset NOTIFY changed FINAL)
    Q_PROPERTY(qreal endInset READ endInset WRITE setEndInset NOTIFY changed FINAL)

public:
    using StrokedMark::StrokedMark;

    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);
    qreal value() const { return m_value; }
    void setValue(qreal value);
    qreal startInset() const { return m_startInset; }
    void setStartInset(qreal inset);
    qreal endInset() const { return m_endInset; }
    void setEndInset(qreal inset);

protected:
    void paint(QPainter &painter, const ChartFrame &frame) const override;

private:
    Qt::Orientation m_orientation = Qt::Horizontal;
    qreal m_value = 0;
    qreal m_startInset = 0;
    qreal m_endInset = 0;
};

} // namespace fenlark::charts
