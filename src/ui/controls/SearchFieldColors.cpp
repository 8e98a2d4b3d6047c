#include "ui/controls/SearchFieldColors.h"

#include <array>

namespace fenlark::ui {

namespace {

// In the order of SearchFieldColors::Token.
constexpr std::array<ColorToken, std::size_t(SearchFieldColors::Token::Count)> kTokens{{
    {srgb(255, 255, 255, 0.98), srgb(32, 42, 58, 0.74)}, // boxFill
    {srgb(226, 232, 240), srgb(46, 54, 72, 0.30)}, // menuFill
    {srgb(255, 255, 255, 0.70), srgb(24, 35, 50, 0.50)}, // pillFill
    {srgb(36, 50, 71), srgb(183, 193, 210)}, // mutedInk
    {srgb(100, 116, 139), srgb(143, 155, 176)}, // panelIcon
    {srgb(148, 163, 184), srgb(148, 163, 184)}, // menuIcon
    {srgb(37, 99, 235), srgb(86, 163, 235)}, // menuRing
    {srgb(4, 119, 217, 0.08), srgb(74, 152, 224, 0.16)}, // clearHover
}};

} // namespace

ColorToken SearchFieldColors::token(Token token)
{
    return kTokens.at(std::size_t(token));
}

} // namespace fenlark::ui
