#pragma once

#include "ui/ThemeColorSet.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace fenlark::inbox {

// The inbox's colours by the role its views name them (InboxPalette in QML): its own four and
// the page kit's, desktop controls' and theme's tokens under the inbox's role names, so that every
// lane reads the same role from the same token.
class InboxPalette : public ui::ThemeColorSet
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The inbox's own.
    FENLARK_THEME_COLOR(positiveWash, InboxPositiveWash)
    FENLARK_THEME_COLOR(neutralTrack, InboxNeutralTrack)
    FENLARK_THEME_COLOR(onAccent, OnAccent)
    FENLARK_THEME_COLOR(accentHover, InboxAccentHover)
    // White marks on an accent fill (the checkbox's).
    FENLARK_THEME_COLOR(onFill, ConfirmLabelOnFill)
    // The page kit's inks, fills and rules.
    FENLARK_THEME_COLOR(ink, PageInk)
    FENLARK_THEME_COLOR(inkSecondary, PageSecondaryText)
    FENLARK_THEME_COLOR(inkTertiary, PageTertiaryText)
    FENLARK_THEME_COLOR(muted, ToneMuted)
    FENLARK_THEME_COLOR(accent, PageAccent)
    FENLARK_THEME_COLOR(accentWash, PageWash)
    FENLARK_THEME_COLOR(accentText, PageLink)
    FENLARK_THEME_COLOR(accentTextHover, PageLinkHover)
    FENLARK_THEME_COLOR(link, PageInfo)
    FENLARK_THEME_COLOR(divider, PageDivider)
    FENLARK_THEME_COLOR(track, PageRule)
    FENLARK_THEME_COLOR(surface, PagePanel)
    FENLARK_THEME_COLOR(chip, PageRaised)
    FENLARK_THEME_COLOR(positive, PagePositive)
    // The theme's text colours.
    FENLARK_THEME_COLOR(textPrimary, TextPrimary)
    FENLARK_THEME_COLOR(textSecondary, TextSecondary)
    // The desktop controls'.
    FENLARK_THEME_COLOR(controlForeground, ShellHoverText)
    FENLARK_THEME_COLOR(controlPrimary, ControlPrimary)
    FENLARK_THEME_COLOR(controlPrimaryForeground, ControlPrimaryForeground)
    FENLARK_THEME_COLOR(controlHoverFill, ControlGhostHoverFill)
    FENLARK_THEME_COLOR(segmentFill, DesktopSurface)
    FENLARK_THEME_COLOR(flagWarning, ShellWarning)

public:
    explicit InboxPalette(const ui::Theme &theme, QObject *parent = nullptr);

    // The one made for an engine, over the theme that engine's Fenlark.Ui serves.
    static InboxPalette *create(QQmlEngine *qml, QJSEngine *js);

    // A tone's colour, by PageTone value (muted, positive, negative, warning); an unknown value
    // reads as muted.
    Q_INVOKABLE QColor toneColor(int tone) const;
};

} // namespace fenlark::inbox
