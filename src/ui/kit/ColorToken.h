#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace fenlark::ui::kit {

// Every colour of the app, in one table with a light and a dark value each. The theme families
// (the screens' theme, the brand colours, the desktop palette, the controls, the shell, the
// search field, the page kit and its tones) and the few fixed colours of single components all
// resolve here; palette entries that are theme tokens reuse their ids.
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
    DialogDestructiveFill,
    DialogDestructiveFillHover,
    ChipHoverWash,
    // the desktop controls (buttons, switches, text field, menus, swatches)
    ControlPrimary,
    ControlPrimaryForeground,
    ControlOutlineFill,
    ControlOutlineHoverFill,
    ControlGhostHoverFill,
    ControlInputFill,
    ControlSwitchOn,
    ControlSwitchOff,
    ControlDestructiveRow,
    ControlSwitchKnob,
    ControlSwitchKnobBorder,
    ControlSwatchMark,
    ControlSwatchInnerBorder,
    // the window shell and the pages' web-styled pieces
    ShellSidebarBackground,
    ShellTextPrimary,
    ShellTextSecondary,
    ShellHairline,
    ShellActiveGradientStart,
    ShellActiveGradientEnd,
    ShellTextActive,
    ShellActiveBorder,
    ShellWindowBackground,
    ShellGroupLabel,
    ShellStatusMuted,
    ShellStatusPositive,
    ShellStatusNegative,
    ShellStatusWarning,
    ShellAccentWash,
    ShellAccent,
    ShellAvatarFill,
    ShellHeaderGlass,
    ShellHeaderGlassEdge,
    ShellBadgeRed,
    ShellCountPillFill,
    ShellCountPillText,
    ShellCardSurface,
    ShellWarning,
    ShellPositive,
    ShellPrimaryFill,
    ShellPrimaryText,
    ShellHoverFill,
    ShellHoverText,
    ShellLauncherFill,
    ShellLauncherRing,
    ShellLauncherHighlight,
    ShellShadow,
    ShellAccentShadow,
    // the search field
    SearchBoxFill,
    SearchMenuFill,
    SearchPillFill,
    SearchMutedInk,
    SearchPanelIcon,
    SearchMenuIcon,
    SearchMenuRing,
    SearchClearHover,
    // the page kit's palette; the last five are other page tokens at an opacity
    PageInk,
    PageBodyText,
    PageSecondaryText,
    PageTertiaryText,
    PageLink,
    PageLinkHover,
    PageTrack,
    PageDivider,
    PageWash,
    PageRule,
    PagePositive,
    PageNegativeText,
    PageNegative,
    PageSurface,
    PageHairline,
    PageHighlight,
    PageAccent,
    PageSkeleton,
    PagePanel,
    PageRaised,
    PagePositiveWash,
    PageInfo,
    PageContrastText,
    PageOnInk,
    PagePillSelectedFill,
    PagePillSelectedText,
    PageToggleTrack,
    PageSegmentFill,
    PageSegmentSelectedText,
    PageMutedBodyText,
    PageLegendDivider,
    PageBudgetLine,
    PagePaceLine,
    PageTodayLine,
    // the page tones: a tone's foreground and its fill
    ToneMuted,
    ToneMutedFill,
    TonePositive,
    TonePositiveFill,
    ToneNegative,
    ToneNegativeFill,
    ToneWarning,
    ToneWarningFill,
    // the shared transaction feed: its inks, tag fill and the type tints of its category pills
    FeedInk,
    FeedSecondary,
    FeedAccent,
    FeedTagFill,
    FeedIncome,
    FeedExpense,
    FeedRefund,
    FeedTransfer,
    FeedNeutral,
    // the categories page's own palette
    CategoriesHeroSurface,
    CategoriesHeroBorder,
    CategoriesHeroHighlight,
    CategoriesHeroShadow,
    CategoriesHairline,
    CategoriesTextSecondary,
    CategoriesTextTertiary,
    CategoriesActionLink,
    CategoriesActionLinkHover,
    CategoriesNeutralFill,
    CategoriesTodayTick,
    CategoriesPillSelectedFill,
    CategoriesPillSelectedInk,
    CategoriesMutedInk,
    CategoriesPositiveInk,
    CategoriesNegativeInk,
    CategoriesWarningInk,
    CategoriesPositiveFill,
    CategoriesWarningFill,
    CategoriesNegativeFill,
    // the recurring page's kind tints
    RecurringPaycheck,
    RecurringSubscription,
    RecurringBill,
    RecurringTransfer,
    RecurringOther,
    // the savings page's envelopes: card, pocket and flap, outlines, inks and status chips
    SavingsCardSurface,
    SavingsPocketSurface,
    SavingsFlapFill,
    SavingsHairline,
    SavingsHoverStroke,
    SavingsFundedStroke,
    SavingsMutedInk,
    SavingsLinkInk,
    SavingsLinkTint,
    SavingsFundedInk,
    SavingsFundedChip,
    SavingsOffPaceChip,
    SavingsOffPaceInk,
    SavingsAlmostChip,
    SavingsAlmostInk,
    // the review inbox's own colours (the rest of its look is the page kit's)
    InboxPositiveWash,
    InboxNeutralTrack,
    InboxAccentHover,
    // the seal of the budget draft sheet's applied state
    DraftAppliedGreen,
    // the insights pages: change chips, ink tints of budget and comparison series, chart grid,
    // axis labels and the grey of a category without a usable colour
    AnalyticsRiskFill,
    AnalyticsRiskText,
    AnalyticsGoodFill,
    AnalyticsGoodText,
    AnalyticsInkFaint,
    AnalyticsInkSoft,
    ChartGrid,
    ChartAxisLabel,
    ChartFallbackCategory,
    // the insights month picker's pressed selection
    InsightsAccentPressed,
    // the cash-flow charts: income and spending bars, the "Everything else" group, the tooltip
    // card, the zero line and a hovered column (the last two are page tokens at an opacity)
    CashFlowIncome,
    CashFlowSpend,
    CashFlowGroup,
    CashFlowTooltipBackground,
    CashFlowBaseline,
    CashFlowHoverColumn,
    // the trend comparison chart's metric series, the same in light and dark
    TrendSpend,
    TrendIncome,
    TrendNet,
    Count,

    // The insights pages' names for colours the table already holds.
    AnalyticsCardFill = PanelBackground,
    AnalyticsTooltipFill = PanelBackground,
    AnalyticsSlate = DesktopMuted,
    AnalyticsPositive = PagePositive,
    AnalyticsNegative = PageNegativeText,
    AnalyticsAccent = PageAccent,
    SkeletonPlaceholder = PageTrack,
    InsightsMint = InboxPositiveWash,
    InsightsAccentHoverBorder = ShellActiveBorder,
    // The cash-flow charts' names for colours the table already holds.
    CashFlowFallbackCategory = ChartFallbackCategory,
    CashFlowAxisLabel = ChartAxisLabel,
    CashFlowGridLine = ChartGrid,
    CashFlowMint = InboxPositiveWash,
    CashFlowOnAccent = OnAccent,
    CashFlowAccentPressed = InsightsAccentPressed,
    CashFlowAccentBorderHover = ShellActiveBorder,
};

// sRGB as 0xRRGGBB and an opacity from 0 to 1.
struct ColorValue
{
    std::uint32_t rgb = 0;
    double opacity = 1;

    QColor toColor() const;
};

struct ColorTokenSpec
{
    ColorToken token;
    ColorValue light;
    ColorValue dark;
    // Translucent surfaces drawn opaque while the desktop asks for reduced transparency.
    bool opaqueWhenReducingTransparency = false;
    // A derived token is `base` with its opacity multiplied by `baseOpacity`; its own values
    // are not read.
    ColorToken base = ColorToken::Count;
    double baseOpacity = 1;
};

inline constexpr int colorTokenCount = static_cast<int>(ColorToken::Count);

const std::array<ColorTokenSpec, colorTokenCount> &colorTokenTable();

QColor resolveColor(ColorToken token, bool dark, bool reduceTransparency = false);

// The pages' ink (PageBodyText) at `opacity` times its own.
QColor inkColor(double opacity, bool dark);

// A chart's colour for a category's colour text: ChartFallbackCategory for no text, blanks, the
// neutral greys 64748b and 808080 (any case, any '#'), or a text that does not read as three or
// six hex digits; else that colour.
QColor chartCategoryColor(const std::optional<QString> &text, bool dark);

} // namespace fenlark::ui::kit
