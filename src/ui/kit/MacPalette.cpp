/*
 * Resolves each token through the theme when asked, so this class keeps no copy of a colour.
 */
#include "ui/kit/MacPalette.h"

#include "ui/Theme.h"

namespace fenlark::ui::kit {

MacPalette::MacPalette(const Theme &theme)
    : m_theme(theme)
{
    connect(&theme, &Theme::colorsChanged, this, &MacPalette::changed);
}

QColor MacPalette::color(ColorToken token) const
{
    return m_theme.color(token);
}

} // namespace fenlark::ui::kit
