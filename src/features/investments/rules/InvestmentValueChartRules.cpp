/*
 * Works out label positions for the value chart by arithmetic alone. chartWidthSteps reduces the
 * width to whole steps, and chartXTickIndices turns those back into points to space the dates.
 */
#include "features/investments/rules/InvestmentValueChartRules.h"

#include <algorithm>
#include <cmath>

namespace fenlark::investments {

namespace {

constexpr double kStep = 8;
// What the value labels on the trailing edge take from the chart's width.
constexpr double kValueLabelRoom = 52;
constexpr double kLabelSpacing = 88;
constexpr double kLastLabelRoom = 44;

} // namespace

int chartWidthSteps(double width)
{
    // NaN, infinite and non-positive widths give 0, as converting the first two to int is
    // undefined; 805 gives 100.
    return std::isfinite(width) && width > 0 ? int(width / kStep) : 0;
}

std::vector<int> chartXTickIndices(int count, int widthSteps)
{
    if (count <= 0)
        return {};
    // Returned early because the step below divides by count - 1.
    if (count == 1)
        return {0};
    if (count == 2)
        return {0, 1};
    const double plot = std::max(1.0, widthSteps * kStep - kValueLabelRoom);
    const double step = plot / (count - 1);
    const double end = step * (count - 1);
    std::vector<int> out{0};
    double last = 0;
    // With 31 points and 100 steps, the plot is 748 and a step about 24.9: every fourth index up
    // to 24 is labelled, 28 is too near the end, and 30 closes the row.
    for (int d = 1; d <= count - 2; ++d) {
        const double x = step * d;
        if (x - last >= kLabelSpacing && end - x >= kLabelSpacing) {
            out.push_back(d);
            last = x;
        }
    }
    if (end - last >= kLastLabelRoom || out.size() == 1)
        out.push_back(count - 1);
    return out;
}

ChartLabelAnchor chartXLabelAnchor(std::optional<double> value, int lastIndex)
{
    if (lastIndex <= 0 || !value || !std::isfinite(*value))
        return ChartLabelAnchor::Top;
    if (*value <= 0)
        return ChartLabelAnchor::TopLeading;
    // Rounding lets 29.6 count as index 30.
    if (std::round(*value) >= lastIndex)
        return ChartLabelAnchor::TopTrailing;
    return ChartLabelAnchor::Top;
}

std::array<double, 5> chartYTickValues(double lower, double upper)
{
    std::array<double, 5> out{};
    for (int k = 0; k < 5; ++k)
        out[std::size_t(k)] = lower + (upper - lower) * k / 4;
    return out;
}

} // namespace fenlark::investments
