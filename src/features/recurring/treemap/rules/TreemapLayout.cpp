#include "features/recurring/treemap/rules/TreemapLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace fenlark::recurring {

namespace {

// An infinite amount would make every other area a NaN; it counts as 0 like a negative one.
double usable(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

} // namespace

std::vector<TreemapRect> squarifiedTreemap(const std::vector<double> &values, const TreemapRect &rect)
{
    const std::size_t count = values.size();
    std::vector<TreemapRect> result(count);
    double sum = 0;
    for (double value : values)
        sum += usable(value);
    if (!(sum > 0) || !(rect.width > 0) || !(rect.height > 0) || !std::isfinite(sum))
        return result;

    const double scale = (rect.width * rect.height) / sum;
    std::vector<double> areas(count);
    for (std::size_t i = 0; i < count; ++i)
        areas[i] = scale * usable(values[i]);

    constexpr double infinity = std::numeric_limits<double>::infinity();
    TreemapRect free = rect;
    std::size_t start = 0;
    while (start < count) {
        const double side = std::min(free.height, free.width);
        if (!(side > 0))
            break;
        const double first = areas[start];
        const double squared = side * side;
        double rowSum = first;
        double ratio = first > 0 ? std::max((squared * first) / (first * first), (first * first) / (squared * first)) : infinity;
        std::size_t end = start + 1;
        // The row's first item is its largest and the candidate its smallest, as the values come sorted.
        for (; end < count; ++end) {
            const double w = areas[end];
            const double a = rowSum + w;
            if (w > 0 && a > 0) {
                const double candidate = std::max((squared * first) / (a * a), (a * a) / (squared * w));
                if (candidate > ratio)
                    break;
                ratio = candidate;
            } else if (ratio != infinity) {
                break;
            }
            rowSum = a;
        }
        if (!(rowSum > 0))
            break;

        const double thickness = rowSum / side;
        if (free.height <= free.width) {
            // A column along the free rectangle's left edge.
            double y = free.y;
            for (std::size_t i = start; i < end; ++i) {
                const double length = areas[i] / thickness;
                result[i] = {free.x, y, thickness, length};
                y += length;
            }
            free = {free.x + thickness, free.y, std::max(free.width - thickness, 0.0), free.height};
        } else {
            // A strip along its top edge.
            double x = free.x;
            for (std::size_t i = start; i < end; ++i) {
                const double length = areas[i] / thickness;
                result[i] = {x, free.y, length, thickness};
                x += length;
            }
            free = {free.x, free.y + thickness, free.width, std::max(free.height - thickness, 0.0)};
        }
        start = end;
    }
    return result;
}

std::vector<TreemapRect> treemapFrames(const std::vector<double> &values, double width, double height, double gap)
{
    if (!(width > 0) || !(height > 0))
        return std::vector<TreemapRect>(values.size());
    std::vector<TreemapRect> frames = squarifiedTreemap(values, {0, 0, width + gap, height + gap});
    for (TreemapRect &frame : frames)
        frame = {frame.x, frame.y, std::max(frame.width - gap, 0.0), std::max(frame.height - gap, 0.0)};
    return frames;
}

TreemapFit fitTreemapTiles(const std::vector<double> &values, double width, double height, double minWidth,
                           double minHeight, double gap)
{
    std::vector<int> candidates;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (usable(values[i]) > 0)
            candidates.push_back(int(i));
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](int a, int b) { return values[std::size_t(a)] > values[std::size_t(b)]; });

    TreemapFit fit;
    if (!(width > 0) || !(height > 0)) {
        fit.hidden = std::move(candidates);
        return fit;
    }

    std::vector<double> sorted;
    sorted.reserve(candidates.size());
    for (int index : candidates)
        sorted.push_back(values[std::size_t(index)]);

    // A tile can only meet both minimums when its area in the laid-out rectangle (the gap added
    // on each side) reaches (minWidth + gap) × (minHeight + gap); counts whose smallest tile
    // falls short of that fail the check anyway and are skipped without a layout. The margin
    // keeps a count whose tile meets the bound within rounding for the real check.
    const double laidOutArea = (width + gap) * (height + gap);
    const double leastArea = (minWidth + gap) * (minHeight + gap) * (1 - 1e-9);
    std::vector<double> prefix(sorted.size() + 1, 0.0);
    for (std::size_t i = 0; i < sorted.size(); ++i)
        prefix[i + 1] = prefix[i] + sorted[i];

    std::size_t kept = sorted.size();
    while (kept >= 2 && sorted[kept - 1] / prefix[kept] * laidOutArea < leastArea)
        --kept;
    std::vector<TreemapRect> frames;
    for (;; --kept) {
        frames = treemapFrames(std::vector<double>(sorted.begin(), sorted.begin() + std::ptrdiff_t(kept)), width, height, gap);
        const bool large = std::all_of(frames.begin(), frames.end(), [&](const TreemapRect &frame) {
            return frame.width >= minWidth && frame.height >= minHeight;
        });
        if (large || kept < 2)
            break;
    }
    fit.visible.assign(candidates.begin(), candidates.begin() + std::ptrdiff_t(kept));
    fit.hidden.assign(candidates.begin() + std::ptrdiff_t(kept), candidates.end());
    fit.frames = std::move(frames);
    return fit;
}

} // namespace fenlark::recurring
