/*
 * Shares a row's length among the visible children by weight. The flexgrow functions do the
 * arithmetic on plain numbers: frames takes the gaps off the width, has widths divide the rest and
 * sets the results side by side. The item only decides when that runs: setters, child changes and
 * size changes call polish, and Qt then calls updatePolish once before the next frame, however
 * many requests came in.
 */
#include "ui/kit/FlexGrowLayout.h"

#include <algorithm>

namespace fenlark::ui::kit {

namespace flexgrow {

QList<qreal> widths(const QList<qreal> &weights, qsizetype count, qreal available, qreal minimum)
{
    QList<qreal> result(count, minimum);
    QList<bool> pinned(count, false);
    const auto weightOf = [&weights](qsizetype i) { return i < weights.size() ? std::max<qreal>(weights[i], 0) : 0; };
    // Each pass pins at least one more child or ends the loop, so it terminates. With weights 1,
    // 1, 8, 100 available and minimum 15, the first pass gives 10, 10, 80 and pins the first two;
    // the second gives the last one all of the remaining 70.
    for (;;) {
        const auto pinnedCount = std::count(pinned.cbegin(), pinned.cend(), true);
        if (pinnedCount == count)
            break;
        const qreal rest = std::max<qreal>(available - minimum * qreal(pinnedCount), 0);
        qreal sum = 0;
        for (qsizetype i = 0; i < count; ++i)
            if (!pinned[i])
                sum += weightOf(i);
        bool pinnedAny = false;
        for (qsizetype i = 0; i < count; ++i) {
            if (pinned[i])
                continue;
            // When the unpinned weights add up to 0 there is no proportion to follow, and the test
            // avoids dividing by zero; such children end up at the minimum.
            const qreal share = sum > 0 ? weightOf(i) / sum * rest : 0;
            if (share < minimum) {
                pinned[i] = true;
                pinnedAny = true;
            }
            result[i] = std::max(share, minimum);
        }
        if (!pinnedAny)
            break;
    }
    return result;
}

QList<QRectF> frames(const QList<qreal> &weights, qsizetype count, const QRectF &bounds, qreal spacing, qreal minimum)
{
    const qreal available = bounds.width() - spacing * qreal(std::max<qsizetype>(count - 1, 0));
    const QList<qreal> sized = widths(weights, count, available, minimum);
    QList<QRectF> result;
    result.reserve(count);
    qreal x = bounds.left();
    for (const qreal width : sized) {
        result.append(QRectF(x, bounds.top(), width, bounds.height()));
        x += width + spacing;
    }
    return result;
}

} // namespace flexgrow

FlexGrowLayout::FlexGrowLayout(QQuickItem *parent)
    : QQuickItem(parent)
{
    setImplicitSize(0, kDefaultHeight);
}

void FlexGrowLayout::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    Q_EMIT spacingChanged();
    polish();
}

void FlexGrowLayout::setMinLength(qreal minLength)
{
    if (minLength == m_minLength)
        return;
    m_minLength = minLength;
    Q_EMIT minLengthChanged();
    polish();
}

void FlexGrowLayout::setWeights(const QList<qreal> &weights)
{
    if (weights == m_weights)
        return;
    m_weights = weights;
    Q_EMIT weightsChanged();
    polish();
}

QList<QQuickItem *> FlexGrowLayout::laidOutChildren() const
{
    QList<QQuickItem *> items;
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children) {
        // A Repeater is a child item that draws nothing; its delegates are the children.
        if (child->isVisible() && !child->inherits("QQuickRepeater"))
            items.append(child);
    }
    return items;
}

void FlexGrowLayout::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        // Hidden children take no place in the row, so showing or hiding one has to lay out the
        // others again.
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // A child that moved to another parent would otherwise keep triggering this layout.
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void FlexGrowLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Child positions are relative to this item, so moving it without resizing needs no new
    // layout.
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void FlexGrowLayout::componentComplete()
{
    QQuickItem::componentComplete();
    polish();
}

void FlexGrowLayout::updatePolish()
{
    const QList<QQuickItem *> items = laidOutChildren();
    // Weights pair with the visible children only: hiding the first child hands its weight to the
    // second.
    const QList<QRectF> placed = flexgrow::frames(m_weights, items.size(), QRectF(0, 0, width(), height()), m_spacing, m_minLength);
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i]->setPosition(placed[i].topLeft());
        items[i]->setSize(placed[i].size());
    }
}

} // namespace fenlark::ui::kit
