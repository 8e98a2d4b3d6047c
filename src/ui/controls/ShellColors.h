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
    Q_PROPERTY(QColor sidebarBackground READ sidebarBackground NOTIFY changed FINAL)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY changed FINAL)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeGradientStart READ activeGradientStart NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeGradientEnd READ activeGradientEnd NOTIFY changed FINAL)
    Q_PROPERTY(QColor textActive READ textActive NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeBorder READ activeBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor windowBackground READ windowBackground NOTIFY changed FINAL)
    Q_PROPERTY(QColor groupLabel READ groupLabel NOTIFY changed FINAL)
    Q_PROPERTY(QColor statusMuted READ statusMuted NOTIFY changed FINAL)
    Q_PROPERTY(QColor statusPositive READ statusPositive NOTIFY changed FINAL)
    Q_PROPERTY(QColor statusNegative READ statusNegative NOTIFY changed FINAL)
    Q_PROPERTY(QColor statusWarning READ statusWarning NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentWash READ accentWash NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed FINAL)
    Q_PROPERTY(QColor avatarFill READ avatarFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor headerGlass READ headerGlass NOTIFY changed FINAL)
    Q_PROPERTY(QColor headerGlassEdge READ headerGlassEdge NOTIFY changed FINAL)
    Q_PROPERTY(QColor badgeRed READ badgeRed NOTIFY changed FINAL)
    Q_PROPERTY(QColor countPillFill READ countPillFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor countPillText READ countPillText NOTIFY changed FINAL)
    Q_PROPERTY(QColor cardSurface READ cardSurface NOTIFY changed FINAL)
    Q_PROPERTY(QColor warning READ warning NOTIFY changed FINAL)
    Q_PROPERTY(QColor positive READ positive NOTIFY changed FINAL)
    Q_PROPERTY(QColor primaryFill READ primaryFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor primaryText READ primaryText NOTIFY changed FINAL)
    Q_PROPERTY(QColor hoverFill READ hoverFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor hoverText READ hoverText NOTIFY changed FINAL)
    Q_PROPERTY(QColor launcherFill READ launcherFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor launcherRing READ launcherRing NOTIFY changed FINAL)
    Q_PROPERTY(QColor launcherHighlight READ launcherHighlight NOTIFY changed FINAL)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentShadow READ accentShadow NOTIFY changed FINAL)

public:
    explicit ShellColors(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }

    QColor sidebarBackground() const { return color(kit::ColorToken::ShellSidebarBackground); }
    QColor textPrimary() const { return color(kit::ColorToken::ShellTextPrimary); }
    QColor textSecondary() const { return color(kit::ColorToken::ShellTextSecondary); }
    QColor hairline() const { return color(kit::ColorToken::ShellHairline); }
    QColor activeGradientStart() const { return color(kit::ColorToken::ShellActiveGradientStart); }
    QColor activeGradientEnd() const { return color(kit::ColorToken::ShellActiveGradientEnd); }
    QColor textActive() const { return color(kit::ColorToken::ShellTextActive); }
    QColor activeBorder() const { return color(kit::ColorToken::ShellActiveBorder); }
    QColor windowBackground() const { return color(kit::ColorToken::ShellWindowBackground); }
    QColor groupLabel() const { return color(kit::ColorToken::ShellGroupLabel); }
    QColor statusMuted() const { return color(kit::ColorToken::ShellStatusMuted); }
    QColor statusPositive() const { return color(kit::ColorToken::ShellStatusPositive); }
    QColor statusNegative() const { return color(kit::ColorToken::ShellStatusNegative); }
    QColor statusWarning() const { return color(kit::ColorToken::ShellStatusWarning); }
    QColor accentWash() const { return color(kit::ColorToken::ShellAccentWash); }
    QColor accent() const { return color(kit::ColorToken::ShellAccent); }
    QColor avatarFill() const { return color(kit::ColorToken::ShellAvatarFill); }
    QColor headerGlass() const { return color(kit::ColorToken::ShellHeaderGlass); }
    QColor headerGlassEdge() const { return color(kit::ColorToken::ShellHeaderGlassEdge); }
    QColor badgeRed() const { return color(kit::ColorToken::ShellBadgeRed); }
    QColor countPillFill() const { return color(kit::ColorToken::ShellCountPillFill); }
    QColor countPillText() const { return color(kit::ColorToken::ShellCountPillText); }
    QColor cardSurface() const { return color(kit::ColorToken::ShellCardSurface); }
    QColor warning() const { return color(kit::ColorToken::ShellWarning); }
    QColor positive() const { return color(kit::ColorToken::ShellPositive); }
    QColor primaryFill() const { return color(kit::ColorToken::ShellPrimaryFill); }
    QColor primaryText() const { return color(kit::ColorToken::ShellPrimaryText); }
    QColor hoverFill() const { return color(kit::ColorToken::ShellHoverFill); }
    QColor hoverText() const { return color(kit::ColorToken::ShellHoverText); }
    QColor launcherFill() const { return color(kit::ColorToken::ShellLauncherFill); }
    QColor launcherRing() const { return color(kit::ColorToken::ShellLauncherRing); }
    QColor launcherHighlight() const { return color(kit::ColorToken::ShellLauncherHighlight); }
    QColor shadow() const { return color(kit::ColorToken::ShellShadow); }
    QColor accentShadow() const { return color(kit::ColorToken::ShellAccentShadow); }
};

} // namespace fenlark::ui
