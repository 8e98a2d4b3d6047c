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
    FENLARK_THEME_COLOR(ink, PageInk)
    FENLARK_THEME_COLOR(bodyText, PageBodyText)
    FENLARK_THEME_COLOR(secondaryText, PageSecondaryText)
    FENLARK_THEME_COLOR(tertiaryText, PageTertiaryText)
    FENLARK_THEME_COLOR(link, PageLink)
    FENLARK_THEME_COLOR(linkHover, PageLinkHover)
    FENLARK_THEME_COLOR(track, PageTrack)
    FENLARK_THEME_COLOR(divider, PageDivider)
    FENLARK_THEME_COLOR(wash, PageWash)
    FENLARK_THEME_COLOR(rule, PageRule)
    FENLARK_THEME_COLOR(positive, PagePositive)
    FENLARK_THEME_COLOR(negativeText, PageNegativeText)
    FENLARK_THEME_COLOR(negative, PageNegative)
    FENLARK_THEME_COLOR(surface, PageSurface)
    FENLARK_THEME_COLOR(hairline, PageHairline)
    FENLARK_THEME_COLOR(highlight, PageHighlight)
    FENLARK_THEME_COLOR(accent, PageAccent)
    FENLARK_THEME_COLOR(skeleton, PageSkeleton)
    FENLARK_THEME_COLOR(placeholder, SkeletonPlaceholder)
    FENLARK_THEME_COLOR(panel, PagePanel)
    FENLARK_THEME_COLOR(raised, PageRaised)
    FENLARK_THEME_COLOR(positiveWash, PagePositiveWash)
    FENLARK_THEME_COLOR(info, PageInfo)
    FENLARK_THEME_COLOR(contrastText, PageContrastText)
    FENLARK_THEME_COLOR(onInk, PageOnInk)
    FENLARK_THEME_COLOR(pillSelectedFill, PagePillSelectedFill)
    FENLARK_THEME_COLOR(pillSelectedText, PagePillSelectedText)
    FENLARK_THEME_COLOR(toggleTrack, PageToggleTrack)
    FENLARK_THEME_COLOR(segmentFill, PageSegmentFill)
    FENLARK_THEME_COLOR(segmentSelectedText, PageSegmentSelectedText)
    FENLARK_THEME_COLOR(mutedBodyText, PageMutedBodyText)
    FENLARK_THEME_COLOR(legendDivider, PageLegendDivider)
    FENLARK_THEME_COLOR(budgetLine, PageBudgetLine)
    FENLARK_THEME_COLOR(paceLine, PagePaceLine)
    FENLARK_THEME_COLOR(todayLine, PageTodayLine)

public:
    explicit PagePalette(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }
    // The insights pages' pulsing placeholder blocks.

    // A tone's foreground (icons, texts, figures) and its fill (bars, strong marks), by PageTone
    // value; an unknown value reads as muted.
    Q_INVOKABLE QColor toneColor(int tone) const;
    Q_INVOKABLE QColor toneFillColor(int tone) const;
    // The colour of a tone name the view models give ("ink", "tertiary", "link", "positive",
    // "negative", "warning", "muted"); an empty or unknown name reads as ink.
    Q_INVOKABLE QColor namedColor(const QString &name) const;
};

} // namespace fenlark::ui
