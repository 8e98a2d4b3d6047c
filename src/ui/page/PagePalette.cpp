#include "ui/page/PagePalette.h"

#include <array>
#include <cmath>

namespace fenlark::ui {

namespace {

struct Pair
{
    PageRgba light;
    PageRgba dark;
};

constexpr int kBaseCount = 28;

// In the order of PageColor.
constexpr std::array<Pair, kBaseCount> kBase = {{
    {{11, 19, 35, 1.0}, {237, 242, 251, 1.0}}, // dashInkColor
    {{36, 50, 71, 1.0}, {183, 193, 210, 1.0}}, // dashBodyTextColor
    {{71, 85, 105, 1.0}, {180, 189, 204, 1.0}}, // dashSecondaryTextColor
    {{86, 102, 124, 1.0}, {143, 155, 176, 1.0}}, // dashTertiaryTextColor
    {{4, 103, 192, 1.0}, {140, 184, 255, 1.0}}, // dashLinkColor
    {{3, 95, 174, 1.0}, {181, 208, 255, 1.0}}, // dashLinkHoverColor
    {{15, 23, 42, 0.08}, {255, 255, 255, 0.08}}, // dashTrackColor
    {{15, 23, 42, 0.09}, {255, 255, 255, 0.07}}, // dashDividerColor
    {{4, 119, 217, 0.08}, {74, 152, 224, 0.16}}, // dashWashColor
    {{15, 23, 42, 0.12}, {148, 163, 184, 0.18}}, // dashRuleColor
    {{4, 120, 87, 1.0}, {110, 231, 183, 1.0}}, // dashPositiveColor
    {{190, 18, 60, 1.0}, {253, 164, 175, 1.0}}, // dashNegativeTextColor
    {{225, 29, 72, 1.0}, {244, 63, 94, 1.0}}, // dashNegativeColor
    {{255, 255, 255, 1.0}, {19, 28, 41, 1.0}}, // dashSurfaceColor
    {{15, 23, 42, 0.08}, {255, 255, 255, 0.08}}, // dashHairlineColor
    {{255, 255, 255, 0.9}, {255, 255, 255, 0.08}}, // dashHighlightColor
    {{4, 119, 217, 1.0}, {74, 152, 224, 1.0}}, // dashAccentColor
    {{241, 245, 249, 1.0}, {46, 54, 72, 1.0}}, // dashSkeletonColor
    {{255, 255, 255, 0.98}, {32, 42, 58, 0.74}}, // dashPanelColor
    {{255, 255, 255, 1.0}, {43, 55, 74, 0.92}}, // dashRaisedColor
    {{4, 214, 161, 0.12}, {66, 200, 176, 0.2}}, // dashPositiveWashColor
    {{4, 103, 192, 1.0}, {95, 166, 232, 1.0}}, // dashInfoColor
    {{11, 19, 35, 1.0}, {255, 255, 255, 1.0}}, // dashContrastTextColor
    {{11, 19, 35, 1.0}, {238, 242, 248, 1.0}}, // dashPillSelectedFillColor
    {{255, 255, 255, 1.0}, {11, 17, 28, 1.0}}, // dashPillSelectedTextColor
    {{15, 23, 42, 0.06}, {18, 27, 44, 1.0}}, // dashToggleTrackColor
    {{255, 255, 255, 1.0}, {42, 58, 88, 1.0}}, // dashSegmentFillColor
    {{11, 19, 35, 1.0}, {255, 255, 255, 1.0}}, // dashSegmentSelectedTextColor
}};

struct Derived
{
    PageColor base;
    double opacity;
};

// In the order of PageColor, after the base tokens; the opacity multiplies the base's alpha.
constexpr std::array<Derived, 5> kDerived = {{
    {PageColor::BodyText, 0.72}, // dashMutedBodyTextColor
    {PageColor::Rule, 0.55}, // dashLegendDividerColor
    {PageColor::BodyText, 0.45}, // dashBudgetLineColor
    {PageColor::BodyText, 0.3}, // dashPaceLineColor
    {PageColor::Ink, 0.35}, // dashTodayLineColor
}};

struct TonePair
{
    Pair color;
    Pair fill;
};

// In the order of PageTone.
constexpr std::array<TonePair, 4> kTones = {{
    {{{91, 107, 130, 1.0}, {154, 166, 186, 1.0}}, {{91, 107, 130, 1.0}, {154, 166, 186, 1.0}}}, // muted
    {{{4, 120, 87, 1.0}, {110, 224, 160, 1.0}}, {{10, 143, 103, 1.0}, {79, 213, 146, 1.0}}}, // positive
    {{{190, 18, 60, 1.0}, {255, 159, 153, 1.0}}, {{225, 29, 72, 1.0}, {255, 122, 115, 1.0}}}, // negative
    {{{180, 83, 9, 1.0}, {255, 194, 102, 1.0}}, {{168, 106, 0, 1.0}, {255, 181, 71, 1.0}}}, // warning
}};

static_assert(kBaseCount + int(kDerived.size()) == int(PageColor::Count));

const TonePair &tonePair(PageTone tone)
{
    const auto index = static_cast<std::size_t>(tone);
    return kTones[index < kTones.size() ? index : 0];
}

} // namespace

QColor PageRgba::toColor() const
{
    return QColor::fromRgbF(float(red / 255.0), float(green / 255.0), float(blue / 255.0), float(alpha));
}

PageRgba pageRgba(PageColor color, bool dark)
{
    const int index = static_cast<int>(color);
    if (index < 0 || index >= int(PageColor::Count))
        return {};
    if (index < kBaseCount)
        return dark ? kBase[std::size_t(index)].dark : kBase[std::size_t(index)].light;
    const Derived &derived = kDerived[std::size_t(index - kBaseCount)];
    PageRgba value = pageRgba(derived.base, dark);
    value.alpha *= derived.opacity;
    return value;
}

QColor pageColor(PageColor color, bool dark)
{
    return pageRgba(color, dark).toColor();
}

QColor pageToneColor(PageTone tone, bool dark)
{
    const Pair &pair = tonePair(tone).color;
    return (dark ? pair.dark : pair.light).toColor();
}

QColor pageToneFillColor(PageTone tone, bool dark)
{
    const Pair &pair = tonePair(tone).fill;
    return (dark ? pair.dark : pair.light).toColor();
}

void PagePalette::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT changed();
}

} // namespace fenlark::ui
