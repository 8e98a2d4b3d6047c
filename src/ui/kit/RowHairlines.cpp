/*
 * Turns the geometry of another item's children into a list of line positions, then draws that
 * list. Signals from the container and its rows only call polish(), so many changes collapse into
 * one updatePolish(), which compares the new positions with m_lines and asks for a repaint if they
 * differ. updatePaintNode() then fits the rectangle nodes to m_lines while the GUI thread is
 * blocked, which is why it reads the members without a lock.
 */
#include "ui/kit/RowHairlines.h"

#include <QQuickWindow>
#include <QSGNode>
#include <QSGRectangleNode>

namespace fenlark::ui::kit {

RowHairlines::RowHairlines(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode().
    setFlag(ItemHasContents);
}

void RowHairlines::setRows(QQuickItem *rows)
{
    if (m_rows == rows)
        return;
    for (const QMetaObject::Connection &c : std::as_const(m_rowsConnections))
        disconnect(c);
    m_rowsConnections.clear();
    // The old container's rows are let go too, or they would go on scheduling passes here.
    for (const auto &connections : std::as_const(m_followed))
        for (const QMetaObject::Connection &c : connections)
            disconnect(c);
    m_followed.clear();
    m_rows = rows;
    if (rows) {
        const auto again = [this] { polish(); };
        m_rowsConnections = {connect(rows, &QQuickItem::childrenChanged, this, again),
                             connect(rows, &QQuickItem::yChanged, this, again),
                             connect(rows, &QQuickItem::xChanged, this, again)};
    }
    // Needed for null as well: the pass then finds no rows and empties the lines.
    polish();
    Q_EMIT rowsChanged();
}

void RowHairlines::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    m_colorChanged = true;
    update();
    Q_EMIT colorChanged();
}

// Hidden and zero-height children are followed too, so that a row which shows or grows later
// schedules a pass.
void RowHairlines::follow(QQuickItem *row)
{
    if (m_followed.contains(row))
        return;
    const auto again = [this] { polish(); };
    m_followed.insert(row, {connect(row, &QQuickItem::visibleChanged, this, again), connect(row, &QQuickItem::yChanged, this, again),
                            connect(row, &QQuickItem::heightChanged, this, again)});
}

void RowHairlines::updatePolish()
{
    QList<qreal> lines;
    if (m_rows) {
        const QList<QQuickItem *> children = m_rows->childItems();
        // Rows gone from the column are let go.
        for (auto it = m_followed.begin(); it != m_followed.end();) {
            // Only the pointer value is compared, as a row that has gone may already be destroyed.
            if (children.contains(it.key())) {
                ++it;
                continue;
            }
            for (const QMetaObject::Connection &c : std::as_const(it.value()))
                disconnect(c);
            it = m_followed.erase(it);
        }
        for (QQuickItem *row : children) {
            follow(row);
            if (row->isVisible() && row->height() > 0)
                lines.append(mapFromItem(m_rows, QPointF(0, row->y() + row->height())).y());
        }
        // Rows ending at 20, 40 and 60 leave lines at 20 and 40; a single row leaves none.
        if (!lines.isEmpty())
            lines.removeLast();
    }
    if (lines == m_lines)
        return;
    // Taken before the move replaces the old list. Rows that merely shift repaint without
    // countChanged.
    const bool counted = lines.size() != m_lines.size();
    m_lines = std::move(lines);
    update();
    if (counted)
        Q_EMIT countChanged();
}

QSGNode *RowHairlines::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (!node)
        node = new QSGNode;
    // One rectangle node per line, kept from frame to frame.
    while (node->childCount() > m_lines.size()) {
        QSGNode *last = node->lastChild();
        node->removeChildNode(last);
        delete last;
    }
    while (node->childCount() < m_lines.size()) {
        QSGRectangleNode *line = window()->createRectangleNode();
        line->setColor(m_color);
        node->appendChildNode(line);
    }
    QSGNode *child = node->firstChild();
    for (const qreal y : std::as_const(m_lines)) {
        auto *line = static_cast<QSGRectangleNode *>(child);
        line->setRect(QRectF(0, y, width(), 1));
        // Nodes made above already have the colour; this recolours the ones kept from earlier
        // frames.
        if (m_colorChanged)
            line->setColor(m_color);
        child = child->nextSibling();
    }
    m_colorChanged = false;
    return node;
}

void RowHairlines::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        update();
    // The lines are mapped into this item's coordinates, so its own move shifts them all.
    if (newGeometry.topLeft() != oldGeometry.topLeft())
        polish();
}

void RowHairlines::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        polish();
}

} // namespace fenlark::ui::kit
