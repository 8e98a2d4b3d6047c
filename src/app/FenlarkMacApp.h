#pragma once

#include "app/AppConfig.h"

#include <memory>

class QQmlApplicationEngine;
class QSettings;

namespace fenlark::ui {
class BrandFontLoader;
class SystemAppearance;
class Theme;
class ThemePreferenceStore;
} // namespace fenlark::ui

namespace fenlark::app {

// The composition root: builds every long-lived object of the run once, in start(), and wires
// them. Objects die in the reverse order, the QML engine first.
class FenlarkMacApp
{
public:
    FenlarkMacApp();
    ~FenlarkMacApp();

    FenlarkMacApp(const FenlarkMacApp &) = delete;
    FenlarkMacApp &operator=(const FenlarkMacApp &) = delete;

    // Needs the QGuiApplication. False when the main window could not be created.
    bool start();

    const AppConfig &config() const { return m_config; }

private:
    AppConfig m_config;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<ui::BrandFontLoader> m_fonts;
    std::unique_ptr<ui::SystemAppearance> m_systemAppearance;
    std::unique_ptr<ui::Theme> m_theme;
    std::unique_ptr<ui::ThemePreferenceStore> m_themePreference;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

} // namespace fenlark::app
