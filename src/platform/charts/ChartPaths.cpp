#include "platform/charts/ChartPaths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace fenlark::charts {

namespace {

bool finitePoint(const QPointF &point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// Calls `run` with the mapped pixels of each run of finite points.
template <typename Run>
void forEachRun(std::span<const QPointF> points, const LinearScale &x, const LinearScale &y, Run &&run)
{
    std::vector<QPointF> pixels;
    auto flush = [&] {
        if (!pixels.empty())
            run(pixels);
        pixels.clear();
    };
    for (const QPointF &point : points) {
        if (!finitePoint(point)) {
            flush();
            continue;
        }
        const QPointF pixel(x.map(point.x()), y.map(point.y()));
        if (!finitePoint(pixel)) {
            flush();
            continue;
        }
        pixels.push_back(pixel);
    }
    flush();
}

double sign(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Slope of the secant from `a` to `b`; a vertical step counts as flat, so its neighbours get no
// tangent from it and the step itself (of zero width) cannot bulge.
double secant(const QPointF &a, const QPointF &b)
{
    const double h = b.x() - a.x();
    return h == 0 ? 0 : (b.y() - a.y()) / h;
}

// Monotone cubic (Steffen's tangents): each inner tangent is at most twice the smaller
// neighbouring secant and zero at an extremum, so every control point stays within the y span of
// its segment and the Bézier, inside the hull of its points, cannot overshoot.
void appendMonotone(QPainterPath &path, const std::vector<QPointF> &run)
{
    const std::size_t n = run.size();
    std::vector<double> tangents(n, 0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double h0 = run[i].x() - run[i - 1].x();
        const double h1 = run[i + 1].x() - run[i].x();
        const double s0 = secant(run[i - 1], run[i]);
        const double s1 = secant(run[i], run[i + 1]);
        const double p = h0 + h1 == 0 ? 0 : (s0 * h1 + s1 * h0) / (h0 + h1);
        tangents[i] = (sign(s0) + sign(s1)) * std::min({std::fabs(s0), std::fabs(s1), 0.5 * std::fabs(p)});
    }
    // The ends take the slope that a parabola through the end and its neighbour would have, which
    // stays between half and one and a half times the end secant.
    const auto endTangent = [](double s, double inner) { return (3 * s - inner) / 2; };
    tangents.front() = endTangent(secant(run[0], run[1]), tangents[1]);
    tangents.back() = endTangent(secant(run[n - 2], run[n - 1]), tangents[n - 2]);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF &a = run[i];
        const QPointF &b = run[i + 1];
        const double third = (b.x() - a.x()) / 3;
        path.cubicTo(a.x() + third, a.y() + third * tangents[i], b.x() - third, b.y() - third * tangents[i + 1], b.x(),
                     b.y());
    }
}

// Centripetal Catmull-Rom as Bézier segments (Yuksel, Schaefer and Keyser's form). The first
// and last segments have no outer neighbour: their outer control point is the end itself.
void appendCatmullRom(QPainterPath &path, const std::vector<QPointF> &run)
{
    constexpr double kEpsilon = 1e-12;
    const auto lengths = [](const QPointF &a, const QPointF &b) {
        const double d2 = (b.x() - a.x()) * (b.x() - a.x()) + (b.y() - a.y()) * (b.y() - a.y());
        // |ab|^alpha and |ab|^(2 alpha) for alpha = 0.5.
        return std::pair<double, double>{std::pow(d2, 0.25), std::sqrt(d2)};
    };
    const std::size_t n = run.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF &p1 = run[i];
        const QPointF &p2 = run[i + 1];
        const auto [l12a, l122a] = lengths(p1, p2);
        QPointF c1 = p1;
        QPointF c2 = p2;
        if (i > 0) {
            const QPointF &p0 = run[i - 1];
            const auto [l01a, l012a] = lengths(p0, p1);
            if (l01a > kEpsilon) {
                const double a = 2 * l012a + 3 * l01a * l12a + l122a;
                const double m = 3 * l01a * (l01a + l12a);
                c1 = (p1 * a - p0 * l122a + p2 * l012a) / m;
            }
        }
        if (i + 2 < n) {
            const QPointF &p3 = run[i + 2];
            const auto [l23a, l232a] = lengths(p2, p3);
            if (l23a > kEpsilon) {
                const double b = 2 * l232a + 3 * l23a * l12a + l122a;
                const double m = 3 * l23a * (l23a + l12a);
                c2 = (p2 * b + p1 * l232a - p3 * l122a) / m;
            }
        }
        path.cubicTo(c1, c2, p2);
    }
}

// The run's line from its first point on (the caller has moved there).
void appendRun(QPainterPath &path, const std::vector<QPointF> &run, Interpolation interpolation)
{
    if (run.size() > 2 && interpolation == Interpolation::Monotone) {
        appendMonotone(path, run);
    } else if (run.size() > 2 && interpolation == Interpolation::CatmullRom) {
        appendCatmullRom(path, run);
    } else {
        for (std::size_t i = 1; i < run.size(); ++i)
            path.lineTo(run[i]);
    }
}

} // namespace

QPainterPath linePath(std::span<const QPointF> points, const LinearScale &x, const LinearScale &y,
                      Interpolation interpolation)
{
    QPainterPath path;
    forEachRun(points, x, y, [&](const std::vector<QPointF> &run) {
        path.moveTo(run.front());
        appendRun(path, run, interpolation);
    });
    return path;
}

QPainterPath areaPath(std::span<const QPointF> points, const LinearScale &x, const LinearScale &y,
                      double baselinePixel, Interpolation interpolation)
{
    QPainterPath path;
    if (!std::isfinite(baselinePixel))
        return path;
    forEachRun(points, x, y, [&](const std::vector<QPointF> &run) {
        path.moveTo(run.front());
        appendRun(path, run, interpolation);
        path.lineTo(run.back().x(), baselinePixel);
        path.lineTo(run.front().x(), baselinePixel);
        path.closeSubpath();
    });
    return path;
}

QRectF pointSymbolRect(QPointF center, double symbolSize)
{
    if (!finitePoint(center) || !std::isfinite(symbolSize) || symbolSize <= 0)
        return {};
    // A circle of that area.
    const double diameter = 2 * std::sqrt(symbolSize / std::numbers::pi);
    return {center.x() - diameter / 2, center.y() - diameter / 2, diameter, diameter};
}

QRectF annotationRect(QPointF anchor, QSizeF size, const QRectF &bounds, AnnotationPosition position,
                      double spacing)
{
    double left = anchor.x() - size.width() / 2;
    double top = anchor.y() - spacing - size.height();
    if (position == AnnotationPosition::Top)
        top = bounds.top();
    else if (position == AnnotationPosition::Below)
        top = anchor.y() + spacing;
    // Right and bottom first, so that a box larger than the bounds keeps its top-left inside.
    left = std::max(std::min(left, bounds.right() - size.width()), bounds.left());
    top = std::max(std::min(top, bounds.bottom() - size.height()), bounds.top());
    return {left, top, size.width(), size.height()};
}

QPainterPath sparklinePath(std::span<const double> values, const QRectF &rect)
{
    constexpr double margin = 2;
    QPainterPath path;
    if (values.size() < 2)
        return path;
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const double value : values) {
        if (std::isfinite(value)) {
            lo = std::min(lo, value);
            hi = std::max(hi, value);
        }
    }
    if (!(hi >= lo))
        return path;
    const double span = hi - lo > 0 ? hi - lo : 1;
    const double step = (rect.width() - 2 * margin) / double(values.size() - 1);
    bool started = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i]))
            continue;
        const double x = rect.left() + margin + step * double(i);
        const double y = lo == hi ? rect.center().y()
                                  : rect.top() + margin + (1 - (values[i] - lo) / span) * (rect.height() - 2 * margin);
        if (started) {
            path.lineTo(x, y);
        } else {
            path.moveTo(x, y);
            started = true;
        }
    }
    return path;
}

} // namespace fenlark::charts
