#pragma once

#include "platform/charts/StrokedMark.h"

#include <QList>

namespace fenlark::charts {

// A short series stroked left to right across the whole canvas, scaled to its own smallest and
// largest value with a 2-point margin (the canvas's scales are not used); see sparklinePath.
class SparklineMark : public fenlark::charts::StrokedMark
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> values READ values WRITE setValues NOTIFY changed FINAL)

public:
    using StrokedMark::StrokedMark;

    QList<qreal> values() const { return m_values; }
    void setValues(const QList<qreal> &values);

protected:
    void paint(QPainter &painter, const ChartFrame &frame) const override;

private:
    QList<qreal> m_values;
};

} // namespace fenlark::charts
