/*
 * Declares the brand palette for QML, with each macro line pairing a property name with its colour
 * token. The type is anonymous, so QML cannot create one and has to reach it through an object
 * that exposes it.
 */
#pragma once

#include "ui/ThemeColorSet.h"
#include "ui/kit/ColorToken.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui::kit {

// The brand colours (Theme.brand in QML), resolved for the theme's scheme.
class BrandColors : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    FENLARK_THEME_COLOR(accent, BrandAccent)
    FENLARK_THEME_COLOR(mint, BrandMint)
    FENLARK_THEME_COLOR(canvas, BrandCanvas)
    FENLARK_THEME_COLOR(card, BrandCard)
    FENLARK_THEME_COLOR(raisedSurface, BrandRaisedSurface)
    FENLARK_THEME_COLOR(ink, BrandInk)
    FENLARK_THEME_COLOR(inkSecondary, BrandInkSecondary)
    FENLARK_THEME_COLOR(hairline, BrandHairline)
    FENLARK_THEME_COLOR(positive, BrandPositive)
    FENLARK_THEME_COLOR(negative, BrandNegative)
    FENLARK_THEME_COLOR(negativeSoft, BrandNegativeSoft)
    FENLARK_THEME_COLOR(warning, BrandWarning)
    FENLARK_THEME_COLOR(warningSoft, BrandWarningSoft)
    FENLARK_THEME_COLOR(shellBase, BrandShellBase)

public:
    // There is no default constructor, so a palette cannot exist without a theme to resolve its
    // tokens.
    explicit BrandColors(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }
};

} // namespace fenlark::ui::kit
