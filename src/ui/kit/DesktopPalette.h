/*
 * Maps the palette's colour names to colour tokens, one macro line per entry, with the property
 * name first and the token second. No colour value is written here, and the class adds no state or
 * logic of its own: the constructor hands the theme to ThemeColorSet, the base of the entries. The
 * two names of an entry need not match, since some tokens carry a Desktop prefix and others do
 * not, so textPrimary uses TextPrimary while textTertiary uses DesktopTextTertiary. QML reads the
 * entries by the first name, so renaming one breaks the bindings that use it, while changing the
 * second only picks another token.
 */
#pragma once

#include "ui/ThemeColorSet.h"
#include "ui/kit/ColorToken.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui::kit {

// The desktop palette (Theme.desktop in QML), resolved for the theme's scheme. Seven entries are the
// screen theme's own tokens; the rest are values of the palette.
class DesktopPalette : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    FENLARK_THEME_COLOR(textPrimary, TextPrimary)
    FENLARK_THEME_COLOR(textSecondary, TextSecondary)
    FENLARK_THEME_COLOR(textTertiary, DesktopTextTertiary)
    FENLARK_THEME_COLOR(textMuted, DesktopTextMuted)
    FENLARK_THEME_COLOR(accentText, DesktopAccentText)
    FENLARK_THEME_COLOR(accentTextHover, DesktopAccentTextHover)
    FENLARK_THEME_COLOR(accent, Accent)
    FENLARK_THEME_COLOR(accentSecondary, DesktopAccentSecondary)
    FENLARK_THEME_COLOR(muted, DesktopMuted)
    FENLARK_THEME_COLOR(positive, DesktopPositive)
    FENLARK_THEME_COLOR(negative, DesktopNegative)
    FENLARK_THEME_COLOR(warning, DesktopWarning)
    FENLARK_THEME_COLOR(positiveBright, DesktopPositiveBright)
    FENLARK_THEME_COLOR(warningBright, DesktopWarningBright)
    FENLARK_THEME_COLOR(negativeBright, DesktopNegativeBright)
    FENLARK_THEME_COLOR(canvas, DesktopCanvas)
    FENLARK_THEME_COLOR(heroSurface, DesktopHeroSurface)
    FENLARK_THEME_COLOR(heroBorder, DesktopHeroBorder)
    FENLARK_THEME_COLOR(heroHighlight, DesktopHeroHighlight)
    FENLARK_THEME_COLOR(border, DesktopBorder)
    FENLARK_THEME_COLOR(subtleFill, DesktopSubtleFill)
    FENLARK_THEME_COLOR(accentSoft, DesktopAccentSoft)
    FENLARK_THEME_COLOR(highlightFill, DesktopHighlightFill)
    FENLARK_THEME_COLOR(panelBackground, PanelBackground)
    FENLARK_THEME_COLOR(hairline, Hairline)
    FENLARK_THEME_COLOR(surface, DesktopSurface)
    FENLARK_THEME_COLOR(barBackground, DesktopBarBackground)
    FENLARK_THEME_COLOR(cardFill, CardFill)
    FENLARK_THEME_COLOR(hoverFill, HoverFill)
    FENLARK_THEME_COLOR(pillSelectedFill, DesktopPillSelectedFill)
    FENLARK_THEME_COLOR(pillSelectedText, DesktopPillSelectedText)
    FENLARK_THEME_COLOR(segmentTrack, DesktopSegmentTrack)
    FENLARK_THEME_COLOR(segmentSelectedFill, DesktopSegmentSelectedFill)
    FENLARK_THEME_COLOR(segmentSelectedText, DesktopSegmentSelectedText)

public:
    // There is no default constructor, so a palette cannot exist without a theme.
    explicit DesktopPalette(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }
};

} // namespace fenlark::ui::kit
