/*
 * Turns the children's implicit sizes into an implicit size for the layout and a place for each
 * child, with both answers coming from the subclass.
 */
#include "ui/kit/FlowLayoutItem.h"

namespace fenlark::ui::kit {

FlowLayoutItem::FlowLayoutItem(QQuickItem *parent)
    : ChildLayoutItem(parent)
{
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

    // Width is read again here because setting the implicit size changes it when no explicit width
    // is set. The subclass must return one point per size, since the loop indexes both lists
    // alike.
    const QList<QPointF> points = placements(sizes, width());
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i]->setPosition(points[i]);
        items[i]->setSize(sizes[i]);
    }
}

} // namespace fenlark::ui::kit
