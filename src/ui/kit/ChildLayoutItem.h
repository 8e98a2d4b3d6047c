#pragma once

#include <QList>
#include <QQuickItem>

namespace fenlark::ui::kit {

// An item that lays out its own children: it lays out again when one is added or removed, changes
// its implicit size or visibility, and when its own width changes. What a layout places is its
// visible, non-empty children.
class ChildLayoutItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit ChildLayoutItem(QQuickItem *parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;

    void relayout();
    QList<QQuickItem *> laidOutChildren() const;
};

} // namespace fenlark::ui::kit
