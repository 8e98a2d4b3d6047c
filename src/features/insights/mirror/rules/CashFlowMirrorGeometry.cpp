/*
 * Maps amounts and columns to chart positions and back, thins out the period labels and places the
 * tooltip.
 */
#include "features/insights/mirror/rules/CashFlowMirrorGeometry.h"

#include <algorithm>
#include <cmath>

namespace fenlark::insights::mirror {

// frame is built first because the widths and the bottom edge are read from it.
MirrorPlot::MirrorPlot(QSizeF size, int columns, double lo, double hi)
    : frame(size, {kLeftMargin, kTopInset, kRightMargin, kLabelBand})
    , width(size.width())
    , height(size.height())
    , plotWidth(frame.plot().width())
    , slotWidth(frame.bandWidth(columns))
    , bottom(frame.plot().bottom())
    , lo(lo)
    , hi(hi)
    , count(std::max(columns, 0))
{
    frame.setYDomain(lo, hi);
}

double MirrorPlot::y(double value) const
{
    // An axis running backwards has no span either.
    if (!(hi - lo > 0))
        return bottom;
    return frame.mapY(value);
}

std::optional<int> MirrorPlot::columnAt(double x) const
{
    if (count == 0 || !(plotWidth > 0))
        return std::nullopt;
    const double d = x - kLeftMargin;
    if (!(d >= 0 && d < plotWidth))
        return std::nullopt;
    // With 6 columns over 300 points, d = 130 gives 2.6, so column 2. The min keeps rounding at
    // the right edge inside the last column.
    return std::min(count - 1, int(d / plotWidth * count));
}

int labelStride(int columns)
{
    if (columns <= 6)
        return 1;
    // Integer division rounds up: 8 columns give 1, 9 give 2.
    return (columns + 7) / 8;
}

QPointF tooltipOrigin(QPointF pointer, QSizeF tooltip, QSizeF chart)
{
    double x = pointer.x() + kTooltipGap;
    // Pointer 280, tooltip 100, chart 300: 390 is too far, so x becomes 170.
    if (chart.width() < x + tooltip.width())
        x = std::max(pointer.x() - kTooltipGap - tooltip.width(), 0.0);
    double y = pointer.y() + kTooltipGap;
    if (chart.height() < y + tooltip.height())
        y = std::max(pointer.y() - kTooltipGap - tooltip.height(), 0.0);
    return {x, y};
}

} // namespace fenlark::insights::mirror
