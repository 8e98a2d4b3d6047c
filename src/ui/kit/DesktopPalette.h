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
    explicit DesktopPalette(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }

    QColor textPrimary() const { return color(ColorToken::TextPrimary); }
    QColor textSecondary() const { return color(ColorToken::TextSecondary); }
    QColor textTertiary() const { return color(ColorToken::DesktopTextTertiary); }
    QColor textMuted() const { return color(ColorToken::DesktopTextMuted); }
    QColor accentText() const { return color(ColorToken::DesktopAccentText); }
    QColor accentTextHover() const { return color(ColorToken::DesktopAccentTextHover); }
    QColor accent() const { return color(ColorToken::Accent); }
    QColor accentSecondary() const { return color(ColorToken::DesktopAccentSecondary); }
    QColor muted() const { return color(ColorToken::DesktopMuted); }
    QColor positive() const { return color(ColorToken::DesktopPositive); }
    QColor negative() const { return color(ColorToken::DesktopNegative); }
    QColor warning() const { return color(ColorToken::DesktopWarning); }
    QColor positiveBright() const { return color(ColorToken::DesktopPositiveBright); }
    QColor warningBright() const { return color(ColorToken::DesktopWarningBright); }
    QColor negativeBright() const { return color(ColorToken::DesktopNegativeBright); }
    QColor canvas() const { return color(ColorToken::DesktopCanvas); }
    QColor heroSurface() const { return color(ColorToken::DesktopHeroSurface); }
    QColor heroBorder() const { return color(ColorToken::DesktopHeroBorder); }
    QColor heroHighlight() const { return color(ColorToken::DesktopHeroHighlight); }
    QColor border() const { return color(ColorToken::DesktopBorder); }
    QColor subtleFill() const { return color(ColorToken::DesktopSubtleFill); }
    QColor accentSoft() const { return color(ColorToken::DesktopAccentSoft); }
    QColor highlightFill() const { return color(ColorToken::DesktopHighlightFill); }
    QColor panelBackground() const { return color(ColorToken::PanelBackground); }
    QColor hairline() const { return color(ColorToken::Hairline); }
    QColor surface() const { return color(ColorToken::DesktopSurface); }
    QColor barBackground() const { return color(ColorToken::DesktopBarBackground); }
    QColor cardFill() const { return color(ColorToken::CardFill); }
    QColor hoverFill() const { return color(ColorToken::HoverFill); }
    QColor pillSelectedFill() const { return color(ColorToken::DesktopPillSelectedFill); }
    QColor pillSelectedText() const { return color(ColorToken::DesktopPillSelectedText); }
    QColor segmentTrack() const { return color(ColorToken::DesktopSegmentTrack); }
    QColor segmentSelectedFill() const { return color(ColorToken::DesktopSegmentSelectedFill); }
    QColor segmentSelectedText() const { return color(ColorToken::DesktopSegmentSelectedText); }
};

} // namespace fenlark::ui::kit
