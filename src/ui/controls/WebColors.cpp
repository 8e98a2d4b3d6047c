/*
 * Holds the light and dark values of the shell colours in one constant table and hands out a pair
 * by token. WebColors::resolve() calls token() and then picks a side, the first value for light
 * and the second for dark. Rows are found by position, and the names beside them are mere
 * comments, so two swapped rows would still compile and give two colours each other's values. The
 * array takes its length from Token::Count, so a row too many does not compile.
 */
#include "ui/controls/WebColors.h"

#include <array>

namespace fenlark::ui {

namespace {

// In the order of WebColors::Token.
constexpr std::array<ColorToken, std::size_t(WebColors::Token::Count)> kTokens{{
    {srgb(247, 249, 252, 0.82), srgb(15, 22, 33, 0.86)}, // sidebarBackground
    {srgb(15, 23, 42), srgb(236, 242, 252)}, // textPrimary
    {srgb(71, 85, 105), srgb(169, 180, 198)}, // textSecondary
    {srgb(15, 23, 42, 0.12), srgb(148, 163, 184, 0.20)}, // hairline
    {srgb(4, 119, 217, 0.16), srgb(74, 152, 224, 0.30)}, // activeGradientStart
    {srgb(4, 214, 161, 0.16), srgb(66, 200, 176, 0.30)}, // activeGradientEnd
    {srgb(15, 23, 42), srgb(244, 247, 252)}, // textActive
    {srgb(4, 119, 217, 0.48), srgb(94, 166, 235, 0.38)}, // activeBorder
    {srgb(238, 242, 247), srgb(8, 12, 21)}, // windowBackground
    {srgb(71, 85, 105), srgb(180, 189, 204)}, // groupLabel
    {srgb(91, 107, 130), srgb(154, 166, 186)}, // statusMuted
    {srgb(4, 120, 87), srgb(110, 224, 160)}, // statusPositive
    {srgb(190, 18, 60), srgb(255, 159, 153)}, // statusNegative
    {srgb(180, 83, 9), srgb(255, 194, 102)}, // statusWarning
    {srgb(4, 119, 217, 0.10), srgb(22, 33, 58)}, // accentWash
    {srgb(4, 119, 217), srgb(140, 184, 255)}, // accent
    {srgb(108, 92, 231), srgb(108, 92, 231)}, // avatarFill
    {srgb(238, 242, 247, 0.94), srgb(8, 12, 21, 0.94)}, // headerGlass
    {srgb(255, 255, 255, 0.55), srgb(255, 255, 255, 0.07)}, // headerGlassEdge
    {srgb(220, 38, 38), srgb(220, 38, 38)}, // badgeRed
    {srgb(241, 245, 249), srgb(42, 49, 65)}, // countPillFill
    {srgb(2, 8, 23), srgb(235, 240, 245)}, // countPillText
    {srgb(255, 255, 255), srgb(21, 31, 45, 0.82)}, // cardSurface
    {srgb(180, 83, 9), srgb(252, 211, 77)}, // warning
    {srgb(4, 214, 161), srgb(4, 214, 161)}, // positive
    {srgb(37, 99, 235), srgb(86, 163, 235)}, // primaryFill
    {srgb(248, 250, 252), srgb(2, 8, 23)}, // primaryText
    {srgb(241, 245, 249), srgb(46, 54, 72, 0.50)}, // hoverFill
    {srgb(2, 8, 23), srgb(235, 240, 245)}, // hoverText
    {srgb(255, 255, 255, 0.72), srgb(24, 35, 50, 0.648)}, // launcherFill
    {srgb(7, 96, 175, 0.29), srgb(110, 172, 230, 0.275)}, // launcherRing
    {srgb(255, 255, 255, 0.35), srgb(255, 255, 255, 0.10)}, // launcherHighlight
    {srgb(15, 23, 42, 0.32), srgb(2, 6, 23, 0.80)}, // shadow
    {srgb(4, 119, 217, 0.46), srgb(73, 130, 201, 0.60)}, // accentShadow
}};

} // namespace

// Static, so a pair can be had without a theme or an instance.
ColorToken WebColors::token(Token token)
{
    // at() checks the index: Hairline is 3 and reads the fourth row, while Token::Count is 34 and
    // throws std::out_of_range.
    return kTokens.at(std::size_t(token));
}

} // namespace fenlark::ui
