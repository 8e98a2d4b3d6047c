#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

namespace fenlark::ui::kit {

// The soft shadow of a rounded card, drawn without a graphics-effects module: a rounded rectangle
// of the item's size less `margin` on every side, blurred by `blurRadius` and tinted `color`.
// Place it behind the card with the card's bounds grown by `margin` (and offset as wanted).
class RoundedShadow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(qreal blurRadius READ blurRadius WRITE setBlurRadius NOTIFY blurRadiusChanged FINAL)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged FINAL)
    Q_PROPERTY(qreal margin READ margin NOTIFY blurRadiusChanged FINAL)

public:
    explicit RoundedShadow(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal blurRadius() const { return m_blurRadius; }
    void setBlurRadius(qreal radius);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    // Room the blur needs around the shape: twice the blur radius.
    qreal margin() const { return 2 * m_blurRadius; }

    void paint(QPainter *painter) override;

    // The alpha mask of a rounded rectangle inside `size`, inset by `margin`, blurred with a
    // Gaussian of standard deviation blurRadius / 2 (three box passes).
    static QImage blurredMask(QSize size, qreal margin, qreal cornerRadius, qreal blurRadius);

Q_SIGNALS:
    void colorChanged();
    void blurRadiusChanged();
    void cornerRadiusChanged();

private:
    QColor m_color;
    qreal m_blurRadius = 0;
    qreal m_cornerRadius = 0;
};

} // namespace fenlark::ui::kit
