#pragma once

#include "features/dashboard/palette/DashTone.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::dashboard {

// The desktop dashboard's colour tokens, shared with the other desktop pages. Each has a light
// and a dark sRGB value; the last five are other tokens at an opacity.
enum class DashColor {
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
struct DashRgba
{
    int red = 0;
    int green = 0;
    int blue = 0;
    double alpha = 1;

    QColor toColor() const;
    bool operator==(const DashRgba &) const = default;
};

DashRgba dashRgba(DashColor color, bool dark);
QColor dashColor(DashColor color, bool dark);
// The tone's foreground (icons, texts, figures) and its fill (bars, strong marks).
QColor dashToneColor(DashTone tone, bool dark);
QColor dashToneFillColor(DashTone tone, bool dark);

// The tokens for one appearance, for QML: the module's DashPalette singleton is one of these
// bound to the theme's dark flag, so every token redraws when the appearance changes.
class DashPalette : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DashPaletteColors)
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

    QColor dashInkColor() const { return dashColor(DashColor::Ink, m_dark); }
    QColor dashBodyTextColor() const { return dashColor(DashColor::BodyText, m_dark); }
    QColor dashSecondaryTextColor() const { return dashColor(DashColor::SecondaryText, m_dark); }
    QColor dashTertiaryTextColor() const { return dashColor(DashColor::TertiaryText, m_dark); }
    QColor dashLinkColor() const { return dashColor(DashColor::Link, m_dark); }
    QColor dashLinkHoverColor() const { return dashColor(DashColor::LinkHover, m_dark); }
    QColor dashTrackColor() const { return dashColor(DashColor::Track, m_dark); }
    QColor dashDividerColor() const { return dashColor(DashColor::Divider, m_dark); }
    QColor dashWashColor() const { return dashColor(DashColor::Wash, m_dark); }
    QColor dashRuleColor() const { return dashColor(DashColor::Rule, m_dark); }
    QColor dashPositiveColor() const { return dashColor(DashColor::Positive, m_dark); }
    QColor dashNegativeTextColor() const { return dashColor(DashColor::NegativeText, m_dark); }
    QColor dashNegativeColor() const { return dashColor(DashColor::Negative, m_dark); }
    QColor dashSurfaceColor() const { return dashColor(DashColor::Surface, m_dark); }
    QColor dashHairlineColor() const { return dashColor(DashColor::Hairline, m_dark); }
    QColor dashHighlightColor() const { return dashColor(DashColor::Highlight, m_dark); }
    QColor dashAccentColor() const { return dashColor(DashColor::Accent, m_dark); }
    QColor dashSkeletonColor() const { return dashColor(DashColor::Skeleton, m_dark); }
    QColor dashPanelColor() const { return dashColor(DashColor::Panel, m_dark); }
    QColor dashRaisedColor() const { return dashColor(DashColor::Raised, m_dark); }
    QColor dashPositiveWashColor() const { return dashColor(DashColor::PositiveWash, m_dark); }
    QColor dashInfoColor() const { return dashColor(DashColor::Info, m_dark); }
    QColor dashContrastTextColor() const { return dashColor(DashColor::ContrastText, m_dark); }
    QColor dashPillSelectedFillColor() const { return dashColor(DashColor::PillSelectedFill, m_dark); }
    QColor dashPillSelectedTextColor() const { return dashColor(DashColor::PillSelectedText, m_dark); }
    QColor dashToggleTrackColor() const { return dashColor(DashColor::ToggleTrack, m_dark); }
    QColor dashSegmentFillColor() const { return dashColor(DashColor::SegmentFill, m_dark); }
    QColor dashSegmentSelectedTextColor() const { return dashColor(DashColor::SegmentSelectedText, m_dark); }
    QColor dashMutedBodyTextColor() const { return dashColor(DashColor::MutedBodyText, m_dark); }
    QColor dashLegendDividerColor() const { return dashColor(DashColor::LegendDivider, m_dark); }
    QColor dashBudgetLineColor() const { return dashColor(DashColor::BudgetLine, m_dark); }
    QColor dashPaceLineColor() const { return dashColor(DashColor::PaceLine, m_dark); }
    QColor dashTodayLineColor() const { return dashColor(DashColor::TodayLine, m_dark); }
    QColor mutedToneColor() const { return dashToneColor(DashTone::Muted, m_dark); }
    QColor mutedToneFillColor() const { return dashToneFillColor(DashTone::Muted, m_dark); }
    QColor positiveToneColor() const { return dashToneColor(DashTone::Positive, m_dark); }
    QColor positiveToneFillColor() const { return dashToneFillColor(DashTone::Positive, m_dark); }
    QColor negativeToneColor() const { return dashToneColor(DashTone::Negative, m_dark); }
    QColor negativeToneFillColor() const { return dashToneFillColor(DashTone::Negative, m_dark); }
    QColor warningToneColor() const { return dashToneColor(DashTone::Warning, m_dark); }
    QColor warningToneFillColor() const { return dashToneFillColor(DashTone::Warning, m_dark); }

Q_SIGNALS:
    void changed();

private:
    bool m_dark = false;
};

} // namespace fenlark::dashboard
