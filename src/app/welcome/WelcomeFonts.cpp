#include "app/welcome/WelcomeFonts.h"

#include "ui/Theme.h"

#include <QFont>

namespace fenlark::app {

std::vector<QFont> welcomeFonts(ui::Theme &theme)
{
    using Style = ui::Theme::TextStyle;
    struct Face
    {
        Style style;
        int weight;
    };
    static constexpr Face display[] = {
        {Style::LargeTitle, QFont::Bold}, {Style::Title, QFont::Bold},     {Style::Title3, QFont::Bold},
        {Style::Title3, QFont::DemiBold}, {Style::Headline, QFont::DemiBold},
    };
    static constexpr Face text[] = {
        {Style::Headline, -1},          {Style::Body, -1},
        {Style::Subheadline, -1},       {Style::Subheadline, QFont::Medium},
        {Style::Subheadline, QFont::DemiBold}, {Style::Footnote, -1},
        {Style::Footnote, QFont::DemiBold},    {Style::Caption, -1},
        {Style::Caption, QFont::ExtraBold},    {Style::Caption2, -1},
    };
    std::vector<QFont> fonts;
    fonts.reserve(std::size(display) + std::size(text));
    for (const Face &face : display)
        fonts.push_back(theme.displayFont(face.style, face.weight));
    for (const Face &face : text)
        fonts.push_back(theme.textFont(face.style, face.weight));
    return fonts;
}

} // namespace fenlark::app
