/*
 * Feeds a wrapping row layout to its base class by passing its two spacings to the functions of
 * `flow`, once for a size and once for positions. Each setter returns early on an unchanged value
 * and otherwise stores, signals and then asks for a new layout.
 */
#include "ui/kit/FlowLayout.h"

#include "ui/kit/FlowPlacement.h"

namespace fenlark::ui::kit {

FlowLayout::FlowLayout(QQuickItem *parent)
    : FlowLayoutItem(parent)
{
}

void FlowLayout::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    Q_EMIT spacingChanged();
    relayout();
}

void FlowLayout::setLineSpacing(qreal lineSpacing)
{
    if (lineSpacing == m_lineSpacing)
        return;
    m_lineSpacing = lineSpacing;
    Q_EMIT lineSpacingChanged();
    relayout();
}

QSizeF FlowLayout::measure(const QList<QSizeF> &sizes, std::optional<qreal> proposedWidth) const
{
    return flow::sizeThatFits(sizes, proposedWidth, m_spacing, m_lineSpacing);
}

QList<QPointF> FlowLayout::placements(const QList<QSizeF> &sizes, qreal width) const
{
    // The placement reads the left edge, top and width of these bounds; the height is passed along
    // without effect.
    return flow::place(sizes, QRectF(0, 0, width, height()), m_spacing, m_lineSpacing);
}

} // namespace fenlark::ui::kit
