/*
 * Gives the dashboard its colours for a light or a dark appearance, both to C++ and to QML. The
 * free functions take a token or tone plus a dark flag and need no object. MacDashPalette puts one
 * flag, m_dark, in front of them: each getter passes it on and looks the colour up again at every
 * read, so the object stores no colours. One signal, changed(), notifies for all its properties. A
 * new token therefore needs an enumerator, its light and dark values, a getter and a Q_PROPERTY
 * line.
 */
#pragma once

#include "features/dashboard/palette/MacDashTone.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::dashboard {

// The desktop dashboard's colour tokens, shared with the other desktop pages. Each has a light
// and a dark sRGB value; the last five are other tokens at an opacity.
enum class MacDashColor {
    // No enumerator has an explicit value, so they run from 0 in this order, and inserting or
    // moving one renumbers those after it. Anything that depends on the numeric value or the order
    // has to change along with this list.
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
    // The first of the five tokens that are another token at an opacity. They have their own
    // enumerators and getters, so callers ask for them like any other colour and don't apply the
    // opacity themselves.
    MutedBodyText,
    LegendDivider,
    BudgetLine,
    PaceLine,
    TodayLine,
    // Not a colour. As the last enumerator it equals the number of tokens before it, now 33 (Ink
    // is 0, TodayLine is 32), so a new token has to go above it to be counted. It has no getter in
    // MacDashPalette and shouldn't be passed to the colour functions.
    Count
};

// One sRGB value on the 0-255 scale with an alpha of 0 ... 1.
struct MacDashRgba
{
    // The channels are plain ints, so the type itself does not hold them to 0-255; whoever fills
    // in a value has to keep the range.
    int red = 0;
    int green = 0;
    int blue = 0;
    // Opaque unless given, so a value written with three numbers is a solid colour: {10, 20, 30}
    // has alpha 1.
    double alpha = 1;

    // Converts to Qt's colour type. The struct's channels are on the 0-255 scale while its alpha
    // is a fraction, so the two can't be handed over in the same unit.
    QColor toColor() const;
    // Compares all four members exactly, alpha included: the same red, green and blue at alpha 0.5
    // and at alpha 1 are different values.
    bool operator==(const MacDashRgba &) const = default;
};

// The token as plain numbers, which can be compared or blended without going through QColor. The
// appearance is an argument, so both variants can be asked for side by side.
MacDashRgba macDashRgba(MacDashColor color, bool dark);
// The same lookup arguments with a QColor as the result; the token getters of MacDashPalette all
// go through this one.
QColor macDashColor(MacDashColor color, bool dark);
// The tone's foreground (icons, texts, figures) and its fill (bars, strong marks).
QColor macDashToneColor(MacDashTone tone, bool dark);
// Takes the same arguments as macDashToneColor, so mixing up the two compiles without a word and
// shows only on screen.
QColor macDashToneFillColor(MacDashTone tone, bool dark);

// The tokens for one appearance, for QML: the module's MacDashPalette singleton is one of these
// bound to the theme's dark flag, so every token redraws when the appearance changes.
class MacDashPalette : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MacDashPaletteColors)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashInkColor READ macDashInkColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashBodyTextColor READ macDashBodyTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashSecondaryTextColor READ macDashSecondaryTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashTertiaryTextColor READ macDashTertiaryTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashLinkColor READ macDashLinkColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashLinkHoverColor READ macDashLinkHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashTrackColor READ macDashTrackColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashDividerColor READ macDashDividerColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashWashColor READ macDashWashColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashRuleColor READ macDashRuleColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashPositiveColor READ macDashPositiveColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashNegativeTextColor READ macDashNegativeTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashNegativeColor READ macDashNegativeColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashSurfaceColor READ macDashSurfaceColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashHairlineColor READ macDashHairlineColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashHighlightColor READ macDashHighlightColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashAccentColor READ macDashAccentColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashSkeletonColor READ macDashSkeletonColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashPanelColor READ macDashPanelColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashRaisedColor READ macDashRaisedColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashPositiveWashColor READ macDashPositiveWashColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashInfoColor READ macDashInfoColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashContrastTextColor READ macDashContrastTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashPillSelectedFillColor READ macDashPillSelectedFillColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashPillSelectedTextColor READ macDashPillSelectedTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashToggleTrackColor READ macDashToggleTrackColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashSegmentFillColor READ macDashSegmentFillColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashSegmentSelectedTextColor READ macDashSegmentSelectedTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashMutedBodyTextColor READ macDashMutedBodyTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashLegendDividerColor READ macDashLegendDividerColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashBudgetLineColor READ macDashBudgetLineColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashPaceLineColor READ macDashPaceLineColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor macDashTodayLineColor READ macDashTodayLineColor NOTIFY changed FINAL)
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

    // The flag behind every colour getter below. It is the only property with a WRITE accessor;
    // the colours are read-only from QML.
    bool dark() const { return m_dark; }
    // Called when QML assigns or binds `dark`. The getters pick up a new flag at their next read,
    // but QML bindings read again only after changed(), so the flag and the signal belong
    // together.
    void setDark(bool dark);

    // The token getters share one pattern: the enumerator of the same name, looked up with m_dark.
    // The name in the getter, the enumerator and the Q_PROPERTY line have to agree, since a wrong
    // pairing still compiles and merely shows another colour.
    QColor macDashInkColor() const { return macDashColor(MacDashColor::Ink, m_dark); }
    QColor macDashBodyTextColor() const { return macDashColor(MacDashColor::BodyText, m_dark); }
    QColor macDashSecondaryTextColor() const { return macDashColor(MacDashColor::SecondaryText, m_dark); }
    QColor macDashTertiaryTextColor() const { return macDashColor(MacDashColor::TertiaryText, m_dark); }
    QColor macDashLinkColor() const { return macDashColor(MacDashColor::Link, m_dark); }
    QColor macDashLinkHoverColor() const { return macDashColor(MacDashColor::LinkHover, m_dark); }
    QColor macDashTrackColor() const { return macDashColor(MacDashColor::Track, m_dark); }
    QColor macDashDividerColor() const { return macDashColor(MacDashColor::Divider, m_dark); }
    QColor macDashWashColor() const { return macDashColor(MacDashColor::Wash, m_dark); }
    QColor macDashRuleColor() const { return macDashColor(MacDashColor::Rule, m_dark); }
    QColor macDashPositiveColor() const { return macDashColor(MacDashColor::Positive, m_dark); }
    QColor macDashNegativeTextColor() const { return macDashColor(MacDashColor::NegativeText, m_dark); }
    QColor macDashNegativeColor() const { return macDashColor(MacDashColor::Negative, m_dark); }
    QColor macDashSurfaceColor() const { return macDashColor(MacDashColor::Surface, m_dark); }
    QColor macDashHairlineColor() const { return macDashColor(MacDashColor::Hairline, m_dark); }
    QColor macDashHighlightColor() const { return macDashColor(MacDashColor::Highlight, m_dark); }
    QColor macDashAccentColor() const { return macDashColor(MacDashColor::Accent, m_dark); }
    QColor macDashSkeletonColor() const { return macDashColor(MacDashColor::Skeleton, m_dark); }
    QColor macDashPanelColor() const { return macDashColor(MacDashColor::Panel, m_dark); }
    QColor macDashRaisedColor() const { return macDashColor(MacDashColor::Raised, m_dark); }
    QColor macDashPositiveWashColor() const { return macDashColor(MacDashColor::PositiveWash, m_dark); }
    QColor macDashInfoColor() const { return macDashColor(MacDashColor::Info, m_dark); }
    QColor macDashContrastTextColor() const { return macDashColor(MacDashColor::ContrastText, m_dark); }
    QColor macDashPillSelectedFillColor() const { return macDashColor(MacDashColor::PillSelectedFill, m_dark); }
    QColor macDashPillSelectedTextColor() const { return macDashColor(MacDashColor::PillSelectedText, m_dark); }
    QColor macDashToggleTrackColor() const { return macDashColor(MacDashColor::ToggleTrack, m_dark); }
    QColor macDashSegmentFillColor() const { return macDashColor(MacDashColor::SegmentFill, m_dark); }
    QColor macDashSegmentSelectedTextColor() const { return macDashColor(MacDashColor::SegmentSelectedText, m_dark); }
    QColor macDashMutedBodyTextColor() const { return macDashColor(MacDashColor::MutedBodyText, m_dark); }
    QColor macDashLegendDividerColor() const { return macDashColor(MacDashColor::LegendDivider, m_dark); }
    QColor macDashBudgetLineColor() const { return macDashColor(MacDashColor::BudgetLine, m_dark); }
    QColor macDashPaceLineColor() const { return macDashColor(MacDashColor::PaceLine, m_dark); }
    QColor macDashTodayLineColor() const { return macDashColor(MacDashColor::TodayLine, m_dark); }
    // From here on the colours are chosen by tone instead of by token, in pairs of foreground and
    // fill for each of the four MacDashTone values. A fifth tone would need its own pair here and
    // two more properties.
    QColor mutedToneColor() const { return macDashToneColor(MacDashTone::Muted, m_dark); }
    QColor mutedToneFillColor() const { return macDashToneFillColor(MacDashTone::Muted, m_dark); }
    // Not the same request as macDashPositiveColor: that one names the Positive token, this one
    // asks macDashToneColor which colour the Positive tone has. The same holds for the negative
    // pair.
    QColor positiveToneColor() const { return macDashToneColor(MacDashTone::Positive, m_dark); }
    QColor positiveToneFillColor() const { return macDashToneFillColor(MacDashTone::Positive, m_dark); }
    QColor negativeToneColor() const { return macDashToneColor(MacDashTone::Negative, m_dark); }
    QColor negativeToneFillColor() const { return macDashToneFillColor(MacDashTone::Negative, m_dark); }
    QColor warningToneColor() const { return macDashToneColor(MacDashTone::Warning, m_dark); }
    QColor warningToneFillColor() const { return macDashToneFillColor(MacDashTone::Warning, m_dark); }

Q_SIGNALS:
    // Carries no argument, since one change of the flag affects every property. Each binding to a
    // colour reads its getter again when this is emitted.
    void changed();

private:
    // A new palette is light until setDark is called.
    bool m_dark = false;
};

} // namespace fenlark::dashboard
