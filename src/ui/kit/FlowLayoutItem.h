#pragma once

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>

#include <optional>

namespace fenlark::ui::kit {

// Lays its visible, non-empty children out at their implicit sizes with a placement function; its implicit
// size is what that function measures for the width it was given (one long row when it has none).
class FlowLayoutItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit FlowLayoutItem(QQuickItem *parent = nullptr);

protected:
    virtual QSizeF measure(const QList<QSizeF> &sizes, std::optional<qreal> proposedWidth) const = 0;
    virtual QList<QPointF> placements(const QList<QSizeF> &sizes, qreal width) const = 0;

    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;
    void updatePolish() override;

    void relayout();

private:
    QList<QQuickItem *> laidOutChildren() const;
};

} // namespace fenlark::ui::kit
