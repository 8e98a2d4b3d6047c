#pragma once

#include <QList>
#include <QQuickItem>
#include <QRectF>

namespace fenlark::ui::kit {

// Widths of a row of children that share a length by weight, none narrower than a minimum.
namespace flexgrow {

// One width per child: children whose share of `available` by weight would fall below `minimum`
// get exactly `minimum` for good, and the others divide what is left in proportion to their
// weights, pass after pass until no share falls short. Missing weights count 0, extra ones are
// ignored, negative ones count 0.
QList<qreal> widths(const QList<qreal> &weights, qsizetype count, qreal available, qreal minimum);

// The children's frames in `bounds`: left to right from its left edge, `spacing` apart, each as
// high as the bounds. Too many children for the width overflow its right edge.
QList<QRectF> frames(const QList<qreal> &weights, qsizetype count, const QRectF &bounds, qreal spacing, qreal minimum);

} // namespace flexgrow

// A row whose children grow by weight (a stacked bar's segments): each child is given its width
// and the row's full height. It asks nothing of its children: without a width of its own it is
// 0 wide, without a height 8 high.
class FlexGrowLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(qreal minLength READ minLength WRITE setMinLength NOTIFY minLengthChanged FINAL)
    // One weight per child, by position.
    Q_PROPERTY(QList<qreal> weights READ weights WRITE setWeights NOTIFY weightsChanged FINAL)

public:
    static constexpr qreal kDefaultHeight = 8;

    explicit FlexGrowLayout(QQuickItem *parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal minLength() const { return m_minLength; }
    void setMinLength(qreal minLength);
    QList<qreal> weights() const { return m_weights; }
    void setWeights(const QList<qreal> &weights);

Q_SIGNALS:
    void spacingChanged();
    void minLengthChanged();
    void weightsChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;
    void updatePolish() override;

private:
    QList<QQuickItem *> laidOutChildren() const;

    qreal m_spacing = 0;
    qreal m_minLength = 0;
    QList<qreal> m_weights;
};

} // namespace fenlark::ui::kit
