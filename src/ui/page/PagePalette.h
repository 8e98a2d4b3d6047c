#pragma once

#include "ui/ThemeColorSet.h"

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The page kit's colours (Theme.page in QML); the tones' colours are read by tone.
class PagePalette : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor ink READ ink NOTIFY changed FINAL)
    Q_PROPERTY(QColor bodyText READ bodyText NOTIFY changed FINAL)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY changed FINAL)
    Q_PROPERTY(QColor tertiaryText READ tertiaryText NOTIFY changed FINAL)
    Q_PROPERTY(QColor link READ link NOTIFY changed FINAL)
    Q_PROPERTY(QColor linkHover READ linkHover NOTIFY changed FINAL)
    Q_PROPERTY(QColor track READ track NOTIFY changed FINAL)
    Q_PROPERTY(QColor divider READ divider NOTIFY changed FINAL)
    Q_PROPERTY(QColor wash READ wash NOTIFY changed FINAL)
    Q_PROPERTY(QColor rule READ rule NOTIFY changed FINAL)
    Q_PROPERTY(QColor positive READ positive NOTIFY changed FINAL)
    Q_PROPERTY(QColor negativeText READ negativeText NOTIFY changed FINAL)
    Q_PROPERTY(QColor negative READ negative NOTIFY changed FINAL)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed FINAL)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY changed FINAL)
    Q_PROPERTY(QColor highlight READ highlight NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed FINAL)
    Q_PROPERTY(QColor skeleton READ skeleton NOTIFY changed FINAL)
    Q_PROPERTY(QColor placeholder READ placeholder NOTIFY changed FINAL)
    Q_PROPERTY(QColor panel READ panel NOTIFY changed FINAL)
    Q_PROPERTY(QColor raised READ raised NOTIFY changed FINAL)
    Q_PROPERTY(QColor positiveWash READ positiveWash NOTIFY changed FINAL)
    Q_PROPERTY(QColor info READ info NOTIFY changed FINAL)
    Q_PROPERTY(QColor contrastText READ contrastText NOTIFY changed FINAL)
    Q_PROPERTY(QColor pillSelectedFill READ pillSelectedFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor pillSelectedText READ pillSelectedText NOTIFY changed FINAL)
    Q_PROPERTY(QColor toggleTrack READ toggleTrack NOTIFY changed FINAL)
    Q_PROPERTY(QColor segmentFill READ segmentFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor segmentSelectedText READ segmentSelectedText NOTIFY changed FINAL)
    Q_PROPERTY(QColor mutedBodyText READ mutedBodyText NOTIFY changed FINAL)
    Q_PROPERTY(QColor legendDivider READ legendDivider NOTIFY changed FINAL)
    Q_PROPERTY(QColor budgetLine READ budgetLine NOTIFY changed FINAL)
    Q_PROPERTY(QColor paceLine READ paceLine NOTIFY changed FINAL)
    Q_PROPERTY(QColor todayLine READ todayLine NOTIFY changed FINAL)

public:
    explicit PagePalette(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }

    QColor ink() const { return color(kit::ColorToken::PageInk); }
    QColor bodyText() const { return color(kit::ColorToken::PageBodyText); }
    QColor secondaryText() const { return color(kit::ColorToken::PageSecondaryText); }
    QColor tertiaryText() const { return color(kit::ColorToken::PageTertiaryText); }
    QColor link() const { return color(kit::ColorToken::PageLink); }
    QColor linkHover() const { return color(kit::ColorToken::PageLinkHover); }
    QColor track() const { return color(kit::ColorToken::PageTrack); }
    QColor divider() const { return color(kit::ColorToken::PageDivider); }
    QColor wash() const { return color(kit::ColorToken::PageWash); }
    QColor rule() const { return color(kit::ColorToken::PageRule); }
    QColor positive() const { return color(kit::ColorToken::PagePositive); }
    QColor negativeText() const { return color(kit::ColorToken::PageNegativeText); }
    QColor negative() const { return color(kit::ColorToken::PageNegative); }
    QColor surface() const { return color(kit::ColorToken::PageSurface); }
    QColor hairline() const { return color(kit::ColorToken::PageHairline); }
    QColor highlight() const { return color(kit::ColorToken::PageHighlight); }
    QColor accent() const { return color(kit::ColorToken::PageAccent); }
    QColor skeleton() const { return color(kit::ColorToken::PageSkeleton); }
    // The insights pages' pulsing placeholder blocks.
    QColor placeholder() const { return color(kit::ColorToken::SkeletonPlaceholder); }
    QColor panel() const { return color(kit::ColorToken::PagePanel); }
    QColor raised() const { return color(kit::ColorToken::PageRaised); }
    QColor positiveWash() const { return color(kit::ColorToken::PagePositiveWash); }
    QColor info() const { return color(kit::ColorToken::PageInfo); }
    QColor contrastText() const { return color(kit::ColorToken::PageContrastText); }
    QColor pillSelectedFill() const { return color(kit::ColorToken::PagePillSelectedFill); }
    QColor pillSelectedText() const { return color(kit::ColorToken::PagePillSelectedText); }
    QColor toggleTrack() const { return color(kit::ColorToken::PageToggleTrack); }
    QColor segmentFill() const { return color(kit::ColorToken::PageSegmentFill); }
    QColor segmentSelectedText() const { return color(kit::ColorToken::PageSegmentSelectedText); }
    QColor mutedBodyText() const { return color(kit::ColorToken::PageMutedBodyText); }
    QColor legendDivider() const { return color(kit::ColorToken::PageLegendDivider); }
    QColor budgetLine() const { return color(kit::ColorToken::PageBudgetLine); }
    QColor paceLine() const { return color(kit::ColorToken::PagePaceLine); }
    QColor todayLine() const { return color(kit::ColorToken::PageTodayLine); }

    // A tone's foreground (icons, texts, figures) and its fill (bars, strong marks), by PageTone
    // value; an unknown value reads as muted.
    Q_INVOKABLE QColor toneColor(int tone) const;
    Q_INVOKABLE QColor toneFillColor(int tone) const;
    // The colour of a tone name the view models give ("ink", "tertiary", "link", "positive",
    // "negative", "warning", "muted"); an empty or unknown name reads as ink.
    Q_INVOKABLE QColor namedColor(const QString &name) const;
};

} // namespace fenlark::ui
