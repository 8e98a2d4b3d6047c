#pragma once

#include "ui/kit/FlowLayoutItem.h"

namespace fenlark::ui::kit {

// The chip rows of the edit forms: left-aligned rows, `spacing` between chips and between rows.
// The base is spelt out in full so the QML type tools find it.
class EditChipFlowLayout : public fenlark::ui::kit::FlowLayoutItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)

public:
    explicit EditChipFlowLayout(QQuickItem *parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

Q_SIGNALS:
    void spacingChanged();

protected:
    QSizeF measure(const QList<QSizeF> &sizes, std::optional<qreal> proposedWidth) const override;
    QList<QPointF> placements(const QList<QSizeF> &sizes, qreal width) const override;

private:
    qreal m_spacing = 0;
};

} // namespace fenlark::ui::kit
