#pragma once

#include <QColor>
#include <QString>

namespace fenlark::recurring::treemap {

// The treemap's sizes: the gutter between tiles and the least tile that keeps its place on the map.
inline constexpr double tileGap = 4;
inline constexpr double minTileWidth = 64;
inline constexpr double minTileHeight = 44;

// The tile area's height for its measured width: 340 below 640 points, else 0.36 of the width
// rounded to a whole point within 300 ... 420; 300 while the width is not measured yet.
double areaHeight(double width);

// A tile's class by its frame's size, which picks its fonts, paddings and lines.
enum class TileSize { Small, Medium, Large };
TileSize tileSize(double width, double height);
// Large tiles, and medium ones at least 150 points wide, show their share.
bool showsShare(double width, double height);

// A tile's fill: the tint at 46 % over the canvas, 0.06 brighter under the pointer.
QColor tileFill(const QColor &canvas, const QColor &tint, bool hovered);

// The amount of a month, with "/mo" when the series is not monthly.
QString amountLabel(double monthly, bool perMonthSuffix);
// What a tile says to assistive technology: name, amount per month (never "/mo"), share of the
// outflow, and whether it is stale.
QString tileAccessibleName(const QString &name, double monthly, const QString &share, bool isStale);

} // namespace fenlark::recurring::treemap
