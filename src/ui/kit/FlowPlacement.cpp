/*
 * Breaks a list of item sizes into rows and derives either a total size or a top-left corner per
 * item. In `flow` both answers are built on `rows`, so for the same width and spacing they share
 * their row breaks. `chipflow` keeps no row list and walks the sizes once with running totals.
 * Nothing is remembered between calls.
 */
#include "ui/kit/FlowPlacement.h"

#include <algorithm>
#include <limits>

namespace fenlark::ui::kit {

namespace flow {

QList<Row> rows(const QList<QSizeF> &sizes, qreal maximumWidth, qreal spacing)
{
    QList<Row> result;
    if (sizes.isEmpty())
        return result;
    Row current;
    for (int i = 0; i < sizes.size(); ++i) {
        const qreal w = sizes[i].width();
        const qreal h = sizes[i].height();
        // The first item of a row brings no spacing. With spacing 8, a maximum of 100 and widths
        // 40, 50 and 30, the candidates are 40, 98 and 136, so the third item opens a new row.
        const qreal candidate = current.indices.isEmpty() ? w : current.width + spacing + w;
        // Less or equal: a row exactly as wide as the maximum stays one row.
        if (candidate <= maximumWidth || current.indices.isEmpty()) {
            current.indices.append(i);
            current.width = candidate;
            current.height = std::max(current.height, h);
        } else {
            result.append(current);
            current = Row{{i}, w, h};
        }
    }
    // The last row is still open when the loop ends. The early return for an empty list keeps an
    // empty row from being appended here.
    result.append(current);
    return result;
}

QSizeF sizeThatFits(const QList<QSizeF> &sizes, std::optional<qreal> proposedWidth, qreal spacing,
                    qreal lineSpacing)
{
    const qreal maximumWidth = proposedWidth.value_or(std::numeric_limits<qreal>::infinity());
    const QList<Row> built = rows(sizes, maximumWidth, spacing);
    qreal widest = 0;
    qreal height = 0;
    for (const Row &row : built) {
        widest = std::max(widest, row.width);
        height += row.height;
    }
    // Three rows have two gaps. With no rows the factor would be -1 and the height would come out
    // as minus one `lineSpacing`.
    if (!built.isEmpty())
        height += lineSpacing * qreal(built.size() - 1);
    return {proposedWidth.value_or(widest), height};
}

QList<QPointF> place(const QList<QSizeF> &sizes, const QRectF &bounds, qreal spacing, qreal lineSpacing)
{
    // Sized up front so that an index taken from a row can be assigned directly; the result keeps
    // the order of the input.
    QList<QPointF> positions(sizes.size());
    qreal y = bounds.top();
    for (const Row &row : rows(sizes, bounds.width(), spacing)) {
        qreal x = bounds.left();
        for (const int index : row.indices) {
            positions[index] = QPointF(x, y);
            x += spacing + sizes[index].width();
        }
        y += lineSpacing + row.height;
    }
    return positions;
}

} // namespace flow

namespace chipflow {

QSizeF sizeThatFits(const QList<QSizeF> &sizes, std::optional<qreal> proposedWidth, qreal spacing)
{
    const qreal available = proposedWidth.value_or(std::numeric_limits<qreal>::infinity());
    qreal rowWidth = 0;
    qreal rowHeight = 0;
    qreal finishedHeight = 0;
    qreal widest = 0;
    for (const QSizeF &chip : sizes) {
        if (rowWidth <= 0) {
            rowWidth = chip.width();
        } else if (available < rowWidth + spacing + chip.width()) {
            widest = std::max(widest, rowWidth);
            // The gap below a finished row is added with it, and the open row's height at the end:
            // rows 20 and 30 high with spacing 8 give 28 + 30 = 58.
            finishedHeight += spacing + rowHeight;
            rowWidth = chip.width();
            rowHeight = 0;
        } else {
            rowWidth += spacing + chip.width();
        }
        rowHeight = std::max(rowHeight, chip.height());
    }
    widest = std::max(widest, rowWidth);
    return {proposedWidth.value_or(widest), finishedHeight + rowHeight};
}

QList<QPointF> place(const QList<QSizeF> &sizes, const QRectF &bounds, qreal spacing)
{
    QList<QPointF> positions;
    positions.reserve(sizes.size());
    qreal x = bounds.left();
    qreal y = bounds.top();
    qreal rowHeight = 0;
    for (const QSizeF &chip : sizes) {
        // A chip at the left edge is not moved down, so one wider than the bounds stays there and
        // overflows.
        if (x > bounds.left() && x + chip.width() > bounds.right()) {
            y += spacing + rowHeight;
            x = bounds.left();
            rowHeight = 0;
        }
        positions.append(QPointF(x, y));
        rowHeight = std::max(rowHeight, chip.height());
        x += chip.width() + spacing;
    }
    return positions;
}

} // namespace chipflow

} // namespace fenlark::ui::kit
