#pragma once

#include "platform/charts/LinearScale.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <span>

namespace fenlark::charts {

// How a line runs between its points. The curves are built in pixels, so they look the same at
// any scale.
enum class Interpolation {
    // Straight segments.
    Linear,
    // Cubic segments whose tangents are limited so that the curve never leaves the span of the two
    // points it joins: no bump above a peak or below a trough, and monotone data stays monotone.
    Monotone,
    // The centripetal Catmull-Rom spline (alpha 0.5): through every point, without the loops
    // and cusps of the uniform kind where points bunch up.
    CatmullRom,
};

// Paths of the marks, in pixels, from data points in drawing order. A point whose x or y is not
// finite is a gap: the line stops there and starts again after it, and each run of points gets
// its own area. A run of one point is a bare move (nothing is stroked); a run of two is a straight
// segment whatever the interpolation.

QPainterPath linePath(std::span<const QPointF> points, const LinearScale &x, const LinearScale &y,
                      Interpolation interpolation = Interpolation::Linear);

// Each run's line, then straight down to `baselinePixel` under its last point, back under its
// first point, and closed.
QPainterPath areaPath(std::span<const QPointF> points, const LinearScale &x, const LinearScale &y,
                      double baselinePixel, Interpolation interpolation = Interpolation::Linear);

// The square a point mark of `symbolSize` (its area in square points, as chart symbols are sized)
// takes around `center`; empty for a centre that is not finite or a size that is not positive.
QRectF pointSymbolRect(QPointF center, double symbolSize);

// A sparkline of `values` drawn left to right across `rect` with a 2-point margin on every side:
// the largest value at the top, the smallest at the bottom, equal values a flat line through the
// middle; straight segments. Fewer than two values give an empty path; a value that is not
// finite is left out.
QPainterPath sparklinePath(std::span<const double> values, const QRectF &rect);

// Where an annotation of `size` sits: centred across `anchor`, either along the top edge of
// `bounds` (Top, for a rule over the whole height), `spacing` above the anchor (Above, for a
// point) or with its top `spacing` below the anchor (Below, over a band whose top is the
// anchor); then moved as little as needed to stay inside `bounds` on both axes (its top-left
// corner kept inside when it is larger than them).
enum class AnnotationPosition { Top, Above, Below };
QRectF annotationRect(QPointF anchor, QSizeF size, const QRectF &bounds, AnnotationPosition position,
                      double spacing);

} // namespace fenlark::charts
