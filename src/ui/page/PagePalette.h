#pragma once

#include "ui/page/PageTone.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The colour tokens of the desktop pages. Each has a light
// and a dark sRGB value; the last five are other tokens at an opacity.
enum class PageColor {
    Ink,
    BodyText,
    SecondaryText,
    TertiaryText,
    Link,
    LinkHover,
    Track,
    Divider,
    Wash,
    Rule,
    Positive,
    NegativeText,
    Negative,
    Surface,
    Hairline,
    Highlight,
    Accent,
    Skeleton,
    Panel,
    Raised,
    PositiveWash,
    Info,
    ContrastText,
    PillSelectedFill,
    PillSelectedText,
    ToggleTrack,
    SegmentFill,
    SegmentSelectedText,
    MutedBodyText,
    LegendDivider,
    BudgetLine,
    PaceLine,
    TodayLine,
    Count
};

// One sRGB value on the 0-255 scale with an alpha of 0 ... 1.
struct PageRgba
{
    int red = 0;
    int green = 0;
    int blue = 0;
    double alpha = 1;

    QColor toColor() const;
    bool operator==(const PageRgba &) const = default;
};

PageRgba pageRgba(PageColor color, bool dark);
QColor pageColor(PageColor color, bool dark);
// The tone's foreground (icons, texts, figures) and its fill (bars, strong marks).
QColor pageToneColor(PageTone tone, bool dark);
QColor pageToneFillColor(PageTone tone, bool dark);

// The tokens for one appearance, for QML: the module's PagePalette singleton is one of these
// bound to the theme's dark flag, so every token redraws when the appearance changes.
class PagePalette : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PagePaletteColors)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashInkColor READ dashInkColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashBodyTextColor READ dashBodyTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashSecondaryTextColor READ dashSecondaryTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashTertiaryTextColor READ dashTertiaryTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashLinkColor READ dashLinkColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashLinkHoverColor READ dashLinkHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashTrackColor READ dashTrackColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashDividerColor READ dashDividerColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashWashColor READ dashWashColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashRuleColor READ dashRuleColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashPositiveColor READ dashPositiveColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashNegativeTextColor READ dashNegativeTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashNegativeColor READ dashNegativeColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashSurfaceColor READ dashSurfaceColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashHairlineColor READ dashHairlineColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashHighlightColor READ dashHighlightColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashAccentColor READ dashAccentColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashSkeletonColor READ dashSkeletonColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashPanelColor READ dashPanelColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashRaisedColor READ dashRaisedColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashPositiveWashColor READ dashPositiveWashColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashInfoColor READ dashInfoColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashContrastTextColor READ dashContrastTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashPillSelectedFillColor READ dashPillSelectedFillColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashPillSelectedTextColor READ dashPillSelectedTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashToggleTrackColor READ dashToggleTrackColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashSegmentFillColor READ dashSegmentFillColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashSegmentSelectedTextColor READ dashSegmentSelectedTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashMutedBodyTextColor READ dashMutedBodyTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashLegendDividerColor READ dashLegendDividerColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashBudgetLineColor READ dashBudgetLineColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashPaceLineColor READ dashPaceLineColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor dashTodayLineColor READ dashTodayLineColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor mutedToneColor READ mutedToneColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor mutedToneFillColor READ mutedToneFillColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor positiveToneColor READ positiveToneColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor positiveToneFillColor READ positiveToneFillColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor negativeToneColor READ negativeToneColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor negativeToneFillColor READ negativeToneFillColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor warningToneColor READ warningToneColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor warningToneFillColor READ warningToneFillColor NOTIFY changed FINAL)

public:
    using QObject::QObject;

    bool dark() const { return m_dark; }
    void setDark(bool dark);

    QColor dashInkColor() const { return pageColor(PageColor::Ink, m_dark); }
    QColor dashBodyTextColor() const { return pageColor(PageColor::BodyText, m_dark); }
    QColor dashSecondaryTextColor() const { return pageColor(PageColor::SecondaryText, m_dark); }
    QColor dashTertiaryTextColor() const { return pageColor(PageColor::TertiaryText, m_dark); }
    QColor dashLinkColor() const { return pageColor(PageColor::Link, m_dark); }
    QColor dashLinkHoverColor() const { return pageColor(PageColor::LinkHover, m_dark); }
    QColor dashTrackColor() const { return pageColor(PageColor::Track, m_dark); }
    QColor dashDividerColor() const { return pageColor(PageColor::Divider, m_dark); }
    QColor dashWashColor() const { return pageColor(PageColor::Wash, m_dark); }
    QColor dashRuleColor() const { return pageColor(PageColor::Rule, m_dark); }
    QColor dashPositiveColor() const { return pageColor(PageColor::Positive, m_dark); }
    QColor dashNegativeTextColor() const { return pageColor(PageColor::NegativeText, m_dark); }
    QColor dashNegativeColor() const { return pageColor(PageColor::Negative, m_dark); }
    QColor dashSurfaceColor() const { return pageColor(PageColor::Surface, m_dark); }
    QColor dashHairlineColor() const { return pageColor(PageColor::Hairline, m_dark); }
    QColor dashHighlightColor() const { return pageColor(PageColor::Highlight, m_dark); }
    QColor dashAccentColor() const { return pageColor(PageColor::Accent, m_dark); }
    QColor dashSkeletonColor() const { return pageColor(PageColor::Skeleton, m_dark); }
    QColor dashPanelColor() const { return pageColor(PageColor::Panel, m_dark); }
    QColor dashRaisedColor() const { return pageColor(PageColor::Raised, m_dark); }
    QColor dashPositiveWashColor() const { return pageColor(PageColor::PositiveWash, m_dark); }
    QColor dashInfoColor() const { return pageColor(PageColor::Info, m_dark); }
    QColor dashContrastTextColor() const { return pageColor(PageColor::ContrastText, m_dark); }
    QColor dashPillSelectedFillColor() const { return pageColor(PageColor::PillSelectedFill, m_dark); }
    QColor dashPillSelectedTextColor() const { return pageColor(PageColor::PillSelectedText, m_dark); }
    QColor dashToggleTrackColor() const { return pageColor(PageColor::ToggleTrack, m_dark); }
    QColor dashSegmentFillColor() const { return pageColor(PageColor::SegmentFill, m_dark); }
    QColor dashSegmentSelectedTextColor() const { return pageColor(PageColor::SegmentSelectedText, m_dark); }
    QColor dashMutedBodyTextColor() const { return pageColor(PageColor::MutedBodyText, m_dark); }
    QColor dashLegendDividerColor() const { return pageColor(PageColor::LegendDivider, m_dark); }
    QColor dashBudgetLineColor() const { return pageColor(PageColor::BudgetLine, m_dark); }
    QColor dashPaceLineColor() const { return pageColor(PageColor::PaceLine, m_dark); }
    QColor dashTodayLineColor() const { return pageColor(PageColor::TodayLine, m_dark); }
    QColor mutedToneColor() const { return pageToneColor(PageTone::Muted, m_dark); }
    QColor mutedToneFillColor() const { return pageToneFillColor(PageTone::Muted, m_dark); }
    QColor positiveToneColor() const { return pageToneColor(PageTone::Positive, m_dark); }
    QColor positiveToneFillColor() const { return pageToneFillColor(PageTone::Positive, m_dark); }
    QColor negativeToneColor() const { return pageToneColor(PageTone::Negative, m_dark); }
    QColor negativeToneFillColor() const { return pageToneFillColor(PageTone::Negative, m_dark); }
    QColor warningToneColor() const { return pageToneColor(PageTone::Warning, m_dark); }
    QColor warningToneFillColor() const { return pageToneFillColor(PageTone::Warning, m_dark); }

Q_SIGNALS:
    void changed();

private:
    bool m_dark = false;
};

} // namespace fenlark::ui
