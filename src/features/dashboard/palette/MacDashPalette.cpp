/*
 * Supplies the dashboard's colours for light and dark appearance from fixed tables indexed by enum
 * value. The first kBaseCount values of MacDashColor read a base pair directly; the rest name a
 * base token and scale its alpha. Tones have a separate table with a colour and a fill each.
 * Because position is the only link between an enum and its table, both must be reordered
 * together. The palette object keeps the dark flag and signals when it changes.
 */
#include "features/dashboard/palette/MacDashPalette.h"

#include <array>
#include <cmath>

namespace fenlark::dashboard {

namespace {

// Red, green and blue run from 0 to 255 and alpha from 0 to 1, which is the scale toColor converts
// from.
struct Pair
{
    MacDashRgba light;
    MacDashRgba dark;
};

// Must equal the number of rows written in kBase. Extra rows fail to compile, but missing ones
// would be filled with default entries without an error.
constexpr int kBaseCount = 28;

// In the order of MacDashColor.
constexpr std::array<Pair, kBaseCount> kBase = {{
    {{11, 19, 35, 1.0}, {237, 242, 251, 1.0}}, // macDashInkColor
    {{36, 50, 71, 1.0}, {183, 193, 210, 1.0}}, // macDashBodyTextColor
    {{71, 85, 105, 1.0}, {180, 189, 204, 1.0}}, // macDashSecondaryTextColor
    {{86, 102, 124, 1.0}, {143, 155, 176, 1.0}}, // macDashTertiaryTextColor
    {{4, 103, 192, 1.0}, {140, 184, 255, 1.0}}, // macDashLinkColor
    {{3, 95, 174, 1.0}, {181, 208, 255, 1.0}}, // macDashLinkHoverColor
    {{15, 23, 42, 0.08}, {255, 255, 255, 0.08}}, // macDashTrackColor
    {{15, 23, 42, 0.09}, {255, 255, 255, 0.07}}, // macDashDividerColor
    {{4, 119, 217, 0.08}, {74, 152, 224, 0.16}}, // macDashWashColor
    {{15, 23, 42, 0.12}, {148, 163, 184, 0.18}}, // macDashRuleColor
    {{4, 120, 87, 1.0}, {110, 231, 183, 1.0}}, // macDashPositiveColor
    {{190, 18, 60, 1.0}, {253, 164, 175, 1.0}}, // macDashNegativeTextColor
    {{225, 29, 72, 1.0}, {244, 63, 94, 1.0}}, // macDashNegativeColor
    {{255, 255, 255, 1.0}, {19, 28, 41, 1.0}}, // macDashSurfaceColor
    {{15, 23, 42, 0.08}, {255, 255, 255, 0.08}}, // macDashHairlineColor
    {{255, 255, 255, 0.9}, {255, 255, 255, 0.08}}, // macDashHighlightColor
    {{4, 119, 217, 1.0}, {74, 152, 224, 1.0}}, // macDashAccentColor
    {{241, 245, 249, 1.0}, {46, 54, 72, 1.0}}, // macDashSkeletonColor
    {{255, 255, 255, 0.98}, {32, 42, 58, 0.74}}, // macDashPanelColor
    {{255, 255, 255, 1.0}, {43, 55, 74, 0.92}}, // macDashRaisedColor
    {{4, 214, 161, 0.12}, {66, 200, 176, 0.2}}, // macDashPositiveWashColor
    {{4, 103, 192, 1.0}, {95, 166, 232, 1.0}}, // macDashInfoColor
    {{11, 19, 35, 1.0}, {255, 255, 255, 1.0}}, // macDashContrastTextColor
    {{11, 19, 35, 1.0}, {238, 242, 248, 1.0}}, // macDashPillSelectedFillColor
    {{255, 255, 255, 1.0}, {11, 17, 28, 1.0}}, // macDashPillSelectedTextColor
    {{15, 23, 42, 0.06}, {18, 27, 44, 1.0}}, // macDashToggleTrackColor
    {{255, 255, 255, 1.0}, {42, 58, 88, 1.0}}, // macDashSegmentFillColor
    {{11, 19, 35, 1.0}, {255, 255, 255, 1.0}}, // macDashSegmentSelectedTextColor
}};

// The base has to be a token from kBase, as in all five rows, so that the lookup in macDashRgba
// ends after one further step.
struct Derived
{
    MacDashColor base;
    double opacity;
};

// In the order of MacDashColor, after the base tokens; the opacity multiplies the base's alpha.
constexpr std::array<Derived, 5> kDerived = {{
    {MacDashColor::BodyText, 0.72}, // macDashMutedBodyTextColor
    {MacDashColor::Rule, 0.55}, // macDashLegendDividerColor
    {MacDashColor::BodyText, 0.45}, // macDashBudgetLineColor
    {MacDashColor::BodyText, 0.3}, // macDashPaceLineColor
    {MacDashColor::Ink, 0.35}, // macDashTodayLineColor
}};

struct TonePair
{
    Pair color;
    Pair fill;
};

// In the order of MacDashTone.
constexpr std::array<TonePair, 4> kTones = {{
    {{{91, 107, 130, 1.0}, {154, 166, 186, 1.0}}, {{91, 107, 130, 1.0}, {154, 166, 186, 1.0}}}, // muted
    {{{4, 120, 87, 1.0}, {110, 224, 160, 1.0}}, {{10, 143, 103, 1.0}, {79, 213, 146, 1.0}}}, // positive
    {{{190, 18, 60, 1.0}, {255, 159, 153, 1.0}}, {{225, 29, 72, 1.0}, {255, 122, 115, 1.0}}}, // negative
    {{{180, 83, 9, 1.0}, {255, 194, 102, 1.0}}, {{168, 106, 0, 1.0}, {255, 181, 71, 1.0}}}, // warning
}};

// The 28 base rows and 5 derived ones must add up to the enum's 33 colours. Adding a colour to one
// side alone stops the build, but a change of order is not noticed.
static_assert(kBaseCount + int(kDerived.size()) == int(MacDashColor::Count));

const TonePair &tonePair(MacDashTone tone)
{
    // A negative value turns into a huge unsigned one, so the single comparison below catches both
    // ends and falls back to the first row, muted.
    const auto index = static_cast<std::size_t>(tone);
    return kTones[index < kTones.size() ? index : 0];
}

} // namespace

QColor MacDashRgba::toColor() const
{
    // QColor takes channels from 0 to 1, so 51 becomes 0.2; alpha is already on that scale.
    return QColor::fromRgbF(float(red / 255.0), float(green / 255.0), float(blue / 255.0), float(alpha));
}

MacDashRgba macDashRgba(MacDashColor color, bool dark)
{
    const int index = static_cast<int>(color);
    // Count itself is not a colour, so it gets the default value like anything else out of range.
    if (index < 0 || index >= int(MacDashColor::Count))
        return {};
    if (index < kBaseCount)
        return dark ? kBase[std::size_t(index)].dark : kBase[std::size_t(index)].light;
    // Derived colours start right after the base ones: index 28 reads row 0 and index 29 row 1.
    const Derived &derived = kDerived[std::size_t(index - kBaseCount)];
    // Works on a copy, so the table entry keeps its alpha. For the row built on Rule in light
    // mode, 0.12 times 0.55 gives 0.066, and in dark mode 0.18 times 0.55 gives 0.099.
    MacDashRgba value = macDashRgba(derived.base, dark);
    value.alpha *= derived.opacity;
    return value;
}

QColor macDashColor(MacDashColor color, bool dark)
{
    return macDashRgba(color, dark).toColor();
}

QColor macDashToneColor(MacDashTone tone, bool dark)
{
    const Pair &pair = tonePair(tone).color;
    return (dark ? pair.dark : pair.light).toColor();
}

QColor macDashToneFillColor(MacDashTone tone, bool dark)
{
    const Pair &pair = tonePair(tone).fill;
    return (dark ? pair.dark : pair.light).toColor();
}

void MacDashPalette::setDark(bool dark)
{
    // Setting the same value again returns before the signal, so listeners are not made to redraw
    // for nothing.
    if (dark == m_dark)
        return;
    // Stored before the signal goes out, so a directly connected handler that reads the flag sees
    // the new value.
    m_dark = dark;
    Q_EMIT changed();
}

} // namespace fenlark::dashboard
