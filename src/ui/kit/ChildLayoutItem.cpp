/*
 * Turns the events that can change a layout into polish requests, so several changes before the
 * next frame cost one layout pass. The placing itself is left to a subclass's updatePolish(),
 * which can take its items from laidOutChildren(). A child's signals stay connected from its added
 * change to its removed change.
 */
#include "ui/kit/ChildLayoutItem.h"

namespace fenlark::ui::kit {

ChildLayoutItem::ChildLayoutItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void ChildLayoutItem::relayout()
{
    polish();
}

QList<QQuickItem *> ChildLayoutItem::laidOutChildren() const
{
    QList<QQuickItem *> items;
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children) {
        // Like Qt's positioners: hidden and empty children (a Repeater) take no place.
        if (child->isVisible() && (child->implicitWidth() > 0 || child->implicitHeight() > 0))
            items.append(child);
    }
    return items;
}

void ChildLayoutItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        QQuickItem *child = data.item;
        connect(child, &QQuickItem::implicitWidthChanged, this, &ChildLayoutItem::relayout);
        connect(child, &QQuickItem::implicitHeightChanged, this, &ChildLayoutItem::relayout);
        connect(child, &QQuickItem::visibleChanged, this, &ChildLayoutItem::relayout);
        relayout();
    } else if (change == ItemChildRemovedChange) {
        // Drops the child's connections to this item; otherwise a child moved to another parent
        // would keep asking for layouts here.
        disconnect(data.item, nullptr, this, nullptr);
        relayout();
    }
    QQuickItem::itemChange(change, data);
}

void ChildLayoutItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A height change is ignored, so a layout pass that sets the item's own height does not ask
    // for another.
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

void ChildLayoutItem::componentComplete()
{
    QQuickItem::componentComplete();
    relayout();
}

} // namespace fenlark::ui::kit
