#include "ui/controls/ControlColors.h"

#include <array>

namespace fenlark::ui {

namespace {

// In the order of ControlColors::Token.
constexpr std::array<ColorToken, std::size_t(ControlColors::Token::Count)> kTokens{{
    {hexColor(0xDB2626), hexColor(0xDB2626)}, // destructiveRow
    {hexColor(0xFFFFFF), hexColor(0xFFFFFF)}, // switchKnob
    {hexColor(0x000000, 0.06), hexColor(0x000000, 0.06)}, // switchKnobBorder
    {hexColor(0xFFFFFF), hexColor(0xFFFFFF)}, // swatchMark
    {hexColor(0xFFFFFF, 0.90), hexColor(0xFFFFFF, 0.90)}, // swatchInnerBorder
}};

} // namespace

ColorToken ControlColors::token(Token token)
{
    return kTokens.at(std::size_t(token));
}

} // namespace fenlark::ui
