/*
 * Offers QML a read-only set of named colours, each a property whose getter passes one ColorToken
 * to color(). The getters keep nothing, so a read is as current as the lookup behind it. The
 * properties share one notify signal, changed, so an emission re-evaluates the bindings to all of
 * them, even where a single colour differs. A new entry needs its token, a getter and a Q_PROPERTY
 * line that names both the getter and changed; without that signal a binding would keep its first
 * colour.
 */
#pragma once

#include "ui/ThemeColorSet.h"
#include "ui/kit/ColorToken.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui::kit {

// The desktop palette (Theme.mac in QML), resolved for the theme's scheme. Seven entries are the
// screen theme's own tokens; the rest are values of the palette.
class MacPalette : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY changed FINAL)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor textTertiary READ textTertiary NOTIFY changed FINAL)
    Q_PROPERTY(QColor textMuted READ textMuted NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentText READ accentText NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentTextHover READ accentTextHover NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentSecondary READ accentSecondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor muted READ muted NOTIFY changed FINAL)
    Q_PROPERTY(QColor positive READ positive NOTIFY changed FINAL)
    Q_PROPERTY(QColor negative READ negative NOTIFY changed FINAL)
    Q_PROPERTY(QColor warning READ warning NOTIFY changed FINAL)
    Q_PROPERTY(QColor positiveBright READ positiveBright NOTIFY changed FINAL)
    Q_PROPERTY(QColor warningBright READ warningBright NOTIFY changed FINAL)
    Q_PROPERTY(QColor negativeBright READ negativeBright NOTIFY changed FINAL)
    Q_PROPERTY(QColor canvas READ canvas NOTIFY changed FINAL)
    Q_PROPERTY(QColor heroSurface READ heroSurface NOTIFY changed FINAL)
    Q_PROPERTY(QColor heroBorder READ heroBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor heroHighlight READ heroHighlight NOTIFY changed FINAL)
    Q_PROPERTY(QColor border READ border NOTIFY changed FINAL)
    Q_PROPERTY(QColor subtleFill READ subtleFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentSoft READ accentSoft NOTIFY changed FINAL)
    Q_PROPERTY(QColor highlightFill READ highlightFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor panelBackground READ panelBackground NOTIFY changed FINAL)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY changed FINAL)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed FINAL)
    Q_PROPERTY(QColor barBackground READ barBackground NOTIFY changed FINAL)
    Q_PROPERTY(QColor cardFill READ cardFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor hoverFill READ hoverFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor pillSelectedFill READ pillSelectedFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor pillSelectedText READ pillSelectedText NOTIFY changed FINAL)
    Q_PROPERTY(QColor segmentTrack READ segmentTrack NOTIFY changed FINAL)
    Q_PROPERTY(QColor segmentSelectedFill READ segmentSelectedFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor segmentSelectedText READ segmentSelectedText NOTIFY changed FINAL)

public:
    explicit MacPalette(const Theme &theme)
        : ThemeColorSet(theme, Follows::Colors)
    {
    }

    // A token without the Mac prefix is shared with the screen theme: this one, textSecondary,
    // accent, panelBackground, hairline, cardFill and hoverFill. Giving such a token another value
    // alters the screen theme as well, so a change meant for the desktop alone needs a Mac token
    // and a getter pointed at it.
    QColor textPrimary() const { return color(ColorToken::TextPrimary); }
    QColor textSecondary() const { return color(ColorToken::TextSecondary); }
    QColor textTertiary() const { return color(ColorToken::MacTextTertiary); }
    QColor textMuted() const { return color(ColorToken::MacTextMuted); }
    QColor accentText() const { return color(ColorToken::MacAccentText); }
    QColor accentTextHover() const { return color(ColorToken::MacAccentTextHover); }
    // The accent is shared, but accentText, accentTextHover, accentSecondary and accentSoft have
    // tokens of their own. Nothing here derives them from the accent, so a new accent value leaves
    // them as they were.
    QColor accent() const { return color(ColorToken::Accent); }
    QColor accentSecondary() const { return color(ColorToken::MacAccentSecondary); }
    // Not the same token as textMuted, despite the close names: the two can hold different
    // colours.
    QColor muted() const { return color(ColorToken::MacMuted); }
    QColor positive() const { return color(ColorToken::MacPositive); }
    QColor negative() const { return color(ColorToken::MacNegative); }
    QColor warning() const { return color(ColorToken::MacWarning); }
    // The bright variants are looked up like any other entry, not computed by lightening positive,
    // warning and negative, so each pair has to be kept in step by its token values.
    QColor positiveBright() const { return color(ColorToken::MacPositiveBright); }
    QColor warningBright() const { return color(ColorToken::MacWarningBright); }
    QColor negativeBright() const { return color(ColorToken::MacNegativeBright); }
    QColor canvas() const { return color(ColorToken::MacCanvas); }
    QColor heroSurface() const { return color(ColorToken::MacHeroSurface); }
    QColor heroBorder() const { return color(ColorToken::MacHeroBorder); }
    QColor heroHighlight() const { return color(ColorToken::MacHeroHighlight); }
    QColor border() const { return color(ColorToken::MacBorder); }
    QColor subtleFill() const { return color(ColorToken::MacSubtleFill); }
    QColor accentSoft() const { return color(ColorToken::MacAccentSoft); }
    QColor highlightFill() const { return color(ColorToken::MacHighlightFill); }
    QColor panelBackground() const { return color(ColorToken::PanelBackground); }
    // Separate from border, which reads a Mac token: a change to one does not reach the other.
    QColor hairline() const { return color(ColorToken::Hairline); }
    QColor surface() const { return color(ColorToken::MacSurface); }
    QColor barBackground() const { return color(ColorToken::MacBarBackground); }
    QColor cardFill() const { return color(ColorToken::CardFill); }
    QColor hoverFill() const { return color(ColorToken::HoverFill); }
    // Fill and text of a selected pill are two independent tokens. The text is drawn for this
    // fill, so changing one calls for a look at the other; the selected segment's pair below works
    // the same way.
    QColor pillSelectedFill() const { return color(ColorToken::MacPillSelectedFill); }
    QColor pillSelectedText() const { return color(ColorToken::MacPillSelectedText); }
    QColor segmentTrack() const { return color(ColorToken::MacSegmentTrack); }
    QColor segmentSelectedFill() const { return color(ColorToken::MacSegmentSelectedFill); }
    QColor segmentSelectedText() const { return color(ColorToken::MacSegmentSelectedText); }
};

} // namespace fenlark::ui::kit
