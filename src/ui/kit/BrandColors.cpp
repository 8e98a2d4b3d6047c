/*
 * Resolves brand tokens through the theme and relays its colorsChanged as changed, keeping no
 * colours itself.
 */
#include "ui/kit/BrandColors.h"

#include "ui/Theme.h"

namespace fenlark::ui::kit {

BrandColors::BrandColors(const Theme &theme)
    : m_theme(theme)
{
    connect(&theme, &Theme::colorsChanged, this, &BrandColors::changed);
}

QColor BrandColors::color(ColorToken token) const
{
    return m_theme.color(token);
}

} // namespace fenlark::ui::kit
