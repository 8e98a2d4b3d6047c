/*
 * Lists the window shell's colours by name and leaves the rest to ThemeColorSet, which the
 * constructor hands the theme. Each macro line pairs a property name with the same name behind a
 * Shell prefix, so hairline goes with ShellHairline, and a new colour should keep that pattern.
 * Similar names are separate entries: warning and statusWarning, or positive and statusPositive,
 * have their own tokens and can differ. QML_ANONYMOUS gives the type no name in QML, so QML cannot
 * create one and depends on an instance made in C++.
 */
#pragma once

#include "ui/ThemeColorSet.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The colours of the window shell and the pages' web-styled pieces (Theme.shell in QML), among
// them an active item's gradient, text and border and a status chip's fill and marks.
class ShellColors : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    FENLARK_THEME_COLOR(sidebarBackground, ShellSidebarBackground)
    FENLARK_THEME_COLOR(textPrimary, ShellTextPrimary)
    FENLARK_THEME_COLOR(textSecondary, ShellTextSecondary)
    FENLARK_THEME_COLOR(hairline, ShellHairline)
    FENLARK_THEME_COLOR(activeGradientStart, ShellActiveGradientStart)
    FENLARK_THEME_COLOR(activeGradientEnd, ShellActiveGradientEnd)
    FENLARK_THEME_COLOR(textActive, ShellTextActive)
    FENLARK_THEME_COLOR(activeBorder, ShellActiveBorder)
    FENLARK_THEME_COLOR(windowBackground, ShellWindowBackground)
    FENLARK_THEME_COLOR(groupLabel, ShellGroupLabel)
    FENLARK_THEME_COLOR(statusMuted, ShellStatusMuted)
    FENLARK_THEME_COLOR(statusPositive, ShellStatusPositive)
    FENLARK_THEME_COLOR(statusNegative, ShellStatusNegative)
    FENLARK_THEME_COLOR(statusWarning, ShellStatusWarning)
    FENLARK_THEME_COLOR(accentWash, ShellAccentWash)
    FENLARK_THEME_COLOR(accent, ShellAccent)
    FENLARK_THEME_COLOR(avatarFill, ShellAvatarFill)
    FENLARK_THEME_COLOR(headerGlass, ShellHeaderGlass)
    FENLARK_THEME_COLOR(headerGlassEdge, ShellHeaderGlassEdge)
    FENLARK_THEME_COLOR(badgeRed, ShellBadgeRed)
    FENLARK_THEME_COLOR(countPillFill, ShellCountPillFill)
    FENLARK_THEME_COLOR(countPillText, ShellCountPillText)
    FENLARK_THEME_COLOR(cardSurface, ShellCardSurface)
    FENLARK_THEME_COLOR(warning, ShellWarning)
    FENLARK_THEME_COLOR(positive, ShellPositive)
    FENLARK_THEME_COLOR(primaryFill, ShellPrimaryFill)
    FENLARK_THEME_COLOR(primaryText, ShellPrimaryText)
    FENLARK_THEME_COLOR(hoverFill, ShellHoverFill)
    FENLARK_THEME_COLOR(hoverText, ShellHoverText)
    FENLARK_THEME_COLOR(launcherFill, ShellLauncherFill)
    FENLARK_THEME_COLOR(launcherRing, ShellLauncherRing)
    FENLARK_THEME_COLOR(launcherHighlight, ShellLauncherHighlight)
    FENLARK_THEME_COLOR(shadow, ShellShadow)
    FENLARK_THEME_COLOR(accentShadow, ShellAccentShadow)

public:
    // Takes the theme by reference, so a theme must exist before the set does; explicit stops a
    // Theme from converting to one silently.
    explicit ShellColors(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }
};

} // namespace fenlark::ui
