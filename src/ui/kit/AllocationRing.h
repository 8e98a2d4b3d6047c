#pragma once

#include "ui/kit/InvestmentAssetClass.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace fenlark::ui::kit::ring {

using Kind = std::optional<InvestmentAssetClass>;

// The three-dimensional allocation ring, in a logical space of 320 by 212 points scaled to the
// item's width: an elliptical annulus seen from above with 30 points of wall, one slice per share
// clockwise from twelve o'clock. y grows downward.
inline constexpr QSizeF logicalSize{320, 212};
inline constexpr QPointF centre{160, 90};
inline constexpr qreal outerRadiusX = 152;
inline constexpr qreal outerRadiusY = 83;
inline constexpr qreal innerRadiusRatio = 0.5;
inline constexpr qreal depth = 30;
inline constexpr qreal minimumShare = 0.012;
inline constexpr qreal dimFraction = 0.32;

struct Slice
{
    InvestmentAssetClass kind;
    double weight = 0; // not finite or not above 0 counts as 0
};

struct SlicePaths
{
    QPainterPath top;
    std::optional<QPainterPath> outerWall; // the front half, facing the viewer
    QList<QPainterPath> innerWalls;        // seen through the hole: 12 to 3 o'clock, then 9 to 12
    QPainterPath seam;                     // line at the start angle
    std::optional<QPainterPath> innerSeam; // down the visible inner wall, back half only
};

struct Drawn
{
    Kind kind; // none marks the placeholder ring
    QColor color;
    SlicePaths paths;
};

struct DrawnSlices
{
    QList<Drawn> slices;
    bool placeholder = false;
};

// One share of the full turn per weight; positive weights get at least `minimum` (all equal once
// there are too many to honour it) and the shares of positive weights sum to 1.
QList<double> sliceFractions(const QList<double> &weights, double minimum = minimumShare);
// The outlines of each share, none for a share of 0.
QList<std::optional<SlicePaths>> slicePaths(const QList<double> &shares);
SlicePaths fullRing();

// Fixed per kind, the same in light and dark.
QColor kindColor(Kind kind);
DrawnSlices drawnSlices(const QList<Slice> &slices, const QColor &placeholderColor);

// The slice colour, or, while another kind is active, the colour faded towards the canvas.
QColor displayColor(const Drawn &slice, Kind activeKind, const QColor &canvas);

// The kind under a point given in item coordinates at the item's width; none over the hole, the
// inner walls and the blank corners.
Kind hitKind(const DrawnSlices &drawn, QPointF position, qreal renderedWidth);

void render(QPainter &painter, qreal width, const DrawnSlices &drawn, Kind activeKind, const QColor &canvas);

// What the pointer reports: the kind under it when that differs from the active one, and none
// once when it leaves after having pointed. The placeholder ring ignores the pointer.
class HoverTracker
{
public:
    // A value to report, or nothing to report.
    std::optional<Kind> moved(Kind hit, Kind activeKind, bool placeholder);
    std::optional<Kind> left(bool placeholder);
    bool isPointing() const { return m_pointing; }

private:
    bool m_pointing = false;
};

} // namespace fenlark::ui::kit::ring
