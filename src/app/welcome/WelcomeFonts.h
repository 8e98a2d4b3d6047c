#pragma once

#include <vector>

class QFont;

namespace fenlark::ui {
class Theme;
}

namespace fenlark::app {

// The fonts the launch splash and the welcome screen lay their text out in. The app loads their
// engines while the window's views load, so that the welcome screen's first frame does not wait
// for them; one missing here is loaded when its text is first laid out, as before.
std::vector<QFont> welcomeFonts(ui::Theme &theme);

} // namespace fenlark::app
