#include "ui/controls/MacSearchFieldColors.h"
#include "ui/controls/MacSettingsNavStyle.h"
#include "ui/controls/MacWebButtonStyle.h"
#include "ui/controls/MacWebColor.h"
#include "ui/controls/MacWebSearchFieldStyle.h"
#include "ui/kit/ColorToken.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <QFont>

using namespace fenlark::ui;
using fenlark::testing::CaseName;
using fenlark::testing::NamedCase;

namespace {

QColor palette(kit::ColorToken token, bool dark = false)
{
    return kit::resolveColor(token, dark);
}

QColor web(MacWebColor::Token token, bool dark = false)
{
    return MacWebColor::token(token).resolve(dark);
}

struct ButtonMetricsCase : NamedCase
{
    MacWebButtonStyle::Size size;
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
    const MacWebButtonLook look = MacWebButtonStyle::look(MacWebButtonStyle::Primary, c.size, false, c.busy, c.hasIcon, false);
    EXPECT_EQ(look.height, c.height);
    EXPECT_EQ(look.cornerRadius, c.radius);
    EXPECT_EQ(look.spacing, c.spacing);
    EXPECT_EQ(look.horizontalPadding, c.padding);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonMetrics,
    ::testing::Values(ButtonMetricsCase{"smPlain", MacWebButtonStyle::Sm, false, false, 32, 6, 6, 12},
                      ButtonMetricsCase{"smIcon", MacWebButtonStyle::Sm, true, false, 32, 6, 6, 10},
                      ButtonMetricsCase{"regularPlain", MacWebButtonStyle::Regular, false, false, 36, 6, 8, 16},
                      // Busy narrows a plain title to the icon padding.
                      ButtonMetricsCase{"regularBusy", MacWebButtonStyle::Regular, false, true, 36, 6, 8, 12},
                      ButtonMetricsCase{"regularIcon", MacWebButtonStyle::Regular, true, false, 36, 6, 8, 12},
                      ButtonMetricsCase{"heroPlain", MacWebButtonStyle::Hero, false, false, 44, 12, 8, 16},
                      ButtonMetricsCase{"heroBusyIcon", MacWebButtonStyle::Hero, true, true, 44, 12, 8, 12}),
    CaseName{});

TEST(ButtonColours, FillsChangeOnHoverAndLabelsDoNot)
{
    using W = MacWebColor::Token;
    using K = kit::ColorToken;
    const auto look = [](MacWebButtonStyle::Variant variant, bool hovered) {
        return MacWebButtonStyle::look(variant, MacWebButtonStyle::Regular, hovered, false, false, false);
    };
    // Ghost and link show no fill until hovered.
    EXPECT_EQ(look(MacWebButtonStyle::Ghost, false).fill.alpha(), 0);
    EXPECT_EQ(look(MacWebButtonStyle::Link, false).fill.alpha(), 0);
    EXPECT_EQ(look(MacWebButtonStyle::Ghost, true).fill, web(W::GhostHoverFill));
    EXPECT_EQ(look(MacWebButtonStyle::Link, true).fill, web(W::GhostHoverFill));
    // Destructive outline rests like outline; only its hover and label differ.
    EXPECT_EQ(look(MacWebButtonStyle::DestructiveOutline, false).fill, look(MacWebButtonStyle::Outline, false).fill);
    EXPECT_EQ(look(MacWebButtonStyle::Outline, true).fill, web(W::OutlineHoverFill));
    QColor negativeTint = palette(K::MacNegative);
    negativeTint.setAlphaF(0.1f);
    EXPECT_EQ(look(MacWebButtonStyle::DestructiveOutline, true).fill.rgba(), negativeTint.rgba());
    EXPECT_EQ(look(MacWebButtonStyle::DestructiveOutline, true).label, palette(K::MacNegative));
    // Primary dims to 90 % on hover.
    EXPECT_EQ(look(MacWebButtonStyle::Primary, false).fill, web(W::Primary));
    EXPECT_EQ(look(MacWebButtonStyle::Primary, true).fill.alpha(), qRound(255 * 0.9));
    for (auto variant : {MacWebButtonStyle::Primary, MacWebButtonStyle::Outline, MacWebButtonStyle::Ghost,
                         MacWebButtonStyle::DestructiveOutline, MacWebButtonStyle::Link})
        EXPECT_EQ(look(variant, false).label, look(variant, true).label) << variant;
}

struct SearchMetricsCase : NamedCase
{
    MacWebSearchFieldStyle::Style style;
    qreal height;
    qreal radius;
    qreal leading;
    qreal iconSize;
    qreal textSize;
    qreal border;
    qreal ring;
};

class SearchFieldMetrics : public ::testing::TestWithParam<SearchMetricsCase>
{
};

TEST_P(SearchFieldMetrics, FollowTheStyle)
{
    const SearchMetricsCase &c = GetParam();
    const MacWebSearchFieldLook focused = MacWebSearchFieldStyle::look(c.style, true, false, false, false);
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
    EXPECT_FALSE(MacWebSearchFieldStyle::look(c.style, false, false, false, false).ringVisible);
    EXPECT_EQ(MacWebSearchFieldStyle::look(c.style, false, true, false, false).trailingPadding, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchFieldMetrics,
    ::testing::Values(SearchMetricsCase{"toolbar", MacWebSearchFieldStyle::Toolbar, 36, 12, 12, 16, 14, 0, 1},
                      SearchMetricsCase{"panel", MacWebSearchFieldStyle::Panel, 40, 12, 12, 16, 14, 0, 2},
                      SearchMetricsCase{"field", MacWebSearchFieldStyle::Field, 40, 12, 12, 16, 14, 1, 0},
                      SearchMetricsCase{"menu", MacWebSearchFieldStyle::Menu, 32, 6, 8, 16, 14, 1, 3},
                      SearchMetricsCase{"pill", MacWebSearchFieldStyle::Pill, 32.5, 16.25, 12, 14, 13, 1, 0}),
    CaseName{});

TEST(SearchFieldColours, BordersRingsAndTheClearButton)
{
    using S = MacSearchFieldColors::Token;
    using K = kit::ColorToken;
    const auto own = [](S token) { return MacSearchFieldColors::token(token).resolve(false); };
    EXPECT_EQ(MacWebSearchFieldStyle::look(MacWebSearchFieldStyle::Field, true, false, false, false).borderColor,
              palette(K::Accent));
    EXPECT_EQ(MacWebSearchFieldStyle::look(MacWebSearchFieldStyle::Field, false, false, false, false).borderColor,
              palette(K::Hairline));
    // The capsule shows focus in muted ink, not the accent.
    EXPECT_EQ(MacWebSearchFieldStyle::look(MacWebSearchFieldStyle::Pill, true, false, false, false).borderColor,
              own(S::MutedInk));
    const QColor menuRing = MacWebSearchFieldStyle::look(MacWebSearchFieldStyle::Menu, true, false, false, false).ringColor;
    EXPECT_EQ(menuRing.rgb(), own(S::MenuRing).rgb());
    EXPECT_EQ(menuRing.alpha(), 128);
    const QColor toolbarIcon = MacWebSearchFieldStyle::look(MacWebSearchFieldStyle::Toolbar, false, false, false, false).iconColor;
    EXPECT_EQ(toolbarIcon.alpha(), qRound(255 * 0.75));
    // Only the capsule has a clear button, and only while there is text.
    EXPECT_TRUE(MacWebSearchFieldStyle::look(MacWebSearchFieldStyle::Pill, false, false, true, false).hasClearButton);
    EXPECT_FALSE(MacWebSearchFieldStyle::look(MacWebSearchFieldStyle::Pill, false, false, false, false).hasClearButton);
    EXPECT_FALSE(MacWebSearchFieldStyle::look(MacWebSearchFieldStyle::Toolbar, false, false, true, false).hasClearButton);
}

struct NavRowCase : NamedCase
{
    bool danger;
    bool current;
    bool hovered;
    kit::ColorToken text;
    qreal opacity;
    int weight;
    std::optional<kit::ColorToken> marker;
};

class NavRowLook : public ::testing::TestWithParam<NavRowCase>
{
};

TEST_P(NavRowLook, FollowsDangerCurrentAndHover)
{
    const NavRowCase &c = GetParam();
    const MacSettingsNavRowLook look = MacSettingsNavStyle::rowLook(c.danger, c.current, c.hovered, true);
    EXPECT_EQ(look.text, palette(c.text, true));
    EXPECT_EQ(look.textOpacity, c.opacity);
    EXPECT_EQ(look.weight, c.weight);
    if (c.marker) {
        EXPECT_EQ(look.marker, palette(*c.marker, true));
    } else {
        EXPECT_EQ(look.marker.alpha(), 0);
    }
}

using K = kit::ColorToken;
INSTANTIATE_TEST_SUITE_P(
    Cases, NavRowLook,
    ::testing::Values(
        NavRowCase{"idle", false, false, false, K::MacTextTertiary, 1.0, QFont::Medium, std::nullopt},
        NavRowCase{"hovered", false, false, true, K::TextPrimary, 1.0, QFont::Medium, K::MacTextMuted},
        NavRowCase{"current", false, true, false, K::MacAccentText, 1.0, QFont::DemiBold, K::Accent},
        NavRowCase{"currentHovered", false, true, true, K::MacAccentText, 1.0, QFont::DemiBold, K::Accent},
        NavRowCase{"dangerIdle", true, false, false, K::MacNegative, 0.8, QFont::Medium, std::nullopt},
        NavRowCase{"dangerHovered", true, false, true, K::MacNegative, 1.0, QFont::Medium, std::nullopt},
        NavRowCase{"dangerCurrent", true, true, false, K::MacNegative, 1.0, QFont::DemiBold, K::MacNegative}),
    CaseName{});

} // namespace
