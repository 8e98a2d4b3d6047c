#include "ui/ThemeColorSet.h"

#include "ui/Theme.h"

namespace fenlark::ui {

ThemeColorSet::ThemeColorSet(const Theme &theme)
    : m_theme(theme)
{
    connect(&theme, &Theme::colorsChanged, this, &ThemeColorSet::changed);
}

bool ThemeColorSet::dark() const
{
    return m_theme.dark();
}

QColor ThemeColorSet::color(kit::ColorToken token) const
{
    return m_theme.color(token);
}

} // namespace fenlark::ui
