/*
 * Maps its tokens onto WebColors tokens and stores no colour values itself, so a change to a
 * WebColors pair shows up here too.
 */
#include "ui/controls/DesktopTheme.h"

#include "ui/controls/WebColors.h"

namespace fenlark::ui {

ColorToken DesktopTheme::token(Token token)
{
    switch (token) {
    case Token::ActiveFillStart: return WebColors::token(WebColors::Token::ActiveGradientStart);
    case Token::ActiveFillEnd: return WebColors::token(WebColors::Token::ActiveGradientEnd);
    case Token::ActiveText: return WebColors::token(WebColors::Token::TextActive);
    case Token::ActiveBorder: return WebColors::token(WebColors::Token::ActiveBorder);
    // White / #151F2D at 82 %, #B45309 / #FCD34D, #04D6A1 in both.
    case Token::ChipFill: return WebColors::token(WebColors::Token::CardSurface);
    case Token::Attention: return WebColors::token(WebColors::Token::Warning);
    case Token::Live: return WebColors::token(WebColors::Token::Positive);
    case Token::Count: break;
    }
    // Reached with Count or a value outside the enum, which callers must never pass: Q_UNREACHABLE
    // makes that undefined behaviour in release builds.
    Q_UNREACHABLE();
    return {};
}

} // namespace fenlark::ui
