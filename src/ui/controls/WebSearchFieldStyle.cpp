/*
 * Builds a search field's look in three steps: shared defaults, the style's own values over them,
 * then the ring decision. The order matters, since the switch overwrites defaults such as the
 * corner radius and sets the ring width that the last step tests. Nothing is kept between calls.
 */
#include "ui/controls/WebSearchFieldStyle.h"

#include "ui/kit/ColorMath.h"
#include "ui/kit/ColorToken.h"

namespace fenlark::ui {

WebSearchFieldLook WebSearchFieldStyle::look(int style, bool focused, bool hasAccessory, bool hasText,
                                                   bool dark)
{
    using K = kit::ColorToken;
    const auto theme = [dark](K token) { return kit::resolveColor(token, dark); };

    WebSearchFieldLook look;
    look.leadingPadding = 12;
    look.trailingPadding = hasAccessory ? 4 : 12;
    look.iconSize = 16;
    look.textSize = 14;
    look.cornerRadius = 12;
    look.promptColor = theme(K::SearchMutedInk);
    look.textColor = theme(K::TextPrimary);
    look.borderColor = focused ? theme(K::Accent) : theme(K::Hairline);
    look.ringColor = theme(K::Accent);

    switch (Style(style)) {
    case Panel:
        look.height = 40;
        look.fill = theme(K::SearchBoxFill);
        look.borderWidth = 0;
        look.ringWidth = 2;
        look.iconColor = theme(K::SearchPanelIcon);
        break;
    // Sets no ring width, so the look's initial one stands; focus recolours the 1-wide border.
    case Field:
        look.height = 40;
        look.fill = theme(K::SearchBoxFill);
        look.borderWidth = 1;
        look.iconColor = theme(K::SearchMutedInk);
        break;
    case Menu:
        look.height = 32;
        look.cornerRadius = 6;
        look.leadingPadding = 8;
        look.fill = theme(K::SearchMenuFill);
        look.borderWidth = 1;
        look.ringWidth = 3;
        look.ringColor = kit::withOpacity(theme(K::SearchMenuRing), 0.5);
        look.iconColor = theme(K::SearchMenuIcon);
        break;
    case Pill:
        look.height = 32.5;
        // Half the height, 16.25, makes the ends fully round.
        look.cornerRadius = 32.5 / 2;
        look.iconSize = 14;
        look.textSize = 13;
        look.fill = theme(K::SearchPillFill);
        look.borderWidth = 1;
        // Focus shows here in muted ink, replacing the accent chosen above.
        look.borderColor = focused ? theme(K::SearchMutedInk) : theme(K::Hairline);
        look.iconColor = theme(K::SearchMutedInk);
        look.hasClearButton = hasText;
        break;
    case Toolbar:
    default:
        look.height = 36;
        look.fill = theme(K::SearchBoxFill);
        look.borderWidth = 0;
        look.ringWidth = 1;
        look.iconColor = kit::withOpacity(theme(K::SearchMutedInk), 0.75);
        break;
    }
    // Has to follow the switch: a focused Menu has a width of 3 and shows its ring, while a width
    // of 0 shows none even with focus.
    look.ringVisible = focused && look.ringWidth > 0;
    return look;
}

} // namespace fenlark::ui
