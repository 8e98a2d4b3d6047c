#pragma once

#include "ui/kit/ChildLayoutItem.h"

#include <QList>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace fenlark::ui::kit {

// Lays its visible, non-empty children out at their implicit sizes with a placement function; its implicit
// size is what that function measures for the width it was given (one long row when it has none).
// The base is named in full: the QML type registrar finds no prototype for a short name.
class FlowLayoutItem : public fenlark::ui::kit::ChildLayoutItem
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit FlowLayoutItem(QQuickItem *parent = nullptr);

protected:
    virtual QSizeF measure(const QList<QSizeF> &sizes, std::optional<qreal> proposedWidth) const = 0;
    virtual QList<QPointF> placements(const QList<QSizeF> &sizes, qreal width) const = 0;

    void updatePolish() override;
};

} // namespace fenlark::ui::kit
