#include "ui/kit/FlowLayoutItem.h"

namespace fenlark::ui::kit {

FlowLayoutItem::FlowLayoutItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void FlowLayoutItem::relayout()
{
    polish();
}

QList<QQuickItem *> FlowLayoutItem::laidOutChildren() const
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

void FlowLayoutItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        QQuickItem *child = data.item;
        connect(child, &QQuickItem::implicitWidthChanged, this, &FlowLayoutItem::relayout);
        connect(child, &QQuickItem::implicitHeightChanged, this, &FlowLayoutItem::relayout);
        connect(child, &QQuickItem::visibleChanged, this, &FlowLayoutItem::relayout);
        relayout();
    } else if (change == ItemChildRemovedChange) {
        disconnect(data.item, nullptr, this, nullptr);
        relayout();
    }
    QQuickItem::itemChange(change, data);
}

void FlowLayoutItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

void FlowLayoutItem::componentComplete()
{
    QQuickItem::componentComplete();
    relayout();
}

void FlowLayoutItem::updatePolish()
{
    const QList<QQuickItem *> items = laidOutChildren();
    QList<QSizeF> sizes;
    sizes.reserve(items.size());
    for (const QQuickItem *item : items)
        sizes.append(QSizeF(item->implicitWidth(), item->implicitHeight()));

    // A width set from outside is the proposal; otherwise the layout sizes itself.
    const std::optional<qreal> proposal = widthValid() ? std::optional<qreal>(width()) : std::nullopt;
    const QSizeF measured = measure(sizes, proposal);
    setImplicitSize(measured.width(), measured.height());

    const QList<QPointF> points = placements(sizes, width());
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i]->setPosition(points[i]);
        items[i]->setSize(sizes[i]);
    }
}

} // namespace fenlark::ui::kit
