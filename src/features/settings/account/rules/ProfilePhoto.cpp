/*
 * Turns a picked file or an image already in memory into the bytes of a square JPEG. The file path
 * checks the file, decodes it, reduced where the format allows, and hands the result to the image
 * path, which crops, shrinks, flattens and encodes. Both return either the bytes or a translated
 * sentence, and nothing is kept between calls.
 */
#include "features/settings/account/rules/ProfilePhoto.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace fenlark::settings {

Expected<QByteArray, QString> ProfilePhoto::fromFile(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return Unexpected(tr("That file can't be opened."));
    if (file.size() > kMostFileBytes)
        return Unexpected(tr("That file is too large for a photo. Choose one under 40 MB."));
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // A reader that cannot tell the size gives an invalid QSize, which counts as empty, so the
    // division by the shorter side below never meets zero.
    if (!reader.canRead() || stored.isEmpty())
        return Unexpected(tr("That file isn't a picture Fenlark can read. Choose a PNG or JPEG image."));
    // Large photos are decoded at a size near the one kept: a camera's picture need not be
    // decoded whole.
    const int shorter = std::min(stored.width(), stored.height());
    // Twice the kept side leaves detail for the smooth scaling later. A 4000 x 3000 photo has
    // factor 512 / 3000 and is decoded at 683 x 512. Only the shorter side matters, so a quarter
    // turn applied after decoding changes nothing here.
    if (shorter > 2 * kSide && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        const double factor = double(2 * kSide) / shorter;
        reader.setScaledSize(QSize(std::max(1, qRound(stored.width() * factor)), std::max(1, qRound(stored.height() * factor))));
    }
    QImage image = reader.read();
    if (image.isNull())
        return Unexpected(tr("That file isn't a picture Fenlark can read. Choose a PNG or JPEG image."));
    return fromImage(std::move(image));
}

Expected<QByteArray, QString> ProfilePhoto::fromImage(QImage image)
{
    if (image.isNull())
        return Unexpected(tr("That file isn't a picture Fenlark can read. Choose a PNG or JPEG image."));
    const int side = std::min(image.width(), image.height());
    // Half the surplus is cut from each end: 683 x 512 starts at x = 85, y = 0 and keeps 512 x
    // 512.
    image = image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
    // Smaller pictures are not enlarged: 100 x 80 stays an 80 x 80 square.
    if (side > kSide)
        image = image.scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // JPEG keeps no transparency: clear parts show on white, as they would on a page.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        // The inner block ends the painter before the image is saved.
        painter.drawImage(0, 0, image);
    }
    // The first quality whose result fits wins, so detail is given up only when the size demands
    // it. A failed save ends the tries and leads to the refusal.
    for (const int quality : {88, 75, 60, 45}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!flat.save(&buffer, "JPEG", quality))
            break;
        if (bytes.size() <= kMostBytes)
            return bytes;
    }
    return Unexpected(tr("That picture couldn't be made into a photo. Try another one."));
}

} // namespace fenlark::settings
