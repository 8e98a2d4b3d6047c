#pragma once

#include <span>

class QFont;

namespace fenlark::ui {
class Theme;
}

namespace fenlark::app {

// One of the fonts the launch splash and the welcome screen lay their text out in: the theme's
// display or text face of a style, in a weight (-1: the style's own).
struct WelcomeFont
{
    bool display = false;
    int style = 0;
    int weight = -1;

    // Made when asked for: making a font looks the brand faces up in the font database.
    QFont in(ui::Theme &theme) const;
};

// The app loads their engines while the window's views load, so that the welcome screen's first
// frame does not wait for them; one missing here is loaded when its text is first laid out.
std::span<const WelcomeFont> welcomeFonts();

} // namespace fenlark::app
