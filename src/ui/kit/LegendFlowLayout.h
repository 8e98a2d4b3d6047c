#pragma once

#include "ui/kit/FlowLayout.h"

namespace fenlark::ui::kit {

// Placement of a chart legend: rows wrap like the flow layout's, the items of a row share their
// bottom edge, and the last item of all sits flush with the trailing edge of its row (a legend's
// closing note).
namespace legendflow {

// Top-left corner of every item inside `bounds`.
QList<QPointF> place(const QList<QSizeF> &sizes, const QRectF &bounds, qreal spacing, qreal lineSpacing);

} // namespace legendflow

// A legend's entries in wrapping rows, bottom-aligned, the last one at the trailing edge: the
// flow layout, measured as it is, with its own placement.
// The base is spelt out in full so the QML type tools find it.
class LegendFlowLayout : public fenlark::ui::kit::FlowLayout
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LegendFlowLayout(QQuickItem *parent = nullptr);

protected:
    QList<QPointF> placements(const QList<QSizeF> &sizes, qreal width) const override;
};

} // namespace fenlark::ui::kit
