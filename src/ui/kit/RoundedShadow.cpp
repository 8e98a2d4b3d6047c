#include "ui/kit/RoundedShadow.h"

#include <QByteArray>
#include <QCache>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fenlark::ui::kit {

namespace {

// One box-blur pass of the given half width over rows (horizontal) or columns, on an 8-bit image.
// It reads the pixels through one pointer: the image's own per-pixel accessors check for sharing
// on every call, which made the blur the largest cost of the welcome screen's first frame. The
// quotients come from a table, and the column pass keeps one running sum per column while it
// walks the rows, so both passes read memory in order; the pixels are those of a plain sliding
// window over each line, edges clipped.
void boxBlur(QImage &image, int radius, bool horizontal)
{
    if (radius <= 0)
        return;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width();
    const int height = image.height();
    const int window = 2 * radius + 1;
    std::vector<uchar> quotient(std::size_t(255 * window + 1));
    for (std::size_t sum = 0; sum < quotient.size(); ++sum)
        quotient[sum] = uchar(int(sum) / window);
    if (horizontal) {
        std::vector<int> source(std::size_t(width), 0);
        for (int y = 0; y < height; ++y) {
            uchar *const row = bits + y * stride;
            for (int i = 0; i < width; ++i)
                source[std::size_t(i)] = row[i];
            int sum = 0;
            for (int i = 0; i <= radius && i < width; ++i)
                sum += source[std::size_t(i)];
            for (int i = 0; i < width; ++i) {
                row[i] = quotient[std::size_t(sum)];
                const int out = i - radius;
                const int in = i + radius + 1;
                if (out >= 0)
                    sum -= source[std::size_t(out)];
                if (in < width)
                    sum += source[std::size_t(in)];
            }
        }
        return;
    }
    // The rows as they were, for the sums: each row is written before the rows below it are read.
    std::vector<uchar> source(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        std::copy_n(bits + y * stride, width, source.begin() + std::ptrdiff_t(y) * width);
    const auto sourceRow = [&](int y) { return source.data() + std::ptrdiff_t(y) * width; };
    std::vector<int> sums(std::size_t(width), 0);
    for (int y = 0; y <= radius && y < height; ++y) {
        const uchar *const row = sourceRow(y);
        for (int x = 0; x < width; ++x)
            sums[std::size_t(x)] += row[x];
    }
    for (int y = 0; y < height; ++y) {
        uchar *const row = bits + y * stride;
        for (int x = 0; x < width; ++x)
            row[x] = quotient[std::size_t(sums[std::size_t(x)])];
        const int out = y - radius;
        const int in = y + radius + 1;
        if (out >= 0) {
            const uchar *const leaving = sourceRow(out);
            for (int x = 0; x < width; ++x)
                sums[std::size_t(x)] -= leaving[x];
        }
        if (in < height) {
            const uchar *const entering = sourceRow(in);
            for (int x = 0; x < width; ++x)
                sums[std::size_t(x)] += entering[x];
        }
    }
}

} // namespace

RoundedShadow::RoundedShadow(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void RoundedShadow::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void RoundedShadow::setBlurRadius(qreal radius)
{
    if (radius == m_blurRadius)
        return;
    m_blurRadius = radius;
    Q_EMIT blurRadiusChanged();
    update();
}

void RoundedShadow::setCornerRadius(qreal radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    Q_EMIT cornerRadiusChanged();
    update();
}

QImage RoundedShadow::blurredMask(QSize size, qreal margin, qreal cornerRadius, qreal blurRadius)
{
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(QPointF(0, 0), size).adjusted(margin, margin, -margin, -margin), cornerRadius,
                                cornerRadius);
    }
    // Three box passes of this half width approximate a Gaussian of sigma = blurRadius / 2.
    const double sigma = blurRadius / 2;
    const int half = int(std::lround(std::sqrt(12 * sigma * sigma / 3 + 1) / 2));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(mask, half, true);
        boxBlur(mask, half, false);
    }
    return mask;
}

void RoundedShadow::paint(QPainter *painter)
{
    const QSize size(int(std::ceil(width())), int(std::ceil(height())));
    if (size.isEmpty())
        return;
    // The cards of a page are mostly of a few sizes and one colour: their shadows are one image,
    // made once per thread that paints (each window's render thread has its own).
    const double parts[] = {double(size.width()), double(size.height()), margin(), m_cornerRadius, m_blurRadius, double(m_color.rgba())};
    const QByteArray key(reinterpret_cast<const char *>(parts), sizeof parts);
    thread_local QCache<QByteArray, QImage> shadows(16 * 1024 * 1024);
    if (const QImage *kept = shadows.object(key)) {
        painter->drawImage(0, 0, *kept);
        return;
    }
    auto *tinted = new QImage(size, QImage::Format_ARGB32_Premultiplied);
    tinted->fill(Qt::transparent);
    QPainter tint(tinted);
    tint.drawImage(0, 0, blurredMask(size, margin(), m_cornerRadius, m_blurRadius));
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(tinted->rect(), m_color);
    tint.end();
    painter->drawImage(0, 0, *tinted);
    shadows.insert(key, tinted, qsizetype(tinted->sizeInBytes()));
}

} // namespace fenlark::ui::kit
