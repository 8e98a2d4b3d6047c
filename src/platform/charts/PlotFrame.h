#pragma once

#include "platform/charts/ChartFrame.h"
#include "platform/charts/LinearScale.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

class QFont;

namespace fenlark::charts {

// The room kept around a chart's plot for its axis labels, in points.
struct PlotInsets
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const PlotInsets &) const = default;
};

// What axis labels take in a font: the widest of them and the height of a line, each rounded up
// to a whole point so that the plot does not move by fractions as the labels change.
struct AxisLabelRoom
{
    double width = 0;
    double lineHeight = 0;

    bool operator==(const AxisLabelRoom &) const = default;
};
AxisLabelRoom measureAxisLabels(const QFont &font, const std::vector<double> &values,
                                const std::function<QString(double)> &text);

// What every chart model stands on: the chart's bounds, the plot inside them after the insets,
// the data domains across the plot and the value axis' ticks (from NiceTicks), with the scales,
// grid lines, tick labels and bands drawn from them. A plain value: models build a new one
// whenever their size, labels or data change.
class PlotFrame
{
public:
    PlotFrame() = default;
    PlotFrame(QSizeF size, PlotInsets insets);

    QSizeF size() const { return m_size; }
    const PlotInsets &insets() const { return m_insets; }
    QRectF bounds() const { return {QPointF(0, 0), m_size}; }
    // The bounds less the insets; when the insets take everything, a plot of no width or height
    // at its top-left corner.
    QRectF plot() const;

    // The data values at the plot's left and right edges.
    void setXDomain(double min, double max);
    // The data values at the plot's bottom and top edges.
    void setYDomain(double min, double max);
    // The value axis at `ticks` (ascending): the y domain runs from the first to the last; without
    // ticks it is 0 to 1.
    void setYTicks(std::vector<double> ticks);

    double xMin() const { return m_xMin; }
    double xMax() const { return m_xMax; }
    double yMin() const { return m_yMin; }
    double yMax() const { return m_yMax; }
    const std::vector<double> &yTicks() const { return m_yTicks; }

    LinearScale xScale() const;
    LinearScale yScale() const;
    double mapX(double value) const { return xScale().map(value); }
    double mapY(double value) const { return yScale().map(value); }
    // What the marks are drawn against.
    ChartFrame chartFrame() const { return {bounds(), xScale(), yScale()}; }

    // A line across the x domain at each y tick, in data values; a point of NaN parts the lines.
    QList<QPointF> gridLines() const;
    // The y ticks as views list them: "value", "label" (the tick's text) and "y" (its pixel).
    QVariantList tickLabels(const std::function<QString(double)> &text) const;

    // The plot's width shared equally by `count` bands: a band's width, its centre in chart x,
    // and the band under chart x `x` (none outside the plot, without bands or without width).
    double bandWidth(int count) const;
    double bandCentre(int band, int count) const;
    std::optional<int> bandAt(double x, int count) const;

    bool operator==(const PlotFrame &) const = default;

private:
    QSizeF m_size;
    PlotInsets m_insets;
    double m_xMin = 0;
    double m_xMax = 1;
    double m_yMin = 0;
    double m_yMax = 1;
    std::vector<double> m_yTicks;
};

} // namespace fenlark::charts
