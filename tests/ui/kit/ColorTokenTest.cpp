/*
 * Pins colour tokens to their light and dark values and checks that Theme hands out the same
 * colours and announces changes to them. The first tests call resolveColor() and its helpers
 * directly, with the scheme passed as an argument. The Theme tests change the scheme through
 * setPreference(), or the system settings through KitAppearance, and then compare the theme, its
 * palettes and the resolved tokens. Signal spies, set up before the change, make sure that one
 * change is announced once by each object watched.
 */
#include "ui/SystemAppearance.h"
#include "ui/Theme.h"
#include "ui/kit/ColorToken.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using fenlark::ui::SystemAppearance;
using fenlark::ui::Theme;
using fenlark::ui::kit::ColorToken;
using fenlark::ui::kit::resolveColor;

namespace {

// Keeps the system settings in memory so that a test can switch them at will. Both setters emit
// their signal even when the value stays the same, so a repeated call is still a notification.
class KitAppearance : public SystemAppearance
{
public:
    bool isDark() const override { return m_dark; }
    bool reducesTransparency() const override { return m_reduceTransparency; }
    void setDark(bool dark)
    {
        // The value is stored before the signal goes out, because a directly connected slot may
        // read isDark() while the emit is still running.
        m_dark = dark;
        Q_EMIT darkChanged();
    }
    void setReduceTransparency(bool on)
    {
        m_reduceTransparency = on;
        Q_EMIT reduceTransparencyChanged();
    }

private:
    bool m_dark = false;
    bool m_reduceTransparency = false;
};

// Builds an expected colour from six hex digits and an opacity in percent. fromRgb() ignores the
// top byte and starts opaque, so the digits need no alpha pair. QColor compares its stored 16-bit
// channels, so 95 % must be set as a fraction, giving 62258 of 65535. Going through an 8-bit alpha
// of 242 would give a slightly different colour and fail the equality checks.
QColor rgbAt(QRgb rgb, int percent)
{
    QColor colour = QColor::fromRgb(rgb);
    colour.setAlphaF(percent / 100.0f);
    return colour;
}

struct TokenCase
{
    ColorToken token;
    QColor light;
    QColor dark;
};

TEST(ColorTokenTest, TokensResolveToTheirLightAndDarkValues)
{
    // The second number in each pair is the opacity in percent, and it may differ between schemes:
    // CardFill is 98 % in light and 74 % in dark. Tokens that agree in one scheme may part in the
    // other. Danger and Negative are both DC2626 in light, but only Negative turns to F43F5E in
    // dark, so neither can replace the other.
    const TokenCase cases[] = {
        {ColorToken::TextPrimary, rgbAt(0x0B1323, 100), rgbAt(0xEDF2FB, 100)},
        {ColorToken::OnAccent, rgbAt(0xFFFFFF, 100), rgbAt(0x07101D, 100)},
        {ColorToken::PageBackground, rgbAt(0xF4F6F9, 95), rgbAt(0x0E141E, 96)},
        {ColorToken::CardFill, rgbAt(0xFFFFFF, 98), rgbAt(0x202A3A, 74)},
        {ColorToken::Hairline, rgbAt(0x0F172A, 12), rgbAt(0x94A3B8, 18)},
        {ColorToken::Danger, rgbAt(0xDC2626, 100), rgbAt(0xDC2626, 100)},
        {ColorToken::Negative, rgbAt(0xDC2626, 100), rgbAt(0xF43F5E, 100)},
        {ColorToken::BrandShellBase, rgbAt(0xF5FAFF, 100), rgbAt(0x080D17, 100)},
        {ColorToken::BrandNegativeSoft, rgbAt(0xFFE4E6, 100), rgbAt(0xF43F5E, 16)},
        {ColorToken::DesktopCanvas, rgbAt(0xEEF2F7, 100), rgbAt(0x080C15, 100)},
        {ColorToken::DesktopSegmentTrack, rgbAt(0x0F172A, 6), rgbAt(0x121B2C, 100)},
        {ColorToken::DesktopBarBackground, rgbAt(0xF7F9FC, 79), rgbAt(0x0F1723, 81)},
        {ColorToken::EditFieldLabel, rgbAt(0x243247, 72), rgbAt(0xB7C1D2, 72)},
        {ColorToken::AllocationPlaceholder, rgbAt(0xCAD1DB, 100), rgbAt(0x2B313D, 100)},
        {ColorToken::InboxPositiveWash, rgbAt(0xD1FAE5, 100), rgbAt(0x10B981, 18)},
        {ColorToken::InboxNeutralTrack, rgbAt(0x0F172A, 16), rgbAt(0x94A3B8, 28)},
        {ColorToken::InboxAccentHover, rgbAt(0x0369C2, 100), rgbAt(0x5FA6E8, 100)},
        {ColorToken::DraftAppliedGreen, rgbAt(0x0F9E5C, 100), rgbAt(0x33D499, 100)},
        {ColorToken::AnalyticsRiskFill, rgbAt(0xFFEAEC, 100), rgbAt(0x7C2E44, 34)},
        {ColorToken::AnalyticsRiskText, rgbAt(0xA11238, 100), rgbAt(0xFAB0BB, 100)},
        {ColorToken::AnalyticsGoodFill, rgbAt(0xDBFBEB, 100), rgbAt(0x136252, 32)},
        {ColorToken::AnalyticsGoodText, rgbAt(0x05664E, 100), rgbAt(0x85E9C3, 100)},
        {ColorToken::ChartAxisLabel, rgbAt(0x202E42, 100), rgbAt(0xBFC8D8, 100)},
        {ColorToken::ChartFallbackCategory, rgbAt(0x768599, 100), rgbAt(0x64748B, 100)},
        {ColorToken::InsightsAccentPressed, rgbAt(0x035FAE, 100), rgbAt(0x6AABE8, 100)},
        {ColorToken::TrendSpend, rgbAt(0xF43F5E, 100), rgbAt(0xF43F5E, 100)},
        {ColorToken::TrendIncome, rgbAt(0x10B981, 100), rgbAt(0x10B981, 100)},
        {ColorToken::TrendNet, rgbAt(0x0EA5E9, 100), rgbAt(0x0EA5E9, 100)},
        // The insights pages' names for entries the table already had.
        {ColorToken::AnalyticsCardFill, rgbAt(0xFCFDFF, 88), rgbAt(0x131C29, 92)},
        {ColorToken::AnalyticsTooltipFill, rgbAt(0xFCFDFF, 88), rgbAt(0x131C29, 92)},
        {ColorToken::AnalyticsSlate, rgbAt(0x5B6B82, 100), rgbAt(0x9AA6BA, 100)},
        {ColorToken::AnalyticsPositive, rgbAt(0x047857, 100), rgbAt(0x6EE7B7, 100)},
        {ColorToken::AnalyticsNegative, rgbAt(0xBE123C, 100), rgbAt(0xFDA4AF, 100)},
        {ColorToken::AnalyticsAccent, rgbAt(0x0477D9, 100), rgbAt(0x4A98E0, 100)},
        {ColorToken::SkeletonPlaceholder, rgbAt(0x0F172A, 8), rgbAt(0xFFFFFF, 8)},
        {ColorToken::InsightsMint, rgbAt(0xD1FAE5, 100), rgbAt(0x10B981, 18)},
        // The cash-flow charts' colours, their own and the ones the table already had.
        {ColorToken::CashFlowIncome, rgbAt(0x22C55E, 100), rgbAt(0x22C55E, 100)},
        {ColorToken::CashFlowSpend, rgbAt(0xE25555, 100), rgbAt(0xE25555, 100)},
        {ColorToken::CashFlowGroup, rgbAt(0x9E8CF2, 100), rgbAt(0x9E8CF2, 100)},
        {ColorToken::CashFlowTooltipBackground, rgbAt(0xFCFDFF, 96), rgbAt(0x131C29, 96)},
        {ColorToken::CashFlowFallbackCategory, rgbAt(0x768599, 100), rgbAt(0x64748B, 100)},
        {ColorToken::CashFlowAxisLabel, rgbAt(0x202E42, 100), rgbAt(0xBFC8D8, 100)},
        {ColorToken::CashFlowMint, rgbAt(0xD1FAE5, 100), rgbAt(0x10B981, 18)},
        {ColorToken::CashFlowOnAccent, rgbAt(0xFFFFFF, 100), rgbAt(0x07101D, 100)},
        {ColorToken::CashFlowAccentPressed, rgbAt(0x035FAE, 100), rgbAt(0x6AABE8, 100)},
    };
    for (const TokenCase &c : cases) {
        // The comparison covers opacity as well as colour. The number in the message is the
        // enumerator's value, which identifies the failing row.
        EXPECT_EQ(resolveColor(c.token, false), c.light) << int(c.token);
        EXPECT_EQ(resolveColor(c.token, true), c.dark) << int(c.token);
    }
}

TEST(ColorTokenTest, CashFlowLinesAndColumnArePageColoursAtAnOpacity)
{
    struct Case
    {
        ColorToken token;
        QRgb light, dark;
        double lightAlpha, darkAlpha;
    };
    // The products are an opacity applied on top of a token that is already translucent. The grid
    // line takes the hairline's 12 % in light and 18 % in dark at 72 %, giving 0.0864 and 0.1296.
    // The hover column takes the card fill's 98 % and 74 % at 74 %, giving 0.7252 and 0.5476.
    // Changing Hairline or CardFill therefore means looking at these rows too.
    const Case cases[] = {
        {ColorToken::CashFlowGridLine, 0x0F172A, 0x94A3B8, 0.12 * 0.72, 0.18 * 0.72},
        {ColorToken::CashFlowBaseline, 0x243247, 0xB7C1D2, 0.55, 0.55},
        {ColorToken::CashFlowHoverColumn, 0xFFFFFF, 0x202A3A, 0.98 * 0.74, 0.74 * 0.74},
        {ColorToken::CashFlowAccentBorderHover, 0x0477D9, 0x5EA6EB, 0.48, 0.38},
    };
    for (const Case &c : cases) {
        const QColor light = resolveColor(c.token, false);
        const QColor dark = resolveColor(c.token, true);
        // rgb() reports a full alpha byte whatever the opacity, so the mask removes it before the
        // comparison with six digits. Opacity is checked separately below, within 0.003, which is
        // less than one step of an 8-bit alpha (about 0.0039).
        EXPECT_EQ(light.rgb() & 0xFFFFFF, c.light) << int(c.token);
        EXPECT_EQ(dark.rgb() & 0xFFFFFF, c.dark) << int(c.token);
        EXPECT_NEAR(light.alphaF(), c.lightAlpha, 0.003) << int(c.token);
        EXPECT_NEAR(dark.alphaF(), c.darkAlpha, 0.003) << int(c.token);
    }
}

TEST(ColorTokenTest, InkAtAnOpacity)
{
    // The opacity is a fraction here, so 0.4 corresponds to 40 in rgbAt(). The base colour changes
    // with the scheme, the opacity does not.
    EXPECT_EQ(fenlark::ui::kit::inkColor(0.4, false), rgbAt(0x243247, 40));
    EXPECT_EQ(fenlark::ui::kit::inkColor(1, true), rgbAt(0xB7C1D2, 100));
}

TEST(ColorTokenTest, ChartCategoryColourFallsBackToGrey)
{
    struct Case
    {
        std::optional<QString> text;
        QRgb light; // the colour in the light scheme; the fallback is 0x768599 there
    };
    // A category keeps its own colour only if the text reads as three or six digits with at most
    // one leading '#', and is not one of the neutral greys. "#abc" is doubled to AABBCC, while
    // "##10b981" is refused. 64748B is replaced in the light scheme although it is itself the dark
    // fallback.
    const Case cases[] = {
        {QStringLiteral("#10B981"), 0x10B981},
        {QStringLiteral("  10b981\n"), 0x10B981},
        {QStringLiteral("#abc"), 0xAABBCC},
        {std::nullopt, 0x768599},
        {QString(), 0x768599},
        {QStringLiteral("   "), 0x768599},
        // The neutral greys, however written.
        {QStringLiteral("#64748B"), 0x768599},
        {QStringLiteral(" 808080 "), 0x768599},
        {QStringLiteral("##64748b"), 0x768599},
        // Texts that do not read as a colour.
        {QStringLiteral("teal"), 0x768599},
        {QStringLiteral("##10b981"), 0x768599},
        {QStringLiteral("#10b98"), 0x768599},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fenlark::ui::kit::chartCategoryColor(c.text, false), rgbAt(c.light, 100)) << c.text.value_or("(none)").toStdString();
    // Only the fallback follows the scheme, from 768599 to 64748B. A category's own colour, as in
    // the next check, is the same in both.
    EXPECT_EQ(fenlark::ui::kit::chartCategoryColor(std::nullopt, true), rgbAt(0x64748B, 100));
    EXPECT_EQ(fenlark::ui::kit::chartCategoryColor(QStringLiteral("#10B981"), true), rgbAt(0x10B981, 100));
}

TEST(ColorTokenTest, ReduceTransparencyMakesOnlyTheThreeSurfacesOpaque)
{
    for (const bool dark : {false, true}) {
        for (const ColorToken token : {ColorToken::PageBackground, ColorToken::PanelBackground, ColorToken::BarBackground}) {
            // The third argument asks for reduced transparency. It replaces the alpha of these
            // tokens in either scheme.
            const QColor reduced = resolveColor(token, dark, true);
            EXPECT_EQ(reduced.alpha(), 255) << int(token);
            EXPECT_EQ(reduced.rgb(), resolveColor(token, dark, false).rgb()) << "colour kept, alpha replaced";
        }
        // These tokens must come back unchanged, opacity included. DesktopBarBackground is a
        // separate token from BarBackground and stays translucent.
        for (const ColorToken token : {ColorToken::CardFill, ColorToken::HoverFill, ColorToken::Hairline,
                                       ColorToken::AccentSoft, ColorToken::HighlightFill, ColorToken::DesktopBarBackground}) {
            EXPECT_EQ(resolveColor(token, dark, true), resolveColor(token, dark, false)) << int(token);
        }
    }
    EXPECT_EQ(resolveColor(ColorToken::PageBackground, true, true), rgbAt(0x0E141E, 100));
}

TEST(ThemeColourTest, FamiliesFollowTheSchemeAndPaletteAliasesMatchTheirTokens)
{
    // Declared before the theme so that it is destroyed after it: the theme works with this object
    // and not a copy, since a QObject cannot be copied.
    KitAppearance system;
    Theme theme(system, 72);
    QSignalSpy colours(&theme, &Theme::colorsChanged);
    QSignalSpy brand(theme.brand(), &fenlark::ui::kit::BrandColors::changed);
    QSignalSpy desktopSpy(theme.desktop(), &fenlark::ui::kit::DesktopPalette::changed);

    // Light has to come first. The theme starts light, so this order changes the colours once,
    // while dark followed by light would change them twice and break the counts below.
    for (const bool dark : {false, true}) {
        theme.setPreference(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        EXPECT_EQ(theme.brand()->canvas(), resolveColor(ColorToken::BrandCanvas, dark));
        EXPECT_EQ(theme.desktop()->canvas(), resolveColor(ColorToken::DesktopCanvas, dark));
        // Seven palette entries are the theme's tokens themselves.
        EXPECT_EQ(theme.desktop()->textPrimary(), theme.textPrimary());
        EXPECT_EQ(theme.desktop()->textSecondary(), theme.textSecondary());
        EXPECT_EQ(theme.desktop()->accent(), theme.accent());
        EXPECT_EQ(theme.desktop()->panelBackground(), theme.panelBackground());
        EXPECT_EQ(theme.desktop()->hairline(), theme.hairline());
        EXPECT_EQ(theme.desktop()->cardFill(), theme.cardFill());
        EXPECT_EQ(theme.desktop()->hoverFill(), theme.hoverFill());
        // Four chart colours, the first the accent.
        ASSERT_EQ(theme.chartSeries().size(), 4);
        EXPECT_EQ(theme.chartSeries().constFirst(), theme.accent());
    }
    EXPECT_EQ(colours.count(), 1) << "light is where it started; only the switch to dark changes colours";
    EXPECT_EQ(brand.count(), 1);
    EXPECT_EQ(desktopSpy.count(), 1);
}

TEST(ThemeColourTest, DesktopReduceTransparencyReachesThePaletteAlias)
{
    KitAppearance system;
    // Dark is set before the theme exists and no preference is given, so the theme has to read the
    // system's state when it is built. The spies come later and count only the transparency
    // change.
    system.setDark(true);
    Theme theme(system, 72);
    QSignalSpy colours(&theme, &Theme::colorsChanged);
    QSignalSpy desktopSpy(theme.desktop(), &fenlark::ui::kit::DesktopPalette::changed);
    // The panel must be translucent at first, otherwise the opaque colour below would prove
    // nothing.
    EXPECT_LT(theme.desktop()->panelBackground().alpha(), 255);
    system.setReduceTransparency(true);
    EXPECT_TRUE(theme.reduceTransparency());
    EXPECT_EQ(colours.count(), 1);
    EXPECT_EQ(desktopSpy.count(), 1) << "QML bindings to the palette must re-read it";
    EXPECT_EQ(theme.panelBackground(), rgbAt(0x131C29, 100));
    EXPECT_EQ(theme.desktop()->panelBackground(), theme.panelBackground());
    // The card fill is not one of the surfaces made opaque, so it keeps its 74 % while the setting
    // is on.
    EXPECT_EQ(theme.cardFill(), rgbAt(0x202A3A, 74));
}

} // namespace
