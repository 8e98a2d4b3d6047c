#pragma once

#include <QImage>
#include <QVariant>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {

// An institution's logo filling a circle: scaled to cover it, keeping its aspect ratio, smoothly,
// on white (logos are drawn for a light ground). `image` takes a QImage; anything else (an
// unset property) draws the white disc alone.
class InstitutionLogoImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant image READ imageValue WRITE setImageValue NOTIFY imageChanged FINAL)

public:
    explicit InstitutionLogoImage(QQuickItem *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    QVariant imageValue() const { return m_image; }
    void setImageValue(const QVariant &value) { setImage(value.value<QImage>()); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void imageChanged();

private:
    QImage m_image;
};

} // namespace fenlark::shell
