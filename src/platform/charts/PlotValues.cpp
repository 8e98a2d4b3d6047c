/*
 * Copies a PlotFrame's geometry into a value that QML can read, and compares two such values so
 * that a model can tell whether anything changed.
 */
#include "platform/charts/PlotValues.h"

#include <algorithm>
#include <cmath>

namespace fenlark::charts {

PlotValues PlotValues::of(const PlotFrame &frame, const std::function<QString(double)> &tickText)
{
    PlotValues values;
    values.size = frame.size();
    values.insets = frame.insets();
    values.plot = frame.plot();
    values.xMin = frame.xMin();
    values.xMax = frame.xMax();
    values.yMin = frame.yMin();
    values.yMax = frame.yMax();
    values.yTicks = QList<qreal>(frame.yTicks().begin(), frame.yTicks().end());
    values.gridLines = frame.gridLines();
    // Calling an empty std::function throws, so without one the labels stay an empty list.
    if (tickText)
        values.tickLabels = frame.tickLabels(tickText);
    return values;
}

namespace {

// NaN is unequal even to itself, so a plain comparison would find two identical sets of grid lines
// different as soon as they hold a separator.
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace

bool PlotValues::operator==(const PlotValues &other) const
{
    const auto samePoint = [](QPointF a, QPointF b) { return same(a.x(), b.x()) && same(a.y(), b.y()); };
    return size == other.size && insets == other.insets && plot == other.plot && xMin == other.xMin && xMax == other.xMax && yMin == other.yMin
        && yMax == other.yMax && yTicks == other.yTicks && tickLabels == other.tickLabels
        && std::equal(gridLines.begin(), gridLines.end(), other.gridLines.begin(), other.gridLines.end(), samePoint);
}

} // namespace fenlark::charts
