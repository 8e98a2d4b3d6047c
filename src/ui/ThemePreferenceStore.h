#pragma once

#include <QObject>

class QSettings;

namespace fenlark::ui {

class Theme;

// Keeps the theme's preference in the settings under "fenlark.themePreference": loads it into
// the theme once ("system" when absent) and writes every later change back.
class ThemePreferenceStore : public QObject
{
    Q_OBJECT
public:
    static constexpr auto key = "fenlark.themePreference";

    ThemePreferenceStore(QSettings &settings, Theme &theme, QObject *parent = nullptr);

private:
    void save();

    QSettings &m_settings;
    Theme &m_theme;
};

} // namespace fenlark::ui
