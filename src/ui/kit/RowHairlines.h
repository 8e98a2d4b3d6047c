#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui::kit {

// A one-pixel line under each row of `rows` but the last, across this item's width: a row is a
// visible child with height (a Repeater among them gets no line). The lines are placed once a
// frame however many rows changed, so a list that adds its hundreds of rows one by one costs one
// pass, not one per row.
class RowHairlines : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *rows READ rows WRITE setRows NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    explicit RowHairlines(QQuickItem *parent = nullptr);

    QQuickItem *rows() const { return m_rows; }
    void setRows(QQuickItem *rows);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // The lines drawn, top to bottom, in this item's coordinates.
    int count() const { return int(m_lines.size()); }
    const QList<qreal> &lines() const { return m_lines; }

Q_SIGNALS:
    void rowsChanged();
    void colorChanged();
    void countChanged();

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void follow(QQuickItem *row);

    QPointer<QQuickItem> m_rows;
    QList<QMetaObject::Connection> m_rowsConnections;
    QHash<QQuickItem *, QList<QMetaObject::Connection>> m_followed;
    QColor m_color;
    QList<qreal> m_lines;
    bool m_colorChanged = false;
};

} // namespace fenlark::ui::kit
