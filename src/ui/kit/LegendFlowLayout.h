#pragma once

#include "ui/kit/FlowLayoutItem.h"

namespace fenlark::ui::kit {

// Placement of a chart legend: rows wrap like the flow layout's, the items of a row share their
// bottom edge, and the last item of all sits flush with the trailing edge of its row (a legend's
// closing note).
namespace legendflow {

// Top-left corner of every item inside `bounds`.
QList<QPointF> place(const QList<QSizeF> &sizes, const QRectF &bounds, qreal spacing, qreal lineSpacing);

} // namespace legendflow

// A legend's entries in wrapping rows, bottom-aligned, the last one at the trailing edge.
// The base is spelt out in full so the QML type tools find it.
class LegendFlowLayout : public fenlark::ui::kit::FlowLayoutItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(qreal lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged FINAL)

public:
    explicit LegendFlowLayout(QQuickItem *parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(qreal lineSpacing);

Q_SIGNALS:
    void spacingChanged();
    void lineSpacingChanged();

protected:
    QSizeF measure(const QList<QSizeF> &sizes, std::optional<qreal> proposedWidth) const override;
    QList<QPointF> placements(const QList<QSizeF> &sizes, qreal width) const override;

private:
    qreal m_spacing = 0;
    qreal m_lineSpacing = 0;
};

} // namespace fenlark::ui::kit
