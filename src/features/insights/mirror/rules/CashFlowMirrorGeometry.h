#pragma once

#include "platform/charts/PlotFrame.h"

#include <QPointF>
#include <QSizeF>

#include <optional>

// Where the mirror chart puts things, in points of the chart's own space: a 58-point column of
// amount labels on the left, 8 points on the right, 8 on top and a 30-point band of period
// labels under the plot.
namespace fenlark::insights::mirror {

inline constexpr double kLeftMargin = 58;
inline constexpr double kRightMargin = 8;
inline constexpr double kTopInset = 8;
inline constexpr double kLabelBand = 30;
inline constexpr double kTooltipGap = 10;

struct MirrorPlot
{
    charts::PlotFrame frame; // the chart, its plot and the value scale (the ends lo and hi)
    double width = 0;      // W, the whole chart
    double height = 0;     // H
    double plotWidth = 0;  // P
    double slotWidth = 0;  // S, one column
    double bottom = kTopInset; // B, the plot's bottom edge
    double lo = 0;         // the value axis' ends: the first and last tick
    double hi = 0;
    int count = 0;         // columns

    MirrorPlot(QSizeF size, int columns, double lo, double hi);

    // The y of an amount; the plot bottom for every amount when the axis has no span.
    double y(double value) const;
    double zeroY() const { return y(0); }
    double columnLeft(int index) const { return kLeftMargin + index * slotWidth; }
    double columnCentre(int index) const { return frame.bandCentre(index, count); }
    // The column under chart x `x`; none without columns, without plot width or outside it.
    std::optional<int> columnAt(double x) const;
};

// Every column labelled up to 6 columns, else every ceil(n / 8)-th.
int labelStride(int columns);

// The tooltip's top-left corner for the pointer at `pointer`: 10 points right of and below it,
// flipped to the left of or above it where it would pass the chart's right or bottom edge, and
// never past the left or top edge.
QPointF tooltipOrigin(QPointF pointer, QSizeF tooltip, QSizeF chart);

} // namespace fenlark::insights::mirror
