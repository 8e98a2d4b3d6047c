/*
 * Builds a web-styled button's look in two independent steps: the size picks the measures, then
 * the variant and the hover state pick the label and fill colours. Being busy or having an icon
 * affects the padding only. Each call starts from a fresh look and keeps nothing.
 */
#include "ui/controls/WebButtonStyle.h"

#include "ui/kit/ColorMath.h"
#include "ui/kit/ColorToken.h"

namespace fenlark::ui {

namespace {

QColor palette(kit::ColorToken token, bool dark)
{
    return kit::resolveColor(token, dark);
}

} // namespace

WebButtonLook WebButtonStyle::look(int variant, int size, bool hovered, bool busy, bool hasIcon,
                                         bool dark)
{
    WebButtonLook look;
    // A Sm button with a title alone gets a padding of 12; with an icon, or while busy, it gets
    // 10.
    const bool plainTitle = !hasIcon && !busy;
    switch (Size(size)) {
    case Sm:
        look.height = 32;
        look.cornerRadius = 6;
        look.spacing = 6;
        look.horizontalPadding = plainTitle ? 12 : 10;
        break;
    case Hero:
        look.height = 44;
        look.cornerRadius = 12;
        look.spacing = 8;
        look.horizontalPadding = plainTitle ? 16 : 12;
        break;
    // A size that matches no other case gets these measures, just as an unmatched variant gets the
    // Primary colours below.
    case Regular:
    default:
        look.height = 36;
        look.cornerRadius = 6;
        look.spacing = 8;
        look.horizontalPadding = plainTitle ? 16 : 12;
        break;
    }

    using K = kit::ColorToken;
    switch (Variant(variant)) {
    case Outline:
        look.label = palette(K::TextPrimary, dark);
        look.fill = palette(hovered ? K::ControlOutlineHoverFill : K::ControlOutlineFill, dark);
        break;
    case Ghost:
        look.label = palette(K::TextPrimary, dark);
        look.fill = hovered ? palette(K::ControlGhostHoverFill, dark) : QColor(Qt::transparent);
        break;
    case DestructiveOutline:
        look.label = palette(K::DesktopNegative, dark);
        // Hovering replaces the outline fill with the label's own colour at 0.10 opacity, so the
        // label stays readable on it.
        look.fill = hovered ? kit::withOpacity(palette(K::DesktopNegative, dark), 0.10) : palette(K::ControlOutlineFill, dark);
        break;
    case Link:
        look.label = palette(K::DesktopAccentText, dark);
        look.fill = hovered ? palette(K::ControlGhostHoverFill, dark) : QColor(Qt::transparent);
        break;
    case Primary:
    default:
        look.label = palette(K::ControlPrimaryForeground, dark);
        look.fill = hovered ? kit::withOpacity(palette(K::ControlPrimary, dark), 0.90) : palette(K::ControlPrimary, dark);
        break;
    }
    return look;
}

} // namespace fenlark::ui
