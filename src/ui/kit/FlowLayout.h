#pragma once

#include "ui/kit/FlowLayoutItem.h"

namespace fenlark::ui::kit {

// Children left to right in rows, wrapping like words; `spacing` between neighbours of a row,
// `lineSpacing` between rows.
// The base is spelt out in full so the QML type tools find it.
class FlowLayout : public fenlark::ui::kit::FlowLayoutItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(qreal lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged FINAL)

public:
    explicit FlowLayout(QQuickItem *parent = nullptr);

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
