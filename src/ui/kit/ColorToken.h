#pragma once

#include <QColor>

#include <array>
#include <cstdint>

namespace fenlark::ui::kit {

// Every colour of the kit, in one table with a light and a dark value each. The theme families
// (the screens' theme, the brand colours, the desktop palette) and the few fixed colours of
// single components all resolve here; palette entries that are theme tokens reuse their ids.
enum class ColorToken : int {
    // screen theme
    TextPrimary,
    Accent,
    OnAccent,
    TextSecondary,
    AccentText,
    AccentSecondary,
    PageBackground,
    Negative,
    Hairline,
    Background,
    Surface,
    HoverFill,
    CardFill,
    PanelBackground,
    Positive,
    Danger,
    Warning,
    AccentSoft,
    HighlightFill,
    BarBackground,
    ChartOther,
    ChartSeries0,
    ChartSeries1,
    ChartSeries2,
    ChartSeries3,
    // brand colours
    BrandAccent,
    BrandMint,
    BrandCanvas,
    BrandCard,
    BrandRaisedSurface,
    BrandInk,
    BrandInkSecondary,
    BrandHairline,
    BrandPositive,
    BrandNegative,
    BrandNegativeSoft,
    BrandWarning,
    BrandWarningSoft,
    BrandShellBase,
    // the desktop palette's own entries
    DesktopTextTertiary,
    DesktopTextMuted,
    DesktopAccentText,
    DesktopAccentTextHover,
    DesktopAccentSecondary,
    DesktopMuted,
    DesktopPositive,
    DesktopNegative,
    DesktopWarning,
    DesktopPositiveBright,
    DesktopWarningBright,
    DesktopNegativeBright,
    DesktopCanvas,
    DesktopHeroSurface,
    DesktopHeroBorder,
    DesktopHeroHighlight,
    DesktopBorder,
    DesktopSubtleFill,
    DesktopAccentSoft,
    DesktopHighlightFill,
    DesktopSurface,
    DesktopBarBackground,
    DesktopPillSelectedFill,
    DesktopPillSelectedText,
    DesktopSegmentTrack,
    DesktopSegmentSelectedFill,
    DesktopSegmentSelectedText,
    // fixed colours of single components
    EditFieldLabel,
    ListFilterPillSelectedFill,
    ListFilterPillSelectedText,
    ConfirmLabelOnFill,
    HeroShadow,
    AllocationPlaceholder,
    Count
};

// sRGB as 0xRRGGBB and an opacity in whole percent.
struct ColorValue
{
    std::uint32_t rgb = 0;
    int opacityPercent = 100;

    QColor toColor() const;
};

struct ColorTokenSpec
{
    ColorToken token;
    ColorValue light;
    ColorValue dark;
    // Translucent surfaces drawn opaque while the desktop asks for reduced transparency.
    bool opaqueWhenReducingTransparency = false;
};

inline constexpr int colorTokenCount = static_cast<int>(ColorToken::Count);

const std::array<ColorTokenSpec, colorTokenCount> &colorTokenTable();

QColor resolveColor(ColorToken token, bool dark, bool reduceTransparency = false);

} // namespace fenlark::ui::kit
