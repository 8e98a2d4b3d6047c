#pragma once

#include "ui/controls/DropdownAlignment.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>

namespace fenlark::ui {

// Where dropdown panels go, in screen coordinates (Qt's: origin top-left, y growing downward).
// Panels keep 8 points inside the screen's visible area; when one does not fit, its top and right
// edges stay inside and it overflows at the bottom and left.
class DropdownPlacement
{
public:
    static constexpr qreal kInset = 8;
    static constexpr qreal kSubmenuGap = 4;
    static constexpr qreal kLeastMaxHeight = 120;

    // Turns a panel's content size into the panel's top-left corner on screen.
    using Rule = std::function<QPointF(QSizeF)>;

    // What a main panel is given when it opens: its rule and the tallest it may be.
    struct Opening
    {
        Rule rule;
        qreal maxHeight = 0;
    };

    // The rule keeps the anchor, the visible area and the free space as they were at opening.
    static Opening open(DropdownAlignment::Value alignment, QRectF anchor, QRectF visible, qreal gap);

    // Below the anchor when the room below takes the panel or is at least the room above,
    // otherwise above it.
    static QPointF dropdownOrigin(DropdownAlignment::Value alignment, QRectF anchor, QRectF visible, qreal gap,
                                  qreal spaceBelow, qreal spaceAbove, QSizeF size);
    // To the right of the anchor with the bottom edges aligned.
    static QPointF besideOrigin(QRectF anchor, QRectF visible, qreal gap, QSizeF size);
    // Right of the parent panel, its top 4 above the row's top; left when it fits only there, or
    // when neither side takes it and the left has more room. The room is what the screen and the
    // trigger window (`window`, none when empty) both leave.
    static QPointF submenuOrigin(QRectF parent, QRectF row, QRectF visible, QSizeF size, QRectF window = {});

    static QPointF clamp(QPointF origin, QSizeF size, QRectF visible);
};

} // namespace fenlark::ui
