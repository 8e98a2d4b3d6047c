/*
 * Builds the image provider URLs for icons, encoding the stroke in the image name and the colour
 * as the last path segment. strokeFromSuffix inverts suffix by trying each stroke, so the two
 * cannot drift apart.
 */
#include "ui/controls/LucideIconImage.h"

#include "ui/IconImageProvider.h"

namespace fenlark::ui {

QString LucideIconImage::suffix(Stroke stroke)
{
    switch (stroke) {
    case Light: return QStringLiteral(".s19");
    case Heavy: return QStringLiteral(".s22");
    case Standard: break;
    }
    return {};
}

std::optional<LucideIconImage::Stroke> LucideIconImage::strokeFromSuffix(QStringView suffix)
{
    for (Stroke stroke : {Standard, Light, Heavy}) {
        if (suffix == LucideIconImage::suffix(stroke))
            return stroke;
    }
    return std::nullopt;
}

QString LucideIconImage::imageName(const QString &name, Stroke stroke)
{
    return QStringLiteral("lucide.") + name + suffix(stroke);
}

QUrl LucideIconImage::source(const QString &name, int stroke, const QColor &color)
{
    // QML passes a plain int, so it is checked before the cast.
    const Stroke known = stroke == Light || stroke == Heavy ? Stroke(stroke) : Standard;
    // The provider reads the colour as hex digits without '#', which would start a fragment.
    const QString tint = color.isValid() ? color.name(QColor::HexArgb).mid(1) : QStringLiteral("00000000");
    QUrl url;
    url.setScheme(QStringLiteral("image"));
    url.setHost(QString::fromLatin1(IconImageProvider::providerId));
    // For "house", Light and opaque red the path is "/lucide.house.s19/ffff0000"; an invalid
    // colour gives a fully transparent tint.
    url.setPath(QLatin1Char('/') + imageName(name, known) + QLatin1Char('/') + tint);
    return url;
}

} // namespace fenlark::ui
