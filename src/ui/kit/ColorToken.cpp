/*
 * Holds the palette as a compile-time table and turns a token and a scheme into a QColor. Small
 * constexpr builders make the rows, and a static_assert proves that a row's position equals its
 * token's number, which lets resolveColor() index the table instead of searching it. A lookup
 * picks the row, follows at most one link to a base row, converts the value and last applies the
 * reduced-transparency rule. The ink and chart helpers start from the same lookup. The table is
 * constant, so calls share no changing state and may come in any order.
 */
#include "ui/kit/ColorToken.h"

#include "ui/kit/ColorMath.h"

namespace fenlark::ui::kit {

namespace {

using T = ColorToken;

// A row with its own value per scheme. `base` keeps its default, ColorToken::Count, which marks
// the row as not derived. A value written with the colour alone, such as {0x0B1323}, has opacity
// 1. `opaque` fills opaqueWhenReducingTransparency; PageBackground, PanelBackground and
// BarBackground are the rows that set it.
constexpr ColorTokenSpec token(T id, ColorValue light, ColorValue dark, bool opaque = false)
{
    return {id, light, dark, opaque};
}

// One value serves light and dark, and the row keeps its opacity when transparency is reduced.
constexpr ColorTokenSpec same(T id, ColorValue both)
{
    return {id, both, both, false};
}

// The controls', shell's and search field's tokens were drawn with 8-bit alpha; they keep it.
constexpr ColorValue alpha8(ColorValue value)
{
    // Moves the opacity to the nearest step of 1/255: 0.50 gives 127.5, rounds to 128 and becomes
    // about 0.502; 0.06 gives 15.3, rounds to 15 and becomes about 0.059. 0 and 1 stay as they
    // are, so opaque colours pass through unchanged.
    return {value.rgb, qRound(value.opacity * 255.0) / 255.0};
}

// Both schemes are rounded to 8-bit steps here, so the table can keep the plain decimal opacities.
// The transparency flag is fixed at false: ShellSidebarBackground stays translucent (0.82 becomes
// 209/255) even when reduced transparency is asked for.
constexpr ColorTokenSpec token8(T id, ColorValue light, ColorValue dark)
{
    return {id, alpha8(light), alpha8(dark), false};
}

constexpr ColorTokenSpec same8(T id, ColorValue both)
{
    return token8(id, both, both);
}

// The row's own light and dark values are left at their defaults, which would read as opaque
// black, so code that walks the table must follow `base` first. `base` has to name a row that is
// not itself derived, because resolveColor() follows one link and then reads that row's values
// directly. The derived rows below build on PageBodyText, PageRule, PageInk and PagePanel, which
// all hold values of their own.
constexpr ColorTokenSpec derived(T id, T base, double opacity)
{
    return {id, {}, {}, false, base, opacity};
}

// A new token needs an enumerator before Count and a row at the same position here. Too many rows
// do not fit the array and fail to compile; too few leave zero-filled rows at the end, whose token
// reads as TextPrimary and fails the order check below. The enumerators after Count are aliases
// with the number of an existing token, so they take no row and share everything in it:
// AnalyticsCardFill also gets PanelBackground's opaque flag.
constexpr std::array<ColorTokenSpec, colorTokenCount> kTable{{
    token(T::TextPrimary, {0x0B1323}, {0xEDF2FB}),
    token(T::Accent, {0x0477D9}, {0x4A98E0}),
    token(T::OnAccent, {0xFFFFFF}, {0x07101D}),
    token(T::TextSecondary, {0x243247}, {0xB7C1D2}),
    token(T::AccentText, {0x0467C0}, {0x5FA6E8}),
    token(T::AccentSecondary, {0x1CA3E7}, {0x42C8B0}),
    token(T::PageBackground, {0xF4F6F9, 0.95}, {0x0E141E, 0.96}, true),
    token(T::Negative, {0xDC2626}, {0xF43F5E}),
    token(T::Hairline, {0x0F172A, 0.12}, {0x94A3B8, 0.18}),
    token(T::Background, {0xFAFBFD}, {0x0F1723}),
    token(T::Surface, {0xFCFDFF}, {0x131C29}),
    token(T::HoverFill, {0xFFFFFF}, {0x2B374A, 0.92}),
    token(T::CardFill, {0xFFFFFF, 0.98}, {0x202A3A, 0.74}),
    token(T::PanelBackground, {0xFCFDFF, 0.88}, {0x131C29, 0.92}, true),
    token(T::Positive, {0x047857}, {0x22C55E}),
    same(T::Danger, {0xDC2626}),
    token(T::Warning, {0xB45309}, {0xF59E0B}),
    token(T::AccentSoft, {0x0477D9, 0.08}, {0x4A98E0, 0.16}),
    token(T::HighlightFill, {0x04D6A1, 0.12}, {0x42C8B0, 0.2}),
    token(T::BarBackground, {0xF7F9FC, 0.9}, {0x0F1723, 0.92}, true),
    token(T::ChartOther, {0x77818F}, {0x6B7686}),
    token(T::ChartSeries0, {0x0477D9}, {0x4A98E0}),
    token(T::ChartSeries1, {0xF47230}, {0xE76624}),
    token(T::ChartSeries2, {0x00B894}, {0x00A888}),
    token(T::ChartSeries3, {0xF2A600}, {0xD28E05}),

    token(T::BrandAccent, {0x0477D9}, {0x4A98E0}),
    token(T::BrandMint, {0x04D6A1}, {0x42C8B0}),
    token(T::BrandCanvas, {0xF4F6F9}, {0x0E141E}),
    token(T::BrandCard, {0xFFFFFF}, {0x131C29}),
    token(T::BrandRaisedSurface, {0xFFFFFF, 0.96}, {0x202A3A, 0.74}),
    token(T::BrandInk, {0x0B1323}, {0xEDF2FB}),
    token(T::BrandInkSecondary, {0x243247}, {0xB7C1D2}),
    token(T::BrandHairline, {0x000000, 0.12}, {0x94A3B8, 0.18}),
    token(T::BrandPositive, {0x047857}, {0x34D399}),
    token(T::BrandNegative, {0xBE123C}, {0xF43F5E}),
    token(T::BrandNegativeSoft, {0xFFE4E6}, {0xF43F5E, 0.16}),
    token(T::BrandWarning, {0xB45309}, {0xF59E0B}),
    token(T::BrandWarningSoft, {0xFEF3C7}, {0xF59E0B, 0.18}),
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
    token(T::DesktopHeroBorder, {0x0F172A, 0.08}, {0xFFFFFF, 0.08}),
    token(T::DesktopHeroHighlight, {0xFFFFFF, 0.9}, {0xFFFFFF, 0.08}),
    token(T::DesktopBorder, {0x0F172A, 0.09}, {0xFFFFFF, 0.07}),
    token(T::DesktopSubtleFill, {0x0F172A, 0.08}, {0xFFFFFF, 0.08}),
    token(T::DesktopAccentSoft, {0x0477D9, 0.08}, {0x4A98E0, 0.16}),
    token(T::DesktopHighlightFill, {0x04D6A1, 0.12}, {0x42C8B0, 0.2}),
    token(T::DesktopSurface, {0xFFFFFF}, {0x151F2D, 0.82}),
    token(T::DesktopBarBackground, {0xF7F9FC, 0.79}, {0x0F1723, 0.81}),
    token(T::DesktopPillSelectedFill, {0x0B1323}, {0xEEF2F8}),
    token(T::DesktopPillSelectedText, {0xFFFFFF}, {0x0B111C}),
    token(T::DesktopSegmentTrack, {0x0F172A, 0.06}, {0x121B2C}),
    token(T::DesktopSegmentSelectedFill, {0xFFFFFF}, {0x2A3A58}),
    token(T::DesktopSegmentSelectedText, {0x0B1323}, {0xFFFFFF}),

    // The secondary text colour at 72 %.
    token(T::EditFieldLabel, {0x243247, 0.72}, {0xB7C1D2, 0.72}),
    // Light: the primary text colour; dark: a fixed light grey.
    token(T::ListFilterPillSelectedFill, {0x0B1323}, {0xEDF2F7}),
    token(T::ListFilterPillSelectedText, {0xFFFFFF}, {0x121A29}),
    same(T::ConfirmLabelOnFill, {0xFFFFFF}),
    token(T::HeroShadow, {0x0F172A, 0.14}, {0x000000, 0.42}),
    token(T::AllocationPlaceholder, {0xCAD1DB}, {0x2B313D}),
    // The recurring dialog's destructive button, the same in both schemes.
    same(T::DialogDestructiveFill, {0xD92D43}),
    same(T::DialogDestructiveFillHover, {0xBF2236}),
    // Laid over a hovered chip: its colours brightened by about 0.06.
    same(T::ChipHoverWash, {0xFFFFFF, 0.06}),

    token8(T::ControlPrimary, {0x2563EB}, {0x56A3EB}),
    token8(T::ControlPrimaryForeground, {0xF8FAFC}, {0x020817}),
    token8(T::ControlOutlineFill, {0xF8FAFC}, {0x2E3648, 0.30}),
    token8(T::ControlOutlineHoverFill, {0xF1F5F9}, {0x2E3648, 0.50}),
    token8(T::ControlGhostHoverFill, {0xF1F5F9}, {0x2E3648, 0.50}),
    token8(T::ControlInputFill, {0xE2E8F0}, {0x2E3648, 0.30}),
    same8(T::ControlSwitchOn, {0x2563EB}),
    same8(T::ControlSwitchOff, {0xD1D5DB}),
    same8(T::ControlDestructiveRow, {0xDB2626}),
    same8(T::ControlSwitchKnob, {0xFFFFFF}),
    same8(T::ControlSwitchKnobBorder, {0x000000, 0.06}),
    same8(T::ControlSwatchMark, {0xFFFFFF}),
    same8(T::ControlSwatchInnerBorder, {0xFFFFFF, 0.90}),

    token8(T::ShellSidebarBackground, {0xF7F9FC, 0.82}, {0x0F1621, 0.86}),
    token8(T::ShellTextPrimary, {0x0F172A}, {0xECF2FC}),
    token8(T::ShellTextSecondary, {0x475569}, {0xA9B4C6}),
    token8(T::ShellHairline, {0x0F172A, 0.12}, {0x94A3B8, 0.20}),
    token8(T::ShellActiveGradientStart, {0x0477D9, 0.16}, {0x4A98E0, 0.30}),
    token8(T::ShellActiveGradientEnd, {0x04D6A1, 0.16}, {0x42C8B0, 0.30}),
    token8(T::ShellTextActive, {0x0F172A}, {0xF4F7FC}),
    token8(T::ShellActiveBorder, {0x0477D9, 0.48}, {0x5EA6EB, 0.38}),
    token8(T::ShellWindowBackground, {0xEEF2F7}, {0x080C15}),
    token8(T::ShellGroupLabel, {0x475569}, {0xB4BDCC}),
    token8(T::ShellStatusMuted, {0x5B6B82}, {0x9AA6BA}),
    token8(T::ShellStatusPositive, {0x047857}, {0x6EE0A0}),
    token8(T::ShellStatusNegative, {0xBE123C}, {0xFF9F99}),
    token8(T::ShellStatusWarning, {0xB45309}, {0xFFC266}),
    token8(T::ShellAccentWash, {0x0477D9, 0.10}, {0x16213A}),
    token8(T::ShellAccent, {0x0477D9}, {0x8CB8FF}),
    same8(T::ShellAvatarFill, {0x6C5CE7}),
    token8(T::ShellHeaderGlass, {0xEEF2F7, 0.94}, {0x080C15, 0.94}),
    token8(T::ShellHeaderGlassEdge, {0xFFFFFF, 0.55}, {0xFFFFFF, 0.07}),
    same8(T::ShellBadgeRed, {0xDC2626}),
    token8(T::ShellCountPillFill, {0xF1F5F9}, {0x2A3141}),
    token8(T::ShellCountPillText, {0x020817}, {0xEBF0F5}),
    token8(T::ShellCardSurface, {0xFFFFFF}, {0x151F2D, 0.82}),
    token8(T::ShellWarning, {0xB45309}, {0xFCD34D}),
    same8(T::ShellPositive, {0x04D6A1}),
    token8(T::ShellPrimaryFill, {0x2563EB}, {0x56A3EB}),
    token8(T::ShellPrimaryText, {0xF8FAFC}, {0x020817}),
    token8(T::ShellHoverFill, {0xF1F5F9}, {0x2E3648, 0.50}),
    token8(T::ShellHoverText, {0x020817}, {0xEBF0F5}),
    token8(T::ShellLauncherFill, {0xFFFFFF, 0.72}, {0x182332, 0.648}),
    token8(T::ShellLauncherRing, {0x0760AF, 0.29}, {0x6EACE6, 0.275}),
    token8(T::ShellLauncherHighlight, {0xFFFFFF, 0.35}, {0xFFFFFF, 0.10}),
    token8(T::ShellShadow, {0x0F172A, 0.32}, {0x020617, 0.80}),
    token8(T::ShellAccentShadow, {0x0477D9, 0.46}, {0x4982C9, 0.60}),

    token8(T::SearchBoxFill, {0xFFFFFF, 0.98}, {0x202A3A, 0.74}),
    token8(T::SearchMenuFill, {0xE2E8F0}, {0x2E3648, 0.30}),
    token8(T::SearchPillFill, {0xFFFFFF, 0.70}, {0x182332, 0.50}),
    token8(T::SearchMutedInk, {0x243247}, {0xB7C1D2}),
    token8(T::SearchPanelIcon, {0x64748B}, {0x8F9BB0}),
    same8(T::SearchMenuIcon, {0x94A3B8}),
    token8(T::SearchMenuRing, {0x2563EB}, {0x56A3EB}),
    token8(T::SearchClearHover, {0x0477D9, 0.08}, {0x4A98E0, 0.16}),

    token(T::PageInk, {0x0B1323}, {0xEDF2FB}),
    token(T::PageBodyText, {0x243247}, {0xB7C1D2}),
    token(T::PageSecondaryText, {0x475569}, {0xB4BDCC}),
    token(T::PageTertiaryText, {0x56667C}, {0x8F9BB0}),
    token(T::PageLink, {0x0467C0}, {0x8CB8FF}),
    token(T::PageLinkHover, {0x035FAE}, {0xB5D0FF}),
    token(T::PageTrack, {0x0F172A, 0.08}, {0xFFFFFF, 0.08}),
    token(T::PageDivider, {0x0F172A, 0.09}, {0xFFFFFF, 0.07}),
    token(T::PageWash, {0x0477D9, 0.08}, {0x4A98E0, 0.16}),
    token(T::PageRule, {0x0F172A, 0.12}, {0x94A3B8, 0.18}),
    token(T::PagePositive, {0x047857}, {0x6EE7B7}),
    token(T::PageNegativeText, {0xBE123C}, {0xFDA4AF}),
    token(T::PageNegative, {0xE11D48}, {0xF43F5E}),
    token(T::PageSurface, {0xFFFFFF}, {0x131C29}),
    token(T::PageHairline, {0x0F172A, 0.08}, {0xFFFFFF, 0.08}),
    token(T::PageHighlight, {0xFFFFFF, 0.9}, {0xFFFFFF, 0.08}),
    token(T::PageAccent, {0x0477D9}, {0x4A98E0}),
    token(T::PageSkeleton, {0xF1F5F9}, {0x2E3648}),
    token(T::PagePanel, {0xFFFFFF, 0.98}, {0x202A3A, 0.74}),
    token(T::PageRaised, {0xFFFFFF}, {0x2B374A, 0.92}),
    token(T::PagePositiveWash, {0x04D6A1, 0.12}, {0x42C8B0, 0.2}),
    token(T::PageInfo, {0x0467C0}, {0x5FA6E8}),
    token(T::PageContrastText, {0x0B1323}, {0xFFFFFF}),
    token(T::PageOnInk, {0xEEF2F7}, {0x080C15}),
    token(T::PagePillSelectedFill, {0x0B1323}, {0xEEF2F8}),
    token(T::PagePillSelectedText, {0xFFFFFF}, {0x0B111C}),
    token(T::PageToggleTrack, {0x0F172A, 0.06}, {0x121B2C}),
    token(T::PageSegmentFill, {0xFFFFFF}, {0x2A3A58}),
    token(T::PageSegmentSelectedText, {0x0B1323}, {0xFFFFFF}),
    derived(T::PageMutedBodyText, T::PageBodyText, 0.72),
    derived(T::PageLegendDivider, T::PageRule, 0.55),
    derived(T::PageBudgetLine, T::PageBodyText, 0.45),
    derived(T::PagePaceLine, T::PageBodyText, 0.3),
    derived(T::PageTodayLine, T::PageInk, 0.35),

    token(T::ToneMuted, {0x5B6B82}, {0x9AA6BA}),
    token(T::ToneMutedFill, {0x5B6B82}, {0x9AA6BA}),
    token(T::TonePositive, {0x047857}, {0x6EE0A0}),
    token(T::TonePositiveFill, {0x0A8F67}, {0x4FD592}),
    token(T::ToneNegative, {0xBE123C}, {0xFF9F99}),
    token(T::ToneNegativeFill, {0xE11D48}, {0xFF7A73}),
    token(T::ToneWarning, {0xB45309}, {0xFFC266}),
    token(T::ToneWarningFill, {0xA86A00}, {0xFFB547}),

    token(T::FeedInk, {0x0A1221}, {0xEDF2FA}),
    token(T::FeedSecondary, {0x24334A}, {0xB8C2D1}),
    token(T::FeedAccent, {0x0578D9}, {0x4A99E0}),
    token(T::FeedTagFill, {0x05D6A1, 0.13}, {0x42C7B0, 0.2}),
    token(T::FeedIncome, {0x057857}, {0x33D499}),
    token(T::FeedExpense, {0xBF123D}, {0xF5405E}),
    token(T::FeedRefund, {0xB5540A}, {0xF59E0A}),
    token(T::FeedTransfer, {0x32ADE6}, {0x64D2FF}),
    token(T::FeedNeutral, {0x3C3C43, 0.6}, {0xEBEBF5, 0.6}),
    token(T::CategoriesHeroSurface, {0xFFFFFF}, {0x131C29}),
    token(T::CategoriesHeroBorder, {0x0F172A, 0.08}, {0xFFFFFF, 0.08}),
    token(T::CategoriesHeroHighlight, {0xFFFFFF, 0.9}, {0xFFFFFF, 0.08}),
    token(T::CategoriesHeroShadow, {0x0F172A, 0.1}, {0x000000, 0.38}),
    token(T::CategoriesHairline, {0x0F172A, 0.09}, {0xFFFFFF, 0.07}),
    token(T::CategoriesTextSecondary, {0x475569}, {0xB4BDCC}),
    token(T::CategoriesTextTertiary, {0x64748B}, {0x8F9BB0}),
    token(T::CategoriesActionLink, {0x0477D9}, {0x8CB8FF}),
    token(T::CategoriesActionLinkHover, {0x035FAE}, {0xB5D0FF}),
    token(T::CategoriesNeutralFill, {0x0F172A, 0.08}, {0xFFFFFF, 0.08}),
    token(T::CategoriesTodayTick, {0x0B1323}, {0xFFFFFF}),
    token(T::CategoriesPillSelectedFill, {0x0B1323}, {0xEEF2F8}),
    token(T::CategoriesPillSelectedInk, {0xFFFFFF}, {0x0B111C}),
    token(T::CategoriesMutedInk, {0x5B6B82}, {0x9AA6BA}),
    token(T::CategoriesPositiveInk, {0x047857}, {0x6EE0A0}),
    token(T::CategoriesNegativeInk, {0xBE123C}, {0xFF9F99}),
    token(T::CategoriesWarningInk, {0xB45309}, {0xFFC266}),
    token(T::CategoriesPositiveFill, {0x10B981}, {0x4FD592}),
    token(T::CategoriesWarningFill, {0xF59E0B}, {0xFFB547}),
    token(T::CategoriesNegativeFill, {0xE11D48}, {0xFF7A73}),
    token(T::RecurringPaycheck, {0x0A8F67}, {0x4FD592}),
    same(T::RecurringSubscription, {0x9E85F5}),
    token(T::RecurringBill, {0x0477D9}, {0x4A98E0}),
    token(T::RecurringTransfer, {0x5B6B82}, {0x9AA6BA}),
    same(T::RecurringOther, {0x94A3B8}),
    token(T::SavingsCardSurface, {0xFFFFFF, 0.92}, {0x151F2D, 0.754}),
    token(T::SavingsPocketSurface, {0xFFFFFF, 0.98}, {0x202A3A, 0.74}),
    token(T::SavingsFlapFill, {0xFFFFFF}, {0x2B374A, 0.92}),
    token(T::SavingsHairline, {0x0F172A, 0.12}, {0x94A3B8, 0.18}),
    token(T::SavingsHoverStroke, {0x0665B9, 0.43}, {0x5C9BD6, 0.47}),
    token(T::SavingsFundedStroke, {0x056C51, 0.52}, {0x75DBB7, 0.55}),
    token(T::SavingsMutedInk, {0x243247}, {0xB7C1D2}),
    token(T::SavingsLinkInk, {0x0467C0}, {0x5FA6E8}),
    token(T::SavingsLinkTint, {0x0477D9, 0.08}, {0x4A98E0, 0.16}),
    token(T::SavingsFundedInk, {0x047857}, {0x6EE7B7}),
    token(T::SavingsFundedChip, {0xD1FAE5}, {0x10B981, 0.18}),
    token(T::SavingsOffPaceChip, {0xFEF3C7}, {0xF59E0B, 0.22}),
    token(T::SavingsOffPaceInk, {0x99490D}, {0xFAD869}),
    same(T::SavingsAlmostChip, {0xD9B45B, 0.18}),
    token(T::SavingsAlmostInk, {0xB09450}, {0xDDC07B}),
    // The paycheck label's wash, a switch's track while off, an accent button's hovered fill.
    token(T::InboxPositiveWash, {0xD1FAE5}, {0x10B981, 0.18}),
    token(T::InboxNeutralTrack, {0x0F172A, 0.16}, {0x94A3B8, 0.28}),
    token(T::InboxAccentHover, {0x0369C2}, {0x5FA6E8}),
    // (0.06, 0.62, 0.36) and (0.2, 0.83, 0.6) in 8 bits.
    token(T::DraftAppliedGreen, {0x0F9E5C}, {0x33D499}),
    token(T::AnalyticsRiskFill, {0xFFEAEC}, {0x7C2E44, 0.34}),
    token(T::AnalyticsRiskText, {0xA11238}, {0xFAB0BB}),
    token(T::AnalyticsGoodFill, {0xDBFBEB}, {0x136252, 0.32}),
    token(T::AnalyticsGoodText, {0x05664E}, {0x85E9C3}),
    derived(T::AnalyticsInkFaint, T::PageBodyText, 0.4),
    derived(T::AnalyticsInkSoft, T::PageBodyText, 0.7),
    derived(T::ChartGrid, T::PageRule, 0.72),
    token(T::ChartAxisLabel, {0x202E42}, {0xBFC8D8}),
    token(T::ChartFallbackCategory, {0x768599}, {0x64748B}),
    token(T::InsightsAccentPressed, {0x035FAE}, {0x6AABE8}),
    same(T::CashFlowIncome, {0x22C55E}),
    same(T::CashFlowSpend, {0xE25555}),
    same(T::CashFlowGroup, {0x9E8CF2}),
    token(T::CashFlowTooltipBackground, {0xFCFDFF, 0.96}, {0x131C29, 0.96}),
    derived(T::CashFlowBaseline, T::PageBodyText, 0.55),
    derived(T::CashFlowHoverColumn, T::PagePanel, 0.74),
    same(T::TrendSpend, {0xF43F5E}),
    same(T::TrendIncome, {0x10B981}),
    same(T::TrendNet, {0x0EA5E9}),
}};

// Compares each row's token with its index. If the rows of Accent (1) and OnAccent (2) changed
// places, index 1 would hold 2 and the result would be false. A row left out in the middle shows
// up at the first row that moved up. Since a token has one number, matching all indexes also rules
// out duplicates.
constexpr bool tableIsInTokenOrder()
{
    for (int i = 0; i < colorTokenCount; ++i) {
        if (static_cast<int>(kTable[static_cast<std::size_t>(i)].token) != i)
            return false;
    }
    return true;
}
// Evaluated while compiling, so a misplaced row stops the build rather than giving some token its
// neighbour's colour. It checks positions, not the colour values.
static_assert(tableIsInTokenOrder(), "the colour table must list every token once, in enum order");

} // namespace

QColor ColorValue::toColor() const
{
    // fromRgb() ignores the alpha byte and gives an opaque colour, so the opacity has to be set
    // afterwards. 0x0477D9 becomes red 4, green 119, blue 217.
    QColor color = QColor::fromRgb(static_cast<QRgb>(rgb));
    // QColor keeps alpha finer than 8 bits, so 0.12 is not rounded to 31/255 here. Rows that need
    // 8-bit steps got them from alpha8() when the table was built.
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

// Gives the raw rows, indexed by token number: derived rows are not worked out and the
// transparency flag is not applied. Use resolveColor() for a colour to draw. The reference stays
// valid for the whole run, since the table has static storage.
const std::array<ColorTokenSpec, colorTokenCount> &colorTokenTable()
{
    return kTable;
}

QColor resolveColor(ColorToken token, bool dark, bool reduceTransparency)
{
    const int index = static_cast<int>(token);
    // Count and numbers cast from outside the enum give an invalid QColor instead of reading past
    // the table. Aliases pass, as their numbers belong to real rows.
    if (index < 0 || index >= colorTokenCount)
        return {};
    const ColorTokenSpec &spec = kTable[static_cast<std::size_t>(index)];
    // A copy, because the opacity of a derived token is changed below while the table stays
    // constant.
    ColorValue value = dark ? spec.dark : spec.light;
    // Count stands for "no base". For a derived token the base's value in the same scheme replaces
    // the empty one: PageLegendDivider takes PageRule, 0x0F172A at 0.12 in light and 0x94A3B8 at
    // 0.18 in dark.
    if (spec.base != ColorToken::Count) {
        const ColorTokenSpec &base = kTable[static_cast<std::size_t>(spec.base)];
        value = dark ? base.dark : base.light;
        // Multiplies rather than replaces, so a translucent base gets fainter still.
        // PageLegendDivider ends at 0.12 * 0.55 = 0.066 in light; CashFlowHoverColumn, on
        // PagePanel, ends at 0.98 * 0.74 = 0.7252 in light and 0.74 * 0.74 = 0.5476 in dark.
        value.opacity *= spec.baseOpacity;
    }
    QColor color = value.toColor();
    // Runs last so that it overrides whatever opacity came before: PanelBackground goes from 0.88
    // to fully opaque. The flag is read from the token's own row, not from its base, so a derived
    // token does not inherit it.
    if (reduceTransparency && spec.opaqueWhenReducingTransparency)
        color.setAlpha(255);
    return color;
}

// PageBodyText is opaque in both schemes, so `opacity` is also the resulting alpha: 0.4 gives the
// same colour as AnalyticsInkFaint. Reduced transparency plays no part, as the lookup uses its
// default of false.
QColor inkColor(double opacity, bool dark)
{
    return withOpacity(resolveColor(ColorToken::PageBodyText, dark), opacity);
}

QColor chartCategoryColor(const std::optional<QString> &text, bool dark)
{
    // Resolved first because each early exit and the failed parse return it. It depends on the
    // scheme: 0x768599 in light, 0x64748B in dark.
    const QColor fallback = resolveColor(ColorToken::ChartFallbackCategory, dark);
    if (!text)
        return fallback;
    // This key serves the comparison below and is not what gets parsed. " #64748B " becomes
    // "64748b", and a text of blanks or hashes alone becomes empty.
    const QString key = text->trimmed().toLower().remove(QLatin1Char('#'));
    // These greys count as "no colour chosen". Without the check a category stored as 64748b would
    // be drawn in that exact grey in light mode instead of the lighter 0x768599. Other greys are
    // kept: "888" is read as 888888.
    if (key.isEmpty() || key == QLatin1String("64748b") || key == QLatin1String("808080"))
        return fallback;
    // Parses the original text, because the key has lost all its hashes: "##abc" would pass as
    // "abc", but the reader drops one hash, finds four characters left and the fallback is used. A
    // colour that does parse is opaque and the same in light and dark.
    return colorFromHex(*text, HexDigits::ThreeOrSix).value_or(fallback);
}

} // namespace fenlark::ui::kit
