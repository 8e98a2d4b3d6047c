#pragma once

#include "platform/charts/PlotFrame.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace fenlark::charts {

// What a chart's view reads of its plot frame, as one value (`chart.frame.yMax`): the chart's
// size, the plot inside it and the insets around it, the x and y domains, the value ticks with
// their grid lines, and the ticks' labels where the model writes them. A model builds a new one
// with its frame and emits its change only when it differs.
struct PlotValues
{
    Q_GADGET
    QML_VALUE_TYPE(plotValues)
    Q_PROPERTY(qreal width READ width)
    Q_PROPERTY(qreal height READ height)
    Q_PROPERTY(qreal plotLeft READ plotLeft)
    Q_PROPERTY(qreal plotTop READ plotTop)
    Q_PROPERTY(qreal plotRight READ plotRight)
    Q_PROPERTY(qreal plotBottom READ plotBottom)
    Q_PROPERTY(qreal plotWidth READ plotWidth)
    Q_PROPERTY(qreal plotHeight READ plotHeight)
    // The room kept between the plot and the chart's edges, as a canvas takes its insets.
    Q_PROPERTY(qreal insetLeft READ insetLeft)
    Q_PROPERTY(qreal insetTop READ insetTop)
    Q_PROPERTY(qreal insetRight READ insetRight)
    Q_PROPERTY(qreal insetBottom READ insetBottom)
    Q_PROPERTY(qreal xMin MEMBER xMin)
    Q_PROPERTY(qreal xMax MEMBER xMax)
    Q_PROPERTY(qreal yMin MEMBER yMin)
    Q_PROPERTY(qreal yMax MEMBER yMax)
    Q_PROPERTY(QList<qreal> yTicks MEMBER yTicks)
    // One line across the x domain at each y tick, the lines parted by a point that is not a number.
    Q_PROPERTY(QList<QPointF> gridLines MEMBER gridLines)
    // {value, label, y (the tick's pixel)} for each y tick, bottom to top; empty where the model
    // labels its axis itself.
    Q_PROPERTY(QVariantList tickLabels MEMBER tickLabels)

public:
    QSizeF size;
    PlotInsets insets;
    QRectF plot;
    qreal xMin = 0;
    qreal xMax = 1;
    qreal yMin = 0;
    qreal yMax = 1;
    QList<qreal> yTicks;
    QList<QPointF> gridLines;
    QVariantList tickLabels;

    // The frame's values; with `tickText`, its ticks' labels too.
    static PlotValues of(const PlotFrame &frame, const std::function<QString(double)> &tickText = {});

    qreal width() const { return size.width(); }
    qreal height() const { return size.height(); }
    qreal plotLeft() const { return plot.left(); }
    qreal plotTop() const { return plot.top(); }
    qreal plotRight() const { return plot.right(); }
    qreal plotBottom() const { return plot.bottom(); }
    qreal plotWidth() const { return plot.width(); }
    qreal plotHeight() const { return plot.height(); }
    qreal insetLeft() const { return insets.left; }
    qreal insetTop() const { return insets.top; }
    qreal insetRight() const { return insets.right; }
    qreal insetBottom() const { return insets.bottom; }

    // Grid lines part at points that are not numbers: those compare equal here.
    bool operator==(const PlotValues &other) const;
};

} // namespace fenlark::charts
