/*
 * Colours are asked of the theme on every read and never stored here, so relaying its change
 * signal is enough to refresh QML bindings.
 */
#include "ui/ThemeColorSet.h"

#include "ui/Theme.h"

#include <QQmlEngine>

namespace fenlark::ui {

ThemeColorSet::ThemeColorSet(const Theme &theme)
    : m_theme(theme)
{
    connect(&theme, &Theme::colorsChanged, this, &ThemeColorSet::changed);
}

const Theme *ThemeColorSet::registeredTheme(QQmlEngine *engine)
{
    // The id is negative while the type is unregistered.
    const int type = qmlTypeId("Fenlark.Ui", 1, 0, "Theme");
    return engine && type >= 0 ? engine->singletonInstance<Theme *>(type) : nullptr;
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
