/*
 * Checks the looks that three style classes compute for buttons, search fields and settings
 * navigation rows. A look is a plain set of sizes and colours derived from the style and state
 * flags passed in, so the tests call look() or rowLook() and compare fields without drawing
 * anything. Tables cover the metrics and the navigation rows, and separate tests cover colours.
 * Expected colours go through palette(), which has to resolve the token for the same light or dark
 * setting as the look under test.
 */
#include "ui/controls/SettingsNavStyle.h"
#include "ui/controls/WebButtonStyle.h"
#include "ui/controls/WebSearchFieldStyle.h"
#include "ui/kit/ColorToken.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <QFont>

using namespace fenlark::ui;
using fenlark::testing::CaseName;
using fenlark::testing::NamedCase;

namespace {

// Light unless asked otherwise, which matches the false passed last to the button and search
// looks; the navigation rows pass true on both sides.
QColor palette(kit::ColorToken token, bool dark = false)
{
    return kit::resolveColor(token, dark);
}

struct ButtonMetricsCase : NamedCase
{
    WebButtonStyle::Size size;
    // The table lists the icon before busy, while look() takes busy before the icon. Both are
    // bool, so a mix-up would still compile.
    bool hasIcon;
    bool busy;
    qreal height;
    qreal radius;
    qreal spacing;
    qreal padding;
};

class ButtonMetrics : public ::testing::TestWithParam<ButtonMetricsCase>
{
};

TEST_P(ButtonMetrics, FollowTheSizeAndWhetherTheTitleIsPlain)
{
    const ButtonMetricsCase &c = GetParam();
    const WebButtonLook look = WebButtonStyle::look(WebButtonStyle::Primary, c.size, false, c.busy, c.hasIcon, false);
    EXPECT_EQ(look.height, c.height);
    EXPECT_EQ(look.cornerRadius, c.radius);
    EXPECT_EQ(look.spacing, c.spacing);
    EXPECT_EQ(look.horizontalPadding, c.padding);
}

// Size alone sets height, radius and spacing. Padding also depends on the content: Sm drops from
// 12 to 10 with an icon, Regular and Hero from 16 to 12. An icon together with busy narrows it
// once, as heroBusyIcon still has 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonMetrics,
    ::testing::Values(ButtonMetricsCase{"smPlain", WebButtonStyle::Sm, false, false, 32, 6, 6, 12},
                      ButtonMetricsCase{"smIcon", WebButtonStyle::Sm, true, false, 32, 6, 6, 10},
                      ButtonMetricsCase{"regularPlain", WebButtonStyle::Regular, false, false, 36, 6, 8, 16},
                      // Busy narrows a plain title to the icon padding.
                      ButtonMetricsCase{"regularBusy", WebButtonStyle::Regular, false, true, 36, 6, 8, 12},
                      ButtonMetricsCase{"regularIcon", WebButtonStyle::Regular, true, false, 36, 6, 8, 12},
                      ButtonMetricsCase{"heroPlain", WebButtonStyle::Hero, false, false, 44, 12, 8, 16},
                      ButtonMetricsCase{"heroBusyIcon", WebButtonStyle::Hero, true, true, 44, 12, 8, 12}),
    CaseName{});

TEST(ButtonColours, FillsChangeOnHoverAndLabelsDoNot)
{
    using K = kit::ColorToken;
    // Fixes the size and all flags but hover, so two results for one variant can differ through
    // hover alone.
    const auto look = [](WebButtonStyle::Variant variant, bool hovered) {
        return WebButtonStyle::look(variant, WebButtonStyle::Regular, hovered, false, false, false);
    };
    // Ghost and link show no fill until hovered.
    EXPECT_EQ(look(WebButtonStyle::Ghost, false).fill.alpha(), 0);
    EXPECT_EQ(look(WebButtonStyle::Link, false).fill.alpha(), 0);
    EXPECT_EQ(look(WebButtonStyle::Ghost, true).fill, palette(K::ControlGhostHoverFill));
    EXPECT_EQ(look(WebButtonStyle::Link, true).fill, palette(K::ControlGhostHoverFill));
    // Destructive outline rests like outline; only its hover and label differ.
    EXPECT_EQ(look(WebButtonStyle::DestructiveOutline, false).fill, look(WebButtonStyle::Outline, false).fill);
    EXPECT_EQ(look(WebButtonStyle::Outline, true).fill, palette(K::ControlOutlineHoverFill));
    QColor negativeTint = palette(K::DesktopNegative);
    negativeTint.setAlphaF(0.1f);
    // QColor stores 16 bits per channel, so == can tell apart two tints that reach nearly the same
    // alpha by different ways. rgba() compares the 8-bit values that end up on screen.
    EXPECT_EQ(look(WebButtonStyle::DestructiveOutline, true).fill.rgba(), negativeTint.rgba());
    EXPECT_EQ(look(WebButtonStyle::DestructiveOutline, true).label, palette(K::DesktopNegative));
    // Primary dims to 90 % on hover.
    EXPECT_EQ(look(WebButtonStyle::Primary, false).fill, palette(K::ControlPrimary));
    // 255 * 0.9 is 229.5, which qRound takes to 230.
    EXPECT_EQ(look(WebButtonStyle::Primary, true).fill.alpha(), qRound(255 * 0.9));
    for (auto variant : {WebButtonStyle::Primary, WebButtonStyle::Outline, WebButtonStyle::Ghost,
                         WebButtonStyle::DestructiveOutline, WebButtonStyle::Link})
        EXPECT_EQ(look(variant, false).label, look(variant, true).label) << variant;
}

struct SearchMetricsCase : NamedCase
{
    WebSearchFieldStyle::Style style;
    qreal height;
    qreal radius;
    qreal leading;
    qreal iconSize;
    qreal textSize;
    qreal border;
    // Ring width while focused; 0 stands for a style without a ring, and ringVisible is expected
    // to agree.
    qreal ring;
};

class SearchFieldMetrics : public ::testing::TestWithParam<SearchMetricsCase>
{
};

TEST_P(SearchFieldMetrics, FollowTheStyle)
{
    const SearchMetricsCase &c = GetParam();
    // The flags after the style are focus, trailing accessory and text present, as the tests below
    // use them. Focus is on here because the ring shows just then.
    const WebSearchFieldLook focused = WebSearchFieldStyle::look(c.style, true, false, false, false);
    EXPECT_EQ(focused.height, c.height);
    EXPECT_EQ(focused.cornerRadius, c.radius);
    EXPECT_EQ(focused.leadingPadding, c.leading);
    EXPECT_EQ(focused.trailingPadding, 12);
    EXPECT_EQ(focused.iconSize, c.iconSize);
    EXPECT_EQ(focused.textSize, c.textSize);
    EXPECT_EQ(focused.borderWidth, c.border);
    EXPECT_EQ(focused.ringVisible, c.ring > 0);
    EXPECT_EQ(focused.ringWidth, c.ring);
    // No ring without focus, and a trailing accessory narrows the trailing padding.
    EXPECT_FALSE(WebSearchFieldStyle::look(c.style, false, false, false, false).ringVisible);
    // The accessory brings the trailing padding down from 12 to 4, whatever the style.
    EXPECT_EQ(WebSearchFieldStyle::look(c.style, false, true, false, false).trailingPadding, 4);
}

// Toolbar and Panel mark focus with a ring and have no border, Field and Pill have a border and no
// ring, and Menu has both. Pill's radius is half its height, 32.5 / 2 = 16.25, which makes it a
// capsule.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchFieldMetrics,
    ::testing::Values(SearchMetricsCase{"toolbar", WebSearchFieldStyle::Toolbar, 36, 12, 12, 16, 14, 0, 1},
                      SearchMetricsCase{"panel", WebSearchFieldStyle::Panel, 40, 12, 12, 16, 14, 0, 2},
                      SearchMetricsCase{"field", WebSearchFieldStyle::Field, 40, 12, 12, 16, 14, 1, 0},
                      SearchMetricsCase{"menu", WebSearchFieldStyle::Menu, 32, 6, 8, 16, 14, 1, 3},
                      SearchMetricsCase{"pill", WebSearchFieldStyle::Pill, 32.5, 16.25, 12, 14, 13, 1, 0}),
    CaseName{});

TEST(SearchFieldColours, BordersRingsAndTheClearButton)
{
    using K = kit::ColorToken;
    EXPECT_EQ(WebSearchFieldStyle::look(WebSearchFieldStyle::Field, true, false, false, false).borderColor,
              palette(K::Accent));
    EXPECT_EQ(WebSearchFieldStyle::look(WebSearchFieldStyle::Field, false, false, false, false).borderColor,
              palette(K::Hairline));
    // The capsule shows focus in muted ink, not the accent.
    EXPECT_EQ(WebSearchFieldStyle::look(WebSearchFieldStyle::Pill, true, false, false, false).borderColor,
              palette(K::SearchMutedInk));
    const QColor menuRing = WebSearchFieldStyle::look(WebSearchFieldStyle::Menu, true, false, false, false).ringColor;
    // rgb() leaves the alpha out, so the hue is compared with the token here and the half opacity,
    // 128 of 255, on its own below.
    EXPECT_EQ(menuRing.rgb(), palette(K::SearchMenuRing).rgb());
    EXPECT_EQ(menuRing.alpha(), 128);
    const QColor toolbarIcon = WebSearchFieldStyle::look(WebSearchFieldStyle::Toolbar, false, false, false, false).iconColor;
    // Three quarters opaque: 255 * 0.75 is 191.25, rounded to 191.
    EXPECT_EQ(toolbarIcon.alpha(), qRound(255 * 0.75));
    // Only the capsule has a clear button, and only while there is text.
    EXPECT_TRUE(WebSearchFieldStyle::look(WebSearchFieldStyle::Pill, false, false, true, false).hasClearButton);
    // The pair of Pill checks differs in the text flag alone, and Toolbar with text shows that the
    // style matters as well.
    EXPECT_FALSE(WebSearchFieldStyle::look(WebSearchFieldStyle::Pill, false, false, false, false).hasClearButton);
    EXPECT_FALSE(WebSearchFieldStyle::look(WebSearchFieldStyle::Toolbar, false, false, true, false).hasClearButton);
}

struct NavRowCase : NamedCase
{
    bool danger;
    bool current;
    bool hovered;
    kit::ColorToken text;
    qreal opacity;
    int weight;
    // Empty when the row has no marker, which the look expresses as a fully transparent colour.
    std::optional<kit::ColorToken> marker;
};

class NavRowLook : public ::testing::TestWithParam<NavRowCase>
{
};

TEST_P(NavRowLook, FollowsDangerCurrentAndHover)
{
    const NavRowCase &c = GetParam();
    // The last flag asks for the dark look, so the expected tokens below are resolved as dark too.
    const SettingsNavRowLook look = SettingsNavStyle::rowLook(c.danger, c.current, c.hovered, true);
    EXPECT_EQ(look.text, palette(c.text, true));
    EXPECT_EQ(look.textOpacity, c.opacity);
    EXPECT_EQ(look.weight, c.weight);
    // Without a marker just the alpha is checked; the other channels of an invisible colour do not
    // matter.
    if (c.marker) {
        EXPECT_EQ(look.marker, palette(*c.marker, true));
    } else {
        EXPECT_EQ(look.marker.alpha(), 0);
    }
}

using K = kit::ColorToken;
// Current outranks hover, so both current rows expect the same look. A danger row keeps the
// negative colour in every state, rests at 0.8 opacity and goes to full opacity when hovered or
// current. Hover gives a plain row a muted marker but a danger row none; that one gets its marker
// when current.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavRowLook,
    ::testing::Values(
        NavRowCase{"idle", false, false, false, K::DesktopTextTertiary, 1.0, QFont::Medium, std::nullopt},
        NavRowCase{"hovered", false, false, true, K::TextPrimary, 1.0, QFont::Medium, K::DesktopTextMuted},
        NavRowCase{"current", false, true, false, K::DesktopAccentText, 1.0, QFont::DemiBold, K::Accent},
        NavRowCase{"currentHovered", false, true, true, K::DesktopAccentText, 1.0, QFont::DemiBold, K::Accent},
        NavRowCase{"dangerIdle", true, false, false, K::DesktopNegative, 0.8, QFont::Medium, std::nullopt},
        NavRowCase{"dangerHovered", true, false, true, K::DesktopNegative, 1.0, QFont::Medium, std::nullopt},
        NavRowCase{"dangerCurrent", true, true, false, K::DesktopNegative, 1.0, QFont::DemiBold, K::DesktopNegative}),
    CaseName{});

} // namespace
