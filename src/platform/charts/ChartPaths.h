#pragma once

#include "platform/charts/LinearScale.h"

#include <QPainterPath>
#include <QPointF>

#include <span>

namespace fenlark::charts {

// Paths of the marks, in pixels, from data points in drawing order. A point whose x or y is not
// finite is a gap: the line stops there and starts again after it, and each run of points gets
// its own area. A run of one point is a bare move (nothing is stroked).

QPainterPath linePath(std::span<const QPointF> points, const LinearScale &x, const LinearScale &y);

// Each run's line, then straight down to `baselinePixel` under its last point, back under its
// first point, and closed.
QPainterPath areaPath(std::span<const QPointF> points, const LinearScale &x, const LinearScale &y,
                      double baselinePixel);

} // namespace fenlark::charts
