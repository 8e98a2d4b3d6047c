/*
 * Reads hex colour text, writes colours back as text, and mixes or fades them, with no state
 * shared between calls. Reading narrows the text to a range by moving two indexes, checks the
 * range's length, then shifts the digits into a 24-bit number; a character that does not fit gives
 * no colour. Writing goes through extended RGB, so out-of-range components survive until they are
 * clamped at the last step.
 */
#include "ui/kit/ColorMath.h"

#include <algorithm>
#include <cmath>

namespace fenlark::ui::kit {

namespace {

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// 0.5 gives 127.5 and so 128. The clamp is needed because extended RGB components may lie below 0
// or above 1.
int hexComponent(float value)
{
    // std::round rounds halves away from zero.
    return std::clamp(int(std::round(double(value) * 255.0)), 0, 255);
}

} // namespace

std::optional<QColor> colorFromHex(QStringView text, HexDigits digits)
{
    return colorFromHex(text, digits == HexDigits::Six ? HexColorOptions::picker() : HexColorOptions::category());
}

std::optional<QColor> colorFromHex(QStringView text, const HexColorOptions &options)
{
    using Hashes = HexColorOptions::Hashes;
    const bool hashesAtEnds = options.hashes == Hashes::AtBothEnds;
    const auto blank = [&](QChar c) {
        switch (options.blanks) {
        case HexColorOptions::Blanks::Kept:
            return false;
        case HexColorOptions::Blanks::Spaces:
            return c == u' ';
        case HexColorOptions::Blanks::WhiteSpace:
            return c.isSpace();
        }
        return false;
    };
    const auto trimmed = [&](QChar c) { return blank(c) || (hashesAtEnds && c == u'#'); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && trimmed(text[begin]))
        ++begin;
    while (end > begin && trimmed(text[end - 1]))
        --end;
    // One hash goes after the blanks, and blanks behind it stay: "# abc" leaves four characters
    // and is refused.
    if (!hashesAtEnds && begin < end && text[begin] == u'#')
        ++begin;
    const qsizetype length = end - begin;
    if (length != 6 && !(length == 3 && options.acceptsThreeDigits))
        return std::nullopt;
    qsizetype first = begin;
    bool negative = false;
    // The sign counts as one of the six characters, so five digits follow it. "-00010" reads as 16
    // and, when negatives wrap, becomes FFFFF0.
    if (options.acceptsSign && length == 6 && (text[begin] == u'+' || text[begin] == u'-')) {
        negative = text[begin] == u'-';
        ++first;
    }
    QRgb rgb = 0;
    for (qsizetype i = first; i < end; ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0)
            return std::nullopt;
        rgb = (rgb << 4) | QRgb(digit);
        if (length == 3)
            rgb = (rgb << 4) | QRgb(digit);
    }
    // An unsigned reading takes "-0" but no other negative number.
    if (negative && options.negativeWraps)
        rgb = QRgb(-qint64(rgb)) & 0xFFFFFF;
    else if (negative && rgb != 0)
        return std::nullopt;
    return QColor::fromRgb(rgb);
}

QString hexFromColor(const QColor &color)
{
    QColor srgb = color.isValid() ? color.toExtendedRgb() : QColor(Qt::black);
    if (!srgb.isValid())
        srgb = QColor(Qt::black);
    return QStringLiteral("%1%2%3")
        .arg(hexComponent(srgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(hexComponent(srgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(hexComponent(srgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor blend(const QColor &first, const QColor &second, qreal fraction)
{
    // toRgb() leaves an invalid colour invalid, so an invalid `second` comes back invalid even
    // when `first` is valid.
    if (!first.isValid() || !second.isValid())
        return second.toRgb();
    const QColor a = first.toRgb();
    const QColor b = second.toRgb();
    const float t = float(std::clamp(fraction, qreal(0), qreal(1)));
    const auto mix = [t](float x, float y) { return x * (1 - t) + y * t; };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                            mix(a.alphaF(), b.alphaF()));
}

QColor withOpacity(const QColor &color, qreal factor)
{
    QColor result = color;
    // Factors compound: a colour at 0.5 with factor 0.5 ends at 0.25.
    result.setAlphaF(color.alphaF() * factor);
    return result;
}

} // namespace fenlark::ui::kit
