#include "ui/controls/WebSearchFieldStyle.h"

#include "ui/controls/SearchFieldColors.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/ColorToken.h"

namespace fenlark::ui {

WebSearchFieldLook WebSearchFieldStyle::look(int style, bool focused, bool hasAccessory, bool hasText,
                                                   bool dark)
{
    using S = SearchFieldColors::Token;
    using K = kit::ColorToken;
    const auto own = [dark](S token) { return SearchFieldColors::token(token).resolve(dark); };
    const auto theme = [dark](K token) { return kit::resolveColor(token, dark); };

    WebSearchFieldLook look;
    look.leadingPadding = 12;
    look.trailingPadding = hasAccessory ? 4 : 12;
    look.iconSize = 16;
    look.textSize = 14;
    look.cornerRadius = 12;
    look.promptColor = own(S::MutedInk);
    look.textColor = theme(K::TextPrimary);
    look.borderColor = focused ? theme(K::Accent) : theme(K::Hairline);
    look.ringColor = theme(K::Accent);

    switch (Style(style)) {
    case Panel:
        look.height = 40;
        look.fill = own(S::BoxFill);
        look.borderWidth = 0;
        look.ringWidth = 2;
        look.iconColor = own(S::PanelIcon);
        break;
    case Field:
        look.height = 40;
        look.fill = own(S::BoxFill);
        look.borderWidth = 1;
        look.iconColor = own(S::MutedInk);
        break;
    case Menu:
        look.height = 32;
        look.cornerRadius = 6;
        look.leadingPadding = 8;
        look.fill = own(S::MenuFill);
        look.borderWidth = 1;
        look.ringWidth = 3;
        look.ringColor = kit::withOpacity(own(S::MenuRing), 0.5);
        look.iconColor = own(S::MenuIcon);
        break;
    case Pill:
        look.height = 32.5;
        look.cornerRadius = 32.5 / 2;
        look.iconSize = 14;
        look.textSize = 13;
        look.fill = own(S::PillFill);
        look.borderWidth = 1;
        look.borderColor = focused ? own(S::MutedInk) : theme(K::Hairline);
        look.iconColor = own(S::MutedInk);
        look.hasClearButton = hasText;
        break;
    case Toolbar:
    default:
        look.height = 36;
        look.fill = own(S::BoxFill);
        look.borderWidth = 0;
        look.ringWidth = 1;
        look.iconColor = kit::withOpacity(own(S::MutedInk), 0.75);
        break;
    }
    look.ringVisible = focused && look.ringWidth > 0;
    return look;
}

} // namespace fenlark::ui
