/*
 * Turns an anchor rectangle and a panel size into the panel's top-left corner. open() measures the
 * room around the anchor once and returns a rule that can be run again for each new content size.
 * The origin functions first choose a side and then hand the result to clamp(), so a panel too
 * large for its side slides over the anchor before it leaves the visible area.
 */
#include "ui/controls/DropdownPlacement.h"

#include <algorithm>

namespace fenlark::ui {

DropdownPlacement::Opening DropdownPlacement::open(DropdownAlignment::Value alignment, QRectF anchor,
                                                         QRectF visible, qreal gap)
{
    if (alignment == DropdownAlignment::Beside) {
        // Captured by copy, since the rule runs after this call and its arguments are gone.
        return {[=](QSizeF size) { return besideOrigin(anchor, visible, gap, size); },
                visible.height() - 2 * kInset};
    }
    const qreal spaceBelow = (visible.bottom() - kInset) - (anchor.bottom() + gap);
    const qreal spaceAbove = (anchor.top() - gap) - (visible.top() + kInset);
    // With 90 free below and 60 above the limit is still 120; a panel that tall goes below and
    // clamp() moves it up by 30.
    return {[=](QSizeF size) {
                return dropdownOrigin(alignment, anchor, visible, gap, spaceBelow, spaceAbove, size);
            },
            std::max({spaceBelow, spaceAbove, kLeastMaxHeight})};
}

QPointF DropdownPlacement::dropdownOrigin(DropdownAlignment::Value alignment, QRectF anchor, QRectF visible,
                                             qreal gap, qreal spaceBelow, qreal spaceAbove, QSizeF size)
{
    qreal x = anchor.right() - size.width();
    if (alignment == DropdownAlignment::Center)
        x = anchor.center().x() - size.width() / 2;
    else if (alignment == DropdownAlignment::Leading)
        x = anchor.left();
    // With 200 below and 250 above, a height of 180 goes below, while 300 goes above because 200
    // is less than min(300, 250).
    const bool below = spaceBelow >= std::min(size.height(), spaceAbove);
    const qreal y = below ? anchor.bottom() + gap : anchor.top() - gap - size.height();
    return clamp({x, y}, size, visible);
}

QPointF DropdownPlacement::besideOrigin(QRectF anchor, QRectF visible, qreal gap, QSizeF size)
{
    return clamp({anchor.right() + gap, anchor.bottom() - size.height()}, size, visible);
}

QPointF DropdownPlacement::submenuOrigin(QRectF parent, QRectF row, QRectF visible, QSizeF size, QRectF window)
{
    // Some window systems cut a panel off at its window's edge, so the window bounds the room too.
    const QRectF room = window.isEmpty() ? visible : visible.intersected(window);
    const qreal right = parent.right() + kSubmenuGap;
    const qreal left = parent.left() - kSubmenuGap - size.width();
    const bool fitsRight = right + size.width() <= room.right() - kInset;
    const bool fitsLeft = left >= room.left() + kInset;
    const bool moreRoomLeft = parent.left() - room.left() > room.right() - parent.right();
    const qreal x = !fitsRight && (fitsLeft || moreRoomLeft) ? left : right;
    // The trigger window only influences the side; the clamp works with the whole visible area.
    return clamp({x, row.top() - kSubmenuGap}, size, visible);
}

QPointF DropdownPlacement::clamp(QPointF origin, QSizeF size, QRectF visible)
{
    // The bound applied last wins when the panel is larger than the area: the right edge and the
    // top edge stay inside.
    qreal x = std::max(origin.x(), visible.left() + kInset);
    x = std::min(visible.right() - size.width() - kInset, x);
    qreal y = std::min(origin.y(), visible.bottom() - size.height() - kInset);
    y = std::max(y, visible.top() + kInset);
    return {x, y};
}

} // namespace fenlark::ui
