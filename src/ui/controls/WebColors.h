/*
 * Turns the theme's light or dark state into named colours that QML can bind to. A binding reads a
 * property, its getter passes one token to resolve(), and resolve() fetches the pair from token()
 * and picks a side by the base class's dark(). The properties share the notify signal changed, and
 * QML reads the bound ones again when it is emitted. The class stores no colours itself, so adding
 * one takes four matching edits: a property, an enumerator, a getter and a table row.
 */
#pragma once

#include "ui/ThemeColorSet.h"
#include "ui/controls/ColorToken.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The desktop colour tokens of the window shell and the pages' web-styled pieces, in light and
// dark. Exposed to QML as the singleton Fenlark.Ui/WebColors, registered by the composition root.
class WebColors : public ThemeColorSet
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
    // Each value is a row index into the table in the source file, so both lists must keep the
    // same order. An enumerator added after Hairline without its row would move
    // ActiveGradientStart from 4 to 5, where it would read the activeGradientEnd row.
    enum class Token {
        SidebarBackground,
        TextPrimary,
        TextSecondary,
        Hairline,
        ActiveGradientStart,
        ActiveGradientEnd,
        TextActive,
        ActiveBorder,
        WindowBackground,
        GroupLabel,
        StatusMuted,
        StatusPositive,
        StatusNegative,
        StatusWarning,
        AccentWash,
        Accent,
        AvatarFill,
        HeaderGlass,
        HeaderGlassEdge,
        BadgeRed,
        CountPillFill,
        CountPillText,
        CardSurface,
        Warning,
        Positive,
        PrimaryFill,
        PrimaryText,
        HoverFill,
        HoverText,
        LauncherFill,
        LauncherRing,
        LauncherHighlight,
        Shadow,
        AccentShadow,
        // Must stay last: the colours run from 0 to 33, so this is 34, the table's length, and no
        // colour itself.
        Count
    };

    // Gives both sides of a colour, not just the one in use, for callers that pick light or dark
    // themselves.
    static ColorToken token(Token token);

    // Fixes the follow mode to Appearance, so a caller chooses only the theme and an optional
    // parent.
    explicit WebColors(const Theme &theme, QObject *parent = nullptr)
        : ThemeColorSet(theme, Follows::Appearance, parent)
    {
    }

    // In dark mode this token, 0, finds the first row, whose second value is srgb(15, 22, 33,
    // 0.86). The getters below work the same way.
    QColor sidebarBackground() const { return resolve(Token::SidebarBackground); }
    QColor textPrimary() const { return resolve(Token::TextPrimary); }
    QColor textSecondary() const { return resolve(Token::TextSecondary); }
    QColor hairline() const { return resolve(Token::Hairline); }
    QColor activeGradientStart() const { return resolve(Token::ActiveGradientStart); }
    QColor activeGradientEnd() const { return resolve(Token::ActiveGradientEnd); }
    QColor textActive() const { return resolve(Token::TextActive); }
    QColor activeBorder() const { return resolve(Token::ActiveBorder); }
    QColor windowBackground() const { return resolve(Token::WindowBackground); }
    QColor groupLabel() const { return resolve(Token::GroupLabel); }
    QColor statusMuted() const { return resolve(Token::StatusMuted); }
    QColor statusPositive() const { return resolve(Token::StatusPositive); }
    QColor statusNegative() const { return resolve(Token::StatusNegative); }
    QColor statusWarning() const { return resolve(Token::StatusWarning); }
    QColor accentWash() const { return resolve(Token::AccentWash); }
    QColor accent() const { return resolve(Token::Accent); }
    // The table holds the same value for light and dark here, as it does for badgeRed and
    // positive.
    QColor avatarFill() const { return resolve(Token::AvatarFill); }
    // Shares its red, green and blue with windowBackground in both modes, at 0.94 opacity, so the
    // two need changing together to keep matching.
    QColor headerGlass() const { return resolve(Token::HeaderGlass); }
    QColor headerGlassEdge() const { return resolve(Token::HeaderGlassEdge); }
    QColor badgeRed() const { return resolve(Token::BadgeRed); }
    QColor countPillFill() const { return resolve(Token::CountPillFill); }
    QColor countPillText() const { return resolve(Token::CountPillText); }
    QColor cardSurface() const { return resolve(Token::CardSurface); }
    // Equals statusWarning in light mode but not in dark, where this is srgb(252, 211, 77) and the
    // other srgb(255, 194, 102).
    QColor warning() const { return resolve(Token::Warning); }
    QColor positive() const { return resolve(Token::Positive); }
    QColor primaryFill() const { return resolve(Token::PrimaryFill); }
    QColor primaryText() const { return resolve(Token::PrimaryText); }
    QColor hoverFill() const { return resolve(Token::HoverFill); }
    QColor hoverText() const { return resolve(Token::HoverText); }
    QColor launcherFill() const { return resolve(Token::LauncherFill); }
    QColor launcherRing() const { return resolve(Token::LauncherRing); }
    QColor launcherHighlight() const { return resolve(Token::LauncherHighlight); }
    QColor shadow() const { return resolve(Token::Shadow); }
    QColor accentShadow() const { return resolve(Token::AccentShadow); }

private:
    // The parameter is not called token because that name would hide the function called here.
    QColor resolve(Token which) const { return token(which).resolve(dark()); }
};

} // namespace fenlark::ui
