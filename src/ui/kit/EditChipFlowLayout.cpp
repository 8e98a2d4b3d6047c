/*
 * Fills in the two steps the flow base leaves open, measuring and placing, by passing both to the
 * chipflow functions with the same m_spacing, so the measured size and the placed rows use one
 * gap.
 */
#include "ui/kit/EditChipFlowLayout.h"

#include "ui/kit/FlowPlacement.h"

namespace fenlark::ui::kit {

EditChipFlowLayout::EditChipFlowLayout(QQuickItem *parent)
    : FlowLayoutItem(parent)
{
}

void EditChipFlowLayout::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    Q_EMIT spacingChanged();
    relayout();
}

QSizeF EditChipFlowLayout::measure(const QList<QSizeF> &sizes, std::optional<qreal> proposedWidth) const
{
    return chipflow::sizeThatFits(sizes, proposedWidth, m_spacing);
}

QList<QPointF> EditChipFlowLayout::placements(const QList<QSizeF> &sizes, qreal width) const
{
    return chipflow::place(sizes, QRectF(0, 0, width, height()), m_spacing);
}

} // namespace fenlark::ui::kit
