#include "platform/charts/ChartPaths.h"

#include <cmath>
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

} // namespace

QPainterPath linePath(std::span<const QPointF> points, const LinearScale &x, const LinearScale &y)
{
    QPainterPath path;
    forEachRun(points, x, y, [&](const std::vector<QPointF> &run) {
        path.moveTo(run.front());
        for (std::size_t i = 1; i < run.size(); ++i)
            path.lineTo(run[i]);
    });
    return path;
}

QPainterPath areaPath(std::span<const QPointF> points, const LinearScale &x, const LinearScale &y,
                      double baselinePixel)
{
    QPainterPath path;
    if (!std::isfinite(baselinePixel))
        return path;
    forEachRun(points, x, y, [&](const std::vector<QPointF> &run) {
        path.moveTo(run.front());
        for (std::size_t i = 1; i < run.size(); ++i)
            path.lineTo(run[i]);
        path.lineTo(run.back().x(), baselinePixel);
        path.lineTo(run.front().x(), baselinePixel);
        path.closeSubpath();
    });
    return path;
}

} // namespace fenlark::charts
