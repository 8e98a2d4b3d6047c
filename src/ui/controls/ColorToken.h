#pragma once

#include <QColor>
#include <QRgb>
#include <QtGlobal>

namespace fenlark::ui {

// One colour token of the desktop controls: its value under the light and the dark appearance.
struct ColorToken
{
    QRgb light = 0;
    QRgb dark = 0;

    QColor resolve(bool isDark) const { return QColor::fromRgba(isDark ? dark : light); }

    friend constexpr bool operator==(const ColorToken &, const ColorToken &) = default;
};

// sRGB components as whole 255ths and an opacity from 0 to 1, the way the design tables give them.
constexpr QRgb srgb(int red, int green, int blue, double opacity = 1.0)
{
    return qRgba(red, green, blue, qRound(opacity * 255.0));
}

// 0xRRGGBB with an opacity from 0 to 1.
constexpr QRgb hexColor(quint32 rgb, double opacity = 1.0)
{
    return srgb(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF), opacity);
}

constexpr ColorToken sameInBoth(QRgb value)
{
    return {value, value};
}

} // namespace fenlark::ui
