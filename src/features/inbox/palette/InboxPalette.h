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
    Q_PROPERTY(QColor positiveWash READ positiveWash NOTIFY changed FINAL)
    Q_PROPERTY(QColor neutralTrack READ neutralTrack NOTIFY changed FINAL)
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentHover READ accentHover NOTIFY changed FINAL)
    // White marks on an accent fill (the checkbox's).
    Q_PROPERTY(QColor onFill READ onFill NOTIFY changed FINAL)
    // The page kit's inks, fills and rules.
    Q_PROPERTY(QColor ink READ ink NOTIFY changed FINAL)
    Q_PROPERTY(QColor inkSecondary READ inkSecondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor inkTertiary READ inkTertiary NOTIFY changed FINAL)
    Q_PROPERTY(QColor muted READ muted NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentWash READ accentWash NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentText READ accentText NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentTextHover READ accentTextHover NOTIFY changed FINAL)
    Q_PROPERTY(QColor link READ link NOTIFY changed FINAL)
    Q_PROPERTY(QColor divider READ divider NOTIFY changed FINAL)
    Q_PROPERTY(QColor track READ track NOTIFY changed FINAL)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed FINAL)
    Q_PROPERTY(QColor chip READ chip NOTIFY changed FINAL)
    Q_PROPERTY(QColor positive READ positive NOTIFY changed FINAL)
    // The theme's text colours.
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY changed FINAL)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed FINAL)
    // The desktop controls'.
    Q_PROPERTY(QColor controlForeground READ controlForeground NOTIFY changed FINAL)
    Q_PROPERTY(QColor controlPrimary READ controlPrimary NOTIFY changed FINAL)
    Q_PROPERTY(QColor controlPrimaryForeground READ controlPrimaryForeground NOTIFY changed FINAL)
    Q_PROPERTY(QColor controlHoverFill READ controlHoverFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor segmentFill READ segmentFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor flagWarning READ flagWarning NOTIFY changed FINAL)

public:
    explicit InboxPalette(const ui::Theme &theme, QObject *parent = nullptr);

    // The one made for an engine, over the theme that engine's Fenlark.Ui serves.
    static InboxPalette *create(QQmlEngine *qml, QJSEngine *js);

    QColor positiveWash() const { return color(ui::kit::ColorToken::InboxPositiveWash); }
    QColor neutralTrack() const { return color(ui::kit::ColorToken::InboxNeutralTrack); }
    QColor onAccent() const { return color(ui::kit::ColorToken::OnAccent); }
    QColor accentHover() const { return color(ui::kit::ColorToken::InboxAccentHover); }
    QColor onFill() const { return color(ui::kit::ColorToken::ConfirmLabelOnFill); }

    QColor ink() const { return color(ui::kit::ColorToken::PageInk); }
    QColor inkSecondary() const { return color(ui::kit::ColorToken::PageSecondaryText); }
    QColor inkTertiary() const { return color(ui::kit::ColorToken::PageTertiaryText); }
    QColor muted() const { return color(ui::kit::ColorToken::ToneMuted); }
    QColor accent() const { return color(ui::kit::ColorToken::PageAccent); }
    QColor accentWash() const { return color(ui::kit::ColorToken::PageWash); }
    QColor accentText() const { return color(ui::kit::ColorToken::PageLink); }
    QColor accentTextHover() const { return color(ui::kit::ColorToken::PageLinkHover); }
    QColor link() const { return color(ui::kit::ColorToken::PageInfo); }
    QColor divider() const { return color(ui::kit::ColorToken::PageDivider); }
    QColor track() const { return color(ui::kit::ColorToken::PageRule); }
    QColor surface() const { return color(ui::kit::ColorToken::PagePanel); }
    QColor chip() const { return color(ui::kit::ColorToken::PageRaised); }
    QColor positive() const { return color(ui::kit::ColorToken::PagePositive); }

    QColor textPrimary() const { return color(ui::kit::ColorToken::TextPrimary); }
    QColor textSecondary() const { return color(ui::kit::ColorToken::TextSecondary); }

    QColor controlForeground() const { return color(ui::kit::ColorToken::ShellHoverText); }
    QColor controlPrimary() const { return color(ui::kit::ColorToken::ControlPrimary); }
    QColor controlPrimaryForeground() const { return color(ui::kit::ColorToken::ControlPrimaryForeground); }
    QColor controlHoverFill() const { return color(ui::kit::ColorToken::ControlGhostHoverFill); }
    QColor segmentFill() const { return color(ui::kit::ColorToken::DesktopSurface); }
    QColor flagWarning() const { return color(ui::kit::ColorToken::ShellWarning); }

    // A tone's colour, by PageTone value (muted, positive, negative, warning); an unknown value
    // reads as muted.
    Q_INVOKABLE QColor toneColor(int tone) const;
};

} // namespace fenlark::inbox
