#pragma once

#include "platform/charts/LinearScale.h"

#include <QRectF>

namespace fenlark::charts {

// What a mark is drawn against: the item's rectangle and the scales from data to its pixels.
struct ChartFrame
{
    QRectF bounds;
    LinearScale x;
    LinearScale y;
};

} // namespace fenlark::charts
