#include "ui/kit/LegendFlowLayout.h"

#include "ui/kit/FlowPlacement.h"

namespace fenlark::ui::kit {

namespace legendflow {

QList<QPointF> place(const QList<QSizeF> &sizes, const QRectF &bounds, qreal spacing, qreal lineSpacing)
{
    QList<QPointF> positions(sizes.size());
    qreal y = bounds.top();
    for (const flow::Row &row : flow::rows(sizes, bounds.width(), spacing)) {
        qreal x = bounds.left();
        for (const int index : row.indices) {
            const QSizeF size = sizes[index];
            const qreal left = index == sizes.size() - 1 ? bounds.right() - size.width() : x;
            positions[index] = QPointF(left, y + row.height - size.height());
            x += size.width() + spacing;
        }
        y += row.height + lineSpacing;
    }
    return positions;
}

} // namespace legendflow

LegendFlowLayout::LegendFlowLayout(QQuickItem *parent)
    : FlowLayoutItem(parent)
{
}

void LegendFlowLayout::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    Q_EMIT spacingChanged();
    relayout();
}

void LegendFlowLayout::setLineSpacing(qreal lineSpacing)
{
    if (lineSpacing == m_lineSpacing)
        return;
    m_lineSpacing = lineSpacing;
    Q_EMIT lineSpacingChanged();
    relayout();
}

QSizeF LegendFlowLayout::measure(const QList<QSizeF> &sizes, std::optional<qreal> proposedWidth) const
{
    return flow::sizeThatFits(sizes, proposedWidth, m_spacing, m_lineSpacing);
}

QList<QPointF> LegendFlowLayout::placements(const QList<QSizeF> &sizes, qreal width) const
{
    return legendflow::place(sizes, QRectF(0, 0, width, height()), m_spacing, m_lineSpacing);
}

} // namespace fenlark::ui::kit
