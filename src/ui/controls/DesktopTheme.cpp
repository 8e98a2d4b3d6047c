#include "ui/controls/DesktopTheme.h"

#include "ui/Theme.h"
#include "ui/controls/MacWebColors.h"

namespace fenlark::ui {

ColorToken DesktopTheme::token(Token token)
{
    switch (token) {
    case Token::ActiveFillStart: return MacWebColors::token(MacWebColors::Token::ActiveGradientStart);
    case Token::ActiveFillEnd: return MacWebColors::token(MacWebColors::Token::ActiveGradientEnd);
    case Token::ActiveText: return MacWebColors::token(MacWebColors::Token::TextActive);
    case Token::ActiveBorder: return MacWebColors::token(MacWebColors::Token::ActiveBorder);
    case Token::Count: break;
    }
    Q_UNREACHABLE();
    return {};
}

DesktopTheme::DesktopTheme(const Theme &theme, QObject *parent)
    : QObject(parent)
    , m_theme(theme)
{
    connect(&theme, &Theme::darkChanged, this, &DesktopTheme::changed);
}

QColor DesktopTheme::resolve(Token token) const
{
    return DesktopTheme::token(token).resolve(m_theme.dark());
}

} // namespace fenlark::ui
