/*
 * Paints a logo into a round badge: it clips to an ellipse, lays a white ground and draws the
 * image over it. A new image asks for a repaint, an equal one does not.
 */
#include "shell/InstitutionLogoImage.h"

#include <QPainter>
#include <QPainterPath>

namespace fenlark::shell {

InstitutionLogoImage::InstitutionLogoImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void InstitutionLogoImage::setImage(const QImage &image)
{
    if (m_image == image)
        return;
    m_image = image;
    Q_EMIT imageChanged();
    update();
}

void InstitutionLogoImage::paint(QPainter *painter)
{
    const QRectF bounds(0, 0, width(), height());
    if (bounds.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(bounds);
    painter->setClipPath(circle);
    // Filled before the null test, so a missing image still leaves the disc.
    painter->fillRect(bounds, Qt::white);
    if (m_image.isNull())
        return;
    // Cover the square: the shorter side fits, the longer one is cropped evenly.
    const QSizeF scaled = QSizeF(m_image.size()).scaled(bounds.size(), Qt::KeepAspectRatioByExpanding);
    // A 200 by 100 image in a 52 by 52 item scales to 104 by 52 and starts at x = -26, losing 26
    // on either side.
    const QRectF target(bounds.center().x() - scaled.width() / 2, bounds.center().y() - scaled.height() / 2,
                        scaled.width(), scaled.height());
    painter->drawImage(target, m_image);
}

} // namespace fenlark::shell
