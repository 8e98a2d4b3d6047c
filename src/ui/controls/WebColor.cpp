#include "ui/controls/WebColor.h"

#include <array>

namespace fenlark::ui {

namespace {

// In the order of WebColor::Token.
constexpr std::array<ColorToken, std::size_t(WebColor::Token::Count)> kTokens{{
    {hexColor(0x2563EB), hexColor(0x56A3EB)}, // primary
    {hexColor(0xF8FAFC), hexColor(0x020817)}, // primaryForeground
    {hexColor(0xF8FAFC), hexColor(0x2E3648, 0.30)}, // outlineFill
    {hexColor(0xF1F5F9), hexColor(0x2E3648, 0.50)}, // outlineHoverFill
    {hexColor(0xF1F5F9), hexColor(0x2E3648, 0.50)}, // ghostHoverFill
    {hexColor(0xE2E8F0), hexColor(0x2E3648, 0.30)}, // inputFill
    {hexColor(0x2563EB), hexColor(0x2563EB)}, // switchOn
    {hexColor(0xD1D5DB), hexColor(0xD1D5DB)}, // switchOff
}};

} // namespace

ColorToken WebColor::token(Token token)
{
    return kTokens.at(std::size_t(token));
}

} // namespace fenlark::ui
