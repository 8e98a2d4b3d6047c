#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace fenlark::ui::kit {

// Placement of the desktop flow layout: items at their ideal sizes, left to right in rows, a new
// row whenever the next item would make the row wider than the width available; rows top-aligned
// and leading-aligned. An item wider than the width sits alone on its row and overflows.
namespace flow {

struct Row
{
    QList<int> indices;
    qreal width = 0;
    qreal height = 0;

    bool operator==(const Row &) const = default;
};

QList<Row> rows(const QList<QSizeF> &sizes, qreal maximumWidth, qreal spacing);

// An absent proposed width puts every item in one row and answers that row's width; a proposed
// width is answered as is, whatever the rows need.
QSizeF sizeThatFits(const QList<QSizeF> &sizes, std::optional<qreal> proposedWidth, qreal spacing,
                    qreal lineSpacing);

// Top-left corner of every item inside `bounds`.
QList<QPointF> place(const QList<QSizeF> &sizes, const QRectF &bounds, qreal spacing, qreal lineSpacing);

} // namespace flow

// The chip layout of the edit forms: the same wrapping with one spacing between chips and rows,
// told apart from `flow` by how it decides that a row is empty (by its width, not its items).
namespace chipflow {

QSizeF sizeThatFits(const QList<QSizeF> &sizes, std::optional<qreal> proposedWidth, qreal spacing);
QList<QPointF> place(const QList<QSizeF> &sizes, const QRectF &bounds, qreal spacing);

} // namespace chipflow

} // namespace fenlark::ui::kit
