/*
 * Turns slice weights into ring outlines, paints them and finds the slice under a point. Weights
 * become shares in sliceFractions, shares become paths in slicePaths, and drawnSlices joins those
 * paths with kinds and colours, or falls back to one placeholder ring. The render and hitKind
 * functions both read that result in logical coordinates, so the picture and the hit areas agree.
 * HoverTracker holds the only state that outlives a call: whether the pointer has been reported as
 * over the ring.
 */
#include "ui/kit/AllocationRing.h"

#include "ui/kit/ColorMath.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fenlark::ui::kit::ring {

namespace {

constexpr double pi = std::numbers::pi;
// With y growing downward, -pi/2 is twelve o'clock and growing angles run clockwise, so a first
// share of 0.25 ends at angle 0, three o'clock.
constexpr double startAngle = -pi / 2;
constexpr double arcStep = pi / 60;
constexpr double tolerance = 1e-6;

// The drop is added to y after the ellipse is worked out, so a lowered arc is the same curve moved
// straight down.
struct Ellipse
{
    qreal rx;
    qreal ry;

    QPointF at(double angle, qreal drop = 0) const
    {
        return {centre.x() + rx * std::cos(angle), centre.y() + ry * std::sin(angle) + drop};
    }
};

constexpr Ellipse outer{outerRadiusX, outerRadiusY};
constexpr Ellipse inner{outerRadiusX * innerRadiusRatio, outerRadiusY * innerRadiusRatio};

enum class Join { Start, Continue };

// Appends the polyline of an arc from a to b (lowered by `drop`), starting a new subpath or
// continuing the current one.
void appendArc(QPainterPath &path, Join join, const Ellipse &ellipse, double a, double b, qreal drop = 0)
{
    // The tolerance keeps rounding noise from adding a segment (a full turn is exactly 120).
    const int n = std::max(int(std::ceil(std::fabs(b - a) / arcStep - tolerance)), 1);
    // Both end points are included, so n segments give n + 1 points; a quarter turn has 30
    // segments and 31 points.
    for (int j = 0; j <= n; ++j) {
        const QPointF point = ellipse.at(a + (b - a) * j / n, drop);
        if (j == 0 && join == Join::Start)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
}

std::optional<QPainterPath> wall(const Ellipse &ellipse, double a, double b)
{
    // Callers clamp the range to the visible part, so a slice that misses it arrives with b at or
    // below a and gets no wall.
    if (b - a < tolerance || depth <= 0)
        return std::nullopt;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Runs along the upper edge, then back along the lowered one, which makes a closed band.
    appendArc(path, Join::Start, ellipse, a, b);
    appendArc(path, Join::Continue, ellipse, b, a, depth);
    path.closeSubpath();
    return path;
}

SlicePaths outlines(double start, double end)
{
    SlicePaths paths;
    paths.top.setFillRule(Qt::WindingFill);
    // The inner arc runs against the outer one. For a full turn their windings cancel in the
    // middle, so the hole stays unfilled and contains() is false there.
    appendArc(paths.top, Join::Start, outer, start, end);
    appendArc(paths.top, Join::Continue, inner, end, start);
    paths.top.closeSubpath();

    // Angles 0 to pi are the lower half on screen. A slice from -pi/2 to 0 clamps to an empty
    // range here and has no outer wall.
    if (outer.rx > 0)
        paths.outerWall = wall(outer, std::max(start, 0.0), std::min(end, pi));
    // Angles run from -pi/2 to 3pi/2, so the back half is split in two at twelve o'clock, and a
    // large slice can own a piece of each.
    if (inner.rx > 0) {
        if (auto piece = wall(inner, start, std::min(end, 0.0)))
            paths.innerWalls.append(*piece);
        if (auto piece = wall(inner, std::max(start, pi), std::min(end, 3 * pi / 2)))
            paths.innerWalls.append(*piece);
    }

    paths.seam.moveTo(inner.at(start));
    paths.seam.lineTo(outer.at(start));
    // A front-half seam carries on down the outer wall. At three and nine o'clock the sine is
    // about 0, and the tolerance keeps rounding from adding either wall line.
    if (std::sin(start) > tolerance)
        paths.seam.lineTo(outer.at(start, depth));
    if (std::sin(start) < -tolerance && inner.rx > 0) {
        QPainterPath seam;
        seam.moveTo(inner.at(start));
        seam.lineTo(inner.at(start, depth));
        paths.innerSeam = seam;
    }
    return paths;
}

bool sameKind(Kind a, Kind b)
{
    return a == b;
}

} // namespace

// With weights 98, 1, 1 and a minimum of 0.012, the two small ones are raised to 0.012 in turn and
// the large one gets the remaining 0.976.
QList<double> sliceFractions(const QList<double> &weights, double minimum)
{
    QList<double> kept(weights.size(), 0.0);
    double sum = 0;
    int positive = 0;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        if (std::isfinite(weights[i]) && weights[i] > 0) {
            kept[i] = weights[i];
            sum += weights[i];
            ++positive;
        }
    }
    QList<double> shares(weights.size(), 0.0);
    // Covers an empty list and one without positive weights; the zero shares still match the input
    // in length.
    if (!(sum > 0))
        return shares;
    // At the default minimum this starts at 84 positive weights, as 84 * 0.012 is 1.008. Below
    // that, the scale in the loop stays above 0.
    if (minimum * positive >= 1) {
        for (qsizetype i = 0; i < kept.size(); ++i)
            shares[i] = kept[i] > 0 ? 1.0 / positive : 0.0;
        return shares;
    }
    QList<bool> clamped(kept.size(), false);
    int clampedCount = 0;
    double free = sum;
    double scale = 1;
    // Clamps one weight per pass and then recomputes, because each clamp leaves less for the
    // others and can push another one under the minimum.
    for (;;) {
        free = 0;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            if (!clamped[i])
                free += kept[i];
        }
        scale = 1 - minimum * clampedCount;
        qsizetype next = -1;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            if (kept[i] > 0 && !clamped[i] && scale * kept[i] / free < minimum) {
                next = i;
                break;
            }
        }
        if (next < 0)
            break;
        clamped[next] = true;
        ++clampedCount;
    }
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept[i] > 0)
            shares[i] = clamped[i] ? minimum : scale * kept[i] / free;
    }
    return shares;
}

QList<std::optional<SlicePaths>> slicePaths(const QList<double> &shares)
{
    QList<std::optional<SlicePaths>> result;
    result.reserve(shares.size());
    double covered = 0;
    for (const double share : shares) {
        // An empty entry is kept for a skipped share so that indexes still match the input;
        // drawnSlices relies on this to find the kind and colour.
        if (!(share > 0)) {
            result.append(std::nullopt);
            continue;
        }
        const double start = startAngle + 2 * pi * covered;
        // The cap stops rounding in the sum from carrying the last slice past twelve o'clock.
        covered = std::min(covered + share, 1.0);
        const double end = startAngle + 2 * pi * covered;
        result.append(outlines(start, end));
    }
    return result;
}

SlicePaths fullRing()
{
    // A share of 1 is above 0, so the entry holds paths and can be dereferenced.
    return *slicePaths({1.0}).constFirst();
}

QColor defaultSliceColor()
{
    return QColor::fromRgb(0x64748B);
}

DrawnSlices drawnSlices(const QList<Slice> &slices, const QColor &placeholderColor)
{
    QList<double> weights;
    weights.reserve(slices.size());
    for (const Slice &slice : slices)
        weights.append(slice.weight);
    const QList<std::optional<SlicePaths>> paths = slicePaths(sliceFractions(weights));
    DrawnSlices result;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (paths[i])
            result.slices.append(Drawn{slices[i].kind, slices[i].color, *paths[i]});
    }
    if (result.slices.isEmpty()) {
        result.slices.append(Drawn{std::nullopt, placeholderColor, fullRing()});
        result.placeholder = true;
    }
    return result;
}

QColor displayColor(const Drawn &slice, Kind activeKind, const QColor &canvas)
{
    // The placeholder has no kind and so is never dimmed.
    if (!slice.kind || !activeKind || sameKind(slice.kind, activeKind))
        return slice.color;
    return blend(canvas, slice.color, dimFraction);
}

Kind hitKind(const DrawnSlices &drawn, QPointF position, qreal renderedWidth)
{
    // Undoes the scaling done in render; the floor of 1 avoids dividing by zero. At width 640 the
    // scale is 2, so (320, 180) becomes the centre (160, 90), which hits nothing.
    const qreal scale = std::max(renderedWidth, qreal(1)) / logicalSize.width();
    const QPointF point(position.x() / scale, position.y() / scale);
    // Tops are tried before walls and later slices before earlier ones, the reverse of the
    // painting order, so the shape painted last wins.
    for (auto it = drawn.slices.crbegin(); it != drawn.slices.crend(); ++it) {
        if (it->paths.top.contains(point))
            return it->kind;
    }
    for (auto it = drawn.slices.crbegin(); it != drawn.slices.crend(); ++it) {
        if (it->paths.outerWall && it->paths.outerWall->contains(point))
            return it->kind;
    }
    return std::nullopt;
}

// Paints from back to front: inner walls, outer walls, then tops, each covering the edges of what
// lies behind. Shading uses the full ring's outlines, so it runs unbroken across slices.
void render(QPainter &painter, qreal width, const DrawnSlices &drawn, Kind activeKind, const QColor &canvas)
{
    const SlicePaths full = fullRing();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Both axes scale by width, which keeps the proportions; the pen width and gradient points
    // below are therefore logical units too.
    painter.scale(width / logicalSize.width(), width / logicalSize.width());
    painter.setPen(Qt::NoPen);

    QPen seamPen(canvas, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    seamPen.setMiterLimit(10);
    // A lone slice would otherwise show a stray line at twelve o'clock.
    const bool seams = drawn.slices.size() >= 2;

    for (const Drawn &slice : drawn.slices) {
        for (const QPainterPath &piece : slice.paths.innerWalls)
            painter.fillPath(piece, displayColor(slice, activeKind, canvas));
    }
    for (const QPainterPath &piece : full.innerWalls)
        painter.fillPath(piece, QColor::fromRgbF(0, 0, 0, 0.40f));
    if (seams) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(seamPen);
        for (const Drawn &slice : drawn.slices) {
            if (slice.paths.innerSeam)
                painter.drawPath(*slice.paths.innerSeam);
        }
        painter.setPen(Qt::NoPen);
    }
    for (const Drawn &slice : drawn.slices) {
        if (slice.paths.outerWall)
            painter.fillPath(*slice.paths.outerWall, displayColor(slice, activeKind, canvas));
    }
    if (full.outerWall) {
        // The gradient spans the outer ellipse, 160 - 152 to 160 + 152.
        QLinearGradient shade(QPointF(8, 0), QPointF(312, 0));
        shade.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.46f));
        shade.setColorAt(0.45, QColor::fromRgbF(0, 0, 0, 0.20f));
        shade.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.50f));
        painter.fillPath(*full.outerWall, shade);
    }
    for (const Drawn &slice : drawn.slices)
        painter.fillPath(slice.paths.top, displayColor(slice, activeKind, canvas));
    QLinearGradient highlight(QPointF(0, 7), QPointF(0, 173));
    highlight.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.14f));
    highlight.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
    painter.fillPath(full.top, highlight);
    if (seams) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(seamPen);
        for (const Drawn &slice : drawn.slices)
            painter.drawPath(slice.paths.seam);
    }
    painter.restore();
}

std::optional<Kind> HoverTracker::moved(Kind hit, Kind activeKind, bool placeholder)
{
    if (placeholder)
        return std::nullopt;
    // Set even when nothing is reported, so that leaving later still clears the active kind.
    m_pointing = true;
    if (sameKind(hit, activeKind))
        return std::nullopt;
    return hit;
}

std::optional<Kind> HoverTracker::left(bool placeholder)
{
    if (placeholder || !m_pointing)
        return std::nullopt;
    m_pointing = false;
    // An outer value holding an empty kind means "report none", unlike nullopt, which means
    // "report nothing".
    return Kind{};
}

} // namespace fenlark::ui::kit::ring
