/*
 * Lists the welcome screen's fonts as plain descriptions and turns one into a QFont through the
 * theme on request.
 */
#include "app/welcome/WelcomeFonts.h"

#include "ui/Theme.h"

#include <QFont>

namespace fenlark::app {

QFont WelcomeFont::in(ui::Theme &theme) const
{
    // The weight goes to the theme unchanged, -1 included.
    return display ? theme.displayFont(style, weight) : theme.textFont(style, weight);
}

std::span<const WelcomeFont> welcomeFonts()
{
    using Theme = ui::Theme;
    // Static storage keeps the returned span valid after the function ends; an ordinary local
    // array would leave it dangling. A new text style on these screens needs its row here to be
    // preloaded.
    static constexpr WelcomeFont fonts[] = {
        {true, Theme::LargeTitle, QFont::Bold},
        {true, Theme::Title, QFont::Bold},
        {true, Theme::Title3, QFont::Bold},
        {true, Theme::Title3, QFont::DemiBold},
        {true, Theme::Headline, QFont::DemiBold},
        {false, Theme::Headline, -1},
        {false, Theme::Body, -1},
        {false, Theme::Subheadline, -1},
        {false, Theme::Subheadline, QFont::Medium},
        {false, Theme::Subheadline, QFont::DemiBold},
        {false, Theme::Footnote, -1},
        {false, Theme::Footnote, QFont::DemiBold},
        {false, Theme::Caption, -1},
        {false, Theme::Caption, QFont::ExtraBold},
        {false, Theme::Caption2, -1},
    };
    return fonts;
}

} // namespace fenlark::app
