#pragma once

#include "platform/charts/ChartMark.h"

#include <QColor>
#include <QList>
#include <QPointF>

namespace fenlark::charts {

// A mark painted as a fill of one colour.
class FilledMark : public fenlark::charts::ChartMark
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("FilledMark is the base of the filled marks")
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)

public:
    using ChartMark::ChartMark;

    const QColor &color() const { return m_color; }
    void setColor(const QColor &color);

private:
    QColor m_color = Qt::black;
};

// A filled mark drawn at each of its points (data values).
class FilledPointsMark : public fenlark::charts::FilledMark
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("FilledPointsMark is the base of the marks drawn at points")
    Q_PROPERTY(QList<QPointF> points READ points WRITE setPoints NOTIFY changed FINAL)

public:
    using FilledMark::FilledMark;

    const QList<QPointF> &points() const { return m_points; }
    void setPoints(const QList<QPointF> &points);

private:
    QList<QPointF> m_points;
};

} // namespace fenlark::charts
