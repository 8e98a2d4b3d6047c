#include "ui/controls/DesktopTheme.h"

#include "ui/controls/MacWebColors.h"

namespace fenlark::ui {

ColorToken DesktopTheme::token(Token token)
{
    switch (token) {
    case Token::ActiveFillStart: return MacWebColors::token(MacWebColors::Token::ActiveGradientStart);
    case Token::ActiveFillEnd: return MacWebColors::token(MacWebColors::Token::ActiveGradientEnd);
    case Token::ActiveText: return MacWebColors::token(MacWebColors::Token::TextActive);
    case Token::ActiveBorder: return MacWebColors::token(MacWebColors::Token::ActiveBorder);
    // White / #151F2D at 82 %, #B45309 / #FCD34D, #04D6A1 in both.
    case Token::ChipFill: return MacWebColors::token(MacWebColors::Token::CardSurface);
    case Token::Attention: return MacWebColors::token(MacWebColors::Token::Warning);
    case Token::Live: return MacWebColors::token(MacWebColors::Token::Positive);
    case Token::Count: break;
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace fenlark::ui
