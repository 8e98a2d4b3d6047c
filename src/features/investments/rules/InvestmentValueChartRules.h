#pragma once

#include <array>
#include <optional>
#include <vector>

// Where the value chart puts its labels. Points are placed by their index, so the labels follow
// from the number of points and the chart's width alone, never from measured texts.
namespace fenlark::investments {

// The chart's width in whole 8-point steps: resizing within a step changes no label.
int chartWidthSteps(double width);

// The indices that get a date label, for `count` points on a chart of `widthSteps`: the first,
// then one each time 88 points have passed that is still 88 points from the end, then the last
// when 44 points are left for it (or nothing else was labelled).
std::vector<int> chartXTickIndices(int count, int widthSteps);

// How a date label hangs from its point: the first starts at it, the last ends at it.
enum class ChartLabelAnchor { Top, TopLeading, TopTrailing };
ChartLabelAnchor chartXLabelAnchor(std::optional<double> value, int lastIndex);

// The value labels on the trailing edge: both ends of the domain and three between.
std::array<double, 5> chartYTickValues(double lower, double upper);

} // namespace fenlark::investments
