#pragma once

#include <vector>

namespace fenlark::recurring {

// A tile's frame in points; y grows downward. A zero rectangle has all four numbers 0.
struct TreemapRect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const TreemapRect &) const = default;
};

// One rectangle per value, in the order of the values, each with an area proportional to its
// value, laid out in rows that keep the tiles close to square. Values come sorted from largest
// to smallest; a value that is negative, not a number or infinite counts as 0. With no
// positive value, or a rectangle without width or height, every result is a zero rectangle.
std::vector<TreemapRect> squarifiedTreemap(const std::vector<double> &values, const TreemapRect &rect);

// The values laid out in a width × height area from (0, 0) with `gap` points between
// neighbouring tiles: the tiles along the right and bottom edges end exactly at the area's edges.
std::vector<TreemapRect> treemapFrames(const std::vector<double> &values, double width, double height, double gap);

// Which values get a tile: the positive ones, largest first (equal values in index order), laid
// out again without the smallest as long as a tile comes out narrower than `minWidth` or lower
// than `minHeight` and two or more remain.
struct TreemapFit
{
    std::vector<int> visible; // indices into the values, in layout order
    std::vector<TreemapRect> frames; // one per visible index
    std::vector<int> hidden; // the dropped indices, largest first

    bool operator==(const TreemapFit &) const = default;
};

TreemapFit fitTreemapTiles(const std::vector<double> &values, double width, double height, double minWidth,
                           double minHeight, double gap);

} // namespace fenlark::recurring
