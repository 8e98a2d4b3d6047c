#include "ui/IconImageProvider.h"

#include "ui/UiLogging.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace fenlark::ui {

namespace {

constexpr int kDefaultSize = 24;
// Bounds what a bad sourceSize can make us allocate.
constexpr int kMaxSize = 1024;

struct IconRequest
{
    QString name;
    QByteArray strokeWidth;
    QColor color;
};

QColor parseColor(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^(?:[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    if (text.isEmpty())
        return QColor(Qt::black);
    if (hex.match(text).hasMatch())
        return QColor::fromString(QLatin1Char('#') + text);
    return QColor::fromString(text);
}

// Parses "lucide.<name>[.s19|.s22][/<colour>]"; an empty name means the id is not ours.
IconRequest parseId(const QString &id)
{
    // Names only from the known alphabet, so an id can never reach other resources.
    static const QRegularExpression pattern(
        QStringLiteral("^lucide\\.([a-z0-9]+(?:-[a-z0-9]+)*)(?:\\.(s19|s22))?(?:/(.*))?$"));
    const QRegularExpressionMatch match = pattern.match(id);
    if (!match.hasMatch())
        return {};
    IconRequest request;
    request.name = match.captured(1);
    const QString variant = match.captured(2);
    request.strokeWidth = variant == u"s19" ? "1.5" : variant == u"s22" ? "2.5" : "2";
    request.color = parseColor(match.captured(3));
    return request;
}

QSize pixelSize(const QSize &requested)
{
    int width = requested.width() > 0 ? requested.width() : requested.height();
    int height = requested.height() > 0 ? requested.height() : requested.width();
    if (width <= 0 || height <= 0)
        return {kDefaultSize, kDefaultSize};
    return {std::min(width, kMaxSize), std::min(height, kMaxSize)};
}

} // namespace

IconImageProvider::IconImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage IconImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    if (size)
        *size = QSize();
    const IconRequest request = parseId(id);
    if (request.name.isEmpty()) {
        qCWarning(lcIcons) << "unknown icon id" << id;
        return {};
    }
    if (!request.color.isValid()) {
        qCWarning(lcIcons) << "icon" << id << "has a colour that does not parse";
        return {};
    }
    QFile file(QStringLiteral(":/fenlark/icons/lucide/%1.svg").arg(request.name));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcIcons) << "unknown icon" << request.name;
        return {};
    }
    QByteArray svg = file.readAll();
    // The SVG paints in currentColor; the alpha is applied afterwards, as SVG colours have none.
    const QColor opaque = QColor::fromRgb(request.color.rgb());
    svg.replace("currentColor", opaque.name(QColor::HexRgb).toLatin1());
    svg.replace("stroke-width=\"2\"", "stroke-width=\"" + request.strokeWidth + '"');

    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        qCWarning(lcIcons) << "icon" << request.name << "does not render";
        return {};
    }
    const QSize pixels = pixelSize(requestedSize);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), pixels));
    if (request.color.alpha() < 255) {
        // Applied to the finished icon, so strokes that overlap at joins do not add up.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(image.rect(), QColor(0, 0, 0, request.color.alpha()));
    }
    painter.end();
    if (size)
        *size = pixels;
    return image;
}

} // namespace fenlark::ui
