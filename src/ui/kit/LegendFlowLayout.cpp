/*
 * Places items left to right in wrapped rows, with flow::rows choosing the breaks and place()
 * turning them into one position per size.
 */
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
            // The last item of the whole list sits flush right: 40 wide in bounds 0 to 200, it
            // starts at 160.
            const qreal left = index == sizes.size() - 1 ? bounds.right() - size.width() : x;
            // Bottom-aligns within the row: height 14 in a row of 20 drops by 6.
            positions[index] = QPointF(left, y + row.height - size.height());
            x += size.width() + spacing;
        }
        y += row.height + lineSpacing;
    }
    return positions;
}

} // namespace legendflow

LegendFlowLayout::LegendFlowLayout(QQuickItem *parent)
    : FlowLayout(parent)
{
}

QList<QPointF> LegendFlowLayout::placements(const QList<QSizeF> &sizes, qreal width) const
{
    // The height passed here doesn't affect the result.
    return legendflow::place(sizes, QRectF(0, 0, width, height()), spacing(), lineSpacing());
}

} // namespace fenlark::ui::kit
