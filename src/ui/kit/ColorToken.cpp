#include "ui/kit/ColorToken.h"

namespace fenlark::ui::kit {

namespace {

using T = ColorToken;

constexpr ColorTokenSpec token(T id, ColorValue light, ColorValue dark, bool opaque = false)
{
    return {id, light, dark, opaque};
}

constexpr ColorTokenSpec same(T id, ColorValue both)
{
    return {id, both, both, false};
}

constexpr std::array<ColorTokenSpec, colorTokenCount> kTable{{
    token(T::TextPrimary, {0x0B1323}, {0xEDF2FB}),
    token(T::Accent, {0x0477D9}, {0x4A98E0}),
    token(T::OnAccent, {0xFFFFFF}, {0x07101D}),
    token(T::TextSecondary, {0x243247}, {0xB7C1D2}),
    token(T::AccentText, {0x0467C0}, {0x5FA6E8}),
    token(T::AccentSecondary, {0x1CA3E7}, {0x42C8B0}),
    token(T::PageBackground, {0xF4F6F9, 95}, {0x0E141E, 96}, true),
    token(T::Negative, {0xDC2626}, {0xF43F5E}),
    token(T::Hairline, {0x0F172A, 12}, {0x94A3B8, 18}),
    token(T::Background, {0xFAFBFD}, {0x0F1723}),
    token(T::Surface, {0xFCFDFF}, {0x131C29}),
    token(T::HoverFill, {0xFFFFFF}, {0x2B374A, 92}),
    token(T::CardFill, {0xFFFFFF, 98}, {0x202A3A, 74}),
    token(T::PanelBackground, {0xFCFDFF, 88}, {0x131C29, 92}, true),
    token(T::Positive, {0x047857}, {0x22C55E}),
    same(T::Danger, {0xDC2626}),
    token(T::Warning, {0xB45309}, {0xF59E0B}),
    token(T::AccentSoft, {0x0477D9, 8}, {0x4A98E0, 16}),
    token(T::HighlightFill, {0x04D6A1, 12}, {0x42C8B0, 20}),
    token(T::BarBackground, {0xF7F9FC, 90}, {0x0F1723, 92}, true),
    token(T::ChartOther, {0x77818F}, {0x6B7686}),
    token(T::ChartSeries0, {0x0477D9}, {0x4A98E0}),
    token(T::ChartSeries1, {0xF47230}, {0xE76624}),
    token(T::ChartSeries2, {0x00B894}, {0x00A888}),
    token(T::ChartSeries3, {0xF2A600}, {0xD28E05}),

    token(T::BrandAccent, {0x0477D9}, {0x4A98E0}),
    token(T::BrandMint, {0x04D6A1}, {0x42C8B0}),
    token(T::BrandCanvas, {0xF4F6F9}, {0x0E141E}),
    token(T::BrandCard, {0xFFFFFF}, {0x131C29}),
    token(T::BrandRaisedSurface, {0xFFFFFF, 96}, {0x202A3A, 74}),
    token(T::BrandInk, {0x0B1323}, {0xEDF2FB}),
    token(T::BrandInkSecondary, {0x243247}, {0xB7C1D2}),
    token(T::BrandHairline, {0x000000, 12}, {0x94A3B8, 18}),
    token(T::BrandPositive, {0x047857}, {0x34D399}),
    token(T::BrandNegative, {0xBE123C}, {0xF43F5E}),
    token(T::BrandNegativeSoft, {0xFFE4E6}, {0xF43F5E, 16}),
    token(T::BrandWarning, {0xB45309}, {0xF59E0B}),
    token(T::BrandWarningSoft, {0xFEF3C7}, {0xF59E0B, 18}),
    token(T::BrandShellBase, {0xF5FAFF}, {0x080D17}),

    token(T::DesktopTextTertiary, {0x475569}, {0xB4BDCC}),
    token(T::DesktopTextMuted, {0x64748B}, {0x8F9BB0}),
    token(T::DesktopAccentText, {0x0477D9}, {0x8CB8FF}),
    token(T::DesktopAccentTextHover, {0x035FAE}, {0xB5D0FF}),
    token(T::DesktopAccentSecondary, {0x1CA3E7}, {0x42C8B0}),
    token(T::DesktopMuted, {0x5B6B82}, {0x9AA6BA}),
    token(T::DesktopPositive, {0x047857}, {0x6EE0A0}),
    token(T::DesktopNegative, {0xBE123C}, {0xFF9F99}),
    token(T::DesktopWarning, {0xB45309}, {0xFFC266}),
    token(T::DesktopPositiveBright, {0x10B981}, {0x4FD592}),
    token(T::DesktopWarningBright, {0xF59E0B}, {0xFFB547}),
    token(T::DesktopNegativeBright, {0xE11D48}, {0xFF7A73}),
    token(T::DesktopCanvas, {0xEEF2F7}, {0x080C15}),
    token(T::DesktopHeroSurface, {0xFFFFFF}, {0x131C29}),
    token(T::DesktopHeroBorder, {0x0F172A, 8}, {0xFFFFFF, 8}),
    token(T::DesktopHeroHighlight, {0xFFFFFF, 90}, {0xFFFFFF, 8}),
    token(T::DesktopBorder, {0x0F172A, 9}, {0xFFFFFF, 7}),
    token(T::DesktopSubtleFill, {0x0F172A, 8}, {0xFFFFFF, 8}),
    token(T::DesktopAccentSoft, {0x0477D9, 8}, {0x4A98E0, 16}),
    token(T::DesktopHighlightFill, {0x04D6A1, 12}, {0x42C8B0, 20}),
    token(T::DesktopSurface, {0xFFFFFF}, {0x151F2D, 82}),
    token(T::DesktopBarBackground, {0xF7F9FC, 79}, {0x0F1723, 81}),
    token(T::DesktopPillSelectedFill, {0x0B1323}, {0xEEF2F8}),
    token(T::DesktopPillSelectedText, {0xFFFFFF}, {0x0B111C}),
    token(T::DesktopSegmentTrack, {0x0F172A, 6}, {0x121B2C}),
    token(T::DesktopSegmentSelectedFill, {0xFFFFFF}, {0x2A3A58}),
    token(T::DesktopSegmentSelectedText, {0x0B1323}, {0xFFFFFF}),

    // The secondary text colour at 72 %.
    token(T::EditFieldLabel, {0x243247, 72}, {0xB7C1D2, 72}),
    // Light: the primary text colour; dark: a fixed light grey.
    token(T::ListFilterPillSelectedFill, {0x0B1323}, {0xEDF2F7}),
    token(T::ListFilterPillSelectedText, {0xFFFFFF}, {0x121A29}),
    same(T::ConfirmLabelOnFill, {0xFFFFFF}),
    token(T::HeroShadow, {0x0F172A, 14}, {0x000000, 42}),
    token(T::AllocationPlaceholder, {0xCAD1DB}, {0x2B313D}),
}};

constexpr bool tableIsInTokenOrder()
{
    for (int i = 0; i < colorTokenCount; ++i) {
        if (static_cast<int>(kTable[static_cast<std::size_t>(i)].token) != i)
            return false;
    }
    return true;
}
static_assert(tableIsInTokenOrder(), "the colour table must list every token once, in enum order");

} // namespace

QColor ColorValue::toColor() const
{
    QColor color = QColor::fromRgb(static_cast<QRgb>(rgb));
    color.setAlphaF(static_cast<float>(opacityPercent) / 100.0f);
    return color;
}

const std::array<ColorTokenSpec, colorTokenCount> &colorTokenTable()
{
    return kTable;
}

QColor resolveColor(ColorToken token, bool dark, bool reduceTransparency)
{
    const int index = static_cast<int>(token);
    if (index < 0 || index >= colorTokenCount)
        return {};
    const ColorTokenSpec &spec = kTable[static_cast<std::size_t>(index)];
    QColor color = (dark ? spec.dark : spec.light).toColor();
    if (reduceTransparency && spec.opaqueWhenReducingTransparency)
        color.setAlpha(255);
    return color;
}

} // namespace fenlark::ui::kit
