/*
 * Times three chart helpers, for paths, hover lookup and axis ticks, with the series they need
 * built before the timed loop.
 */
#include "platform/charts/ChartPaths.h"
#include "platform/charts/HoverLookup.h"
#include "platform/charts/NiceTicks.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace fenlark::charts;

namespace {

// A year of daily cumulative amounts, the longest series a page draws.
std::vector<QPointF> yearOfDays()
{
    std::vector<QPointF> points;
    double total = 0;
    for (int day = 0; day < 365; ++day) {
        // Each day adds between 20 and 109, so the series always rises and its last point is its
        // highest.
        total += 20 + (day * 37) % 90;
        points.emplace_back(day, total);
    }
    return points;
}

void BM_LineAndAreaPaths(benchmark::State &state)
{
    const std::vector<QPointF> points = yearOfDays();
    const LinearScale x{0, 364, 0, 900};
    // The last total is the maximum, so 1.08 times it leaves room above the line.
    const LinearScale y{0, points.back().y() * 1.08, 140, 12};
    for (auto _ : state) {
        benchmark::DoNotOptimize(linePath(points, x, y));
        benchmark::DoNotOptimize(areaPath(points, x, y, 150));
    }
}
BENCHMARK(BM_LineAndAreaPaths);

// One pointer move over a year of points: the lookup runs on every hover event.
void BM_HoverLookup(benchmark::State &state)
{
    std::vector<double> xs;
    for (const QPointF &p : yearOfDays())
        xs.push_back(p.x());
    double pointer = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nearestIndexByX(xs, pointer));
        // Steps of 0.7 put most lookups between two days, and the pointer passes 364 once before
        // it returns to 0.
        pointer = pointer > 364 ? 0 : pointer + 0.7;
    }
}
BENCHMARK(BM_HoverLookup);

void BM_NiceTicks(benchmark::State &state)
{
    double hi = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(niceTicks(0, hi, 5));
        // Growing by 1.37 takes the upper bound through seven orders of magnitude before it
        // restarts at 1.
        hi = hi > 1e7 ? 1 : hi * 1.37;
    }
}
BENCHMARK(BM_NiceTicks);

} // namespace
