/*
 * Arranges child items in equal-width columns, row after row. The arithmetic sits in two free
 * functions that see only numbers; updatePolish gives every child its width, reads the implicit
 * heights that follow, has place turn them into frames and applies those. The setters store a
 * value, emit and call relayout instead of moving children themselves.
 */
#include "ui/kit/ColumnGrid.h"

#include <algorithm>

namespace fenlark::ui::kit {

namespace columngrid {

qreal columnWidth(qreal width, int columns, qreal spacing)
{
    const int count = std::max(columns, 1);
    // The gaps come off before the division: 320 wide, 3 columns and spacing 10 give (320 − 20) /
    // 3 = 100. Gaps wider than the whole width give 0.
    return std::max<qreal>(0, (width - spacing * (count - 1)) / count);
}

Placement place(const QList<qreal> &heights, int columns, qreal spacing, qreal width)
{
    const int count = std::max(columns, 1);
    const qreal column = columnWidth(width, count, spacing);
    Placement placement;
    qreal y = 0;
    for (qsizetype start = 0; start < heights.size(); start += count) {
        const qsizetype end = std::min<qsizetype>(start + count, heights.size());
        const qreal rowHeight = *std::max_element(heights.begin() + start, heights.begin() + end);
        for (qsizetype i = start; i < end; ++i)
            placement.frames.append(QRectF(qreal(i - start) * (column + spacing), y, column, rowHeight));
        y += rowHeight + spacing;
    }
    // The loop adds a spacing after the last row too, so one is taken off: rows of 10 and 20 with
    // spacing 4 leave y at 38 and the height at 34.
    placement.height = heights.isEmpty() ? 0 : y - spacing;
    return placement;
}

} // namespace columngrid

ColumnGrid::ColumnGrid(QQuickItem *parent)
    : ChildLayoutItem(parent)
{
}

void ColumnGrid::setColumns(int columns)
{
    columns = std::max(columns, 1);
    if (columns == m_columns)
        return;
    m_columns = columns;
    Q_EMIT columnsChanged();
    relayout();
}

void ColumnGrid::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    Q_EMIT spacingChanged();
    relayout();
}

void ColumnGrid::updatePolish()
{
    const QList<QQuickItem *> items = laidOutChildren();
    const qreal width = widthValid() ? this->width() : kOpenWidth;
    const qreal column = columngrid::columnWidth(width, m_columns, m_spacing);
    // The width first: a child's implicit height is its height at the column width.
    QList<qreal> heights;
    heights.reserve(items.size());
    for (QQuickItem *item : items) {
        item->setWidth(column);
        heights.append(item->implicitHeight());
    }
    const columngrid::Placement placement = columngrid::place(heights, m_columns, m_spacing, width);
    setImplicitSize(width, placement.height);
    // place returns one frame per height in the same order, so index i means the same child in
    // both lists.
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i]->setPosition(placement.frames[i].topLeft());
        items[i]->setHeight(placement.frames[i].height());
    }
}

} // namespace fenlark::ui::kit
