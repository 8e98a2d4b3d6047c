#include "app/FenlarkMacApp.h"

#include "app/AppLogging.h"
#include "ui/BrandFontLoader.h"
#include "ui/PaletteSystemAppearance.h"
#include "ui/Theme.h"
#include "ui/ThemePreferenceStore.h"
#include "ui/UiQml.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QUrl>

namespace fenlark::app {

FenlarkMacApp::FenlarkMacApp() = default;

FenlarkMacApp::~FenlarkMacApp()
{
    // The window and its bindings go before the objects they read.
    m_engine.reset();
    m_themePreference.reset();
    m_theme.reset();
    m_systemAppearance.reset();
}

bool FenlarkMacApp::start()
{
    // Start-up order. Later steps (app lock, authentication client, backend facade, diagnostics,
    // updater) slot in here, in this order, before the window loads.
    QGuiApplication::setOrganizationName(QStringLiteral("Fenlark"));
    QGuiApplication::setApplicationName(QStringLiteral("Fenlark"));
    m_config = AppConfig::fromEnvironment();
    m_settings = std::make_unique<QSettings>();

    m_fonts = std::make_unique<ui::BrandFontLoader>();
    if (!m_fonts->load())
        qCWarning(lcApp) << "brand fonts incomplete; text falls back to the system font";

    m_systemAppearance = std::make_unique<ui::PaletteSystemAppearance>();
    m_theme = std::make_unique<ui::Theme>(*m_systemAppearance);
    m_themePreference = std::make_unique<ui::ThemePreferenceStore>(*m_settings, *m_theme);
    ui::registerUiSingletons(*m_theme);

    m_engine = std::make_unique<QQmlApplicationEngine>();
    ui::prepareEngine(*m_engine);
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/App/MainWindow.qml")));
    if (m_engine->rootObjects().isEmpty()) {
        qCCritical(lcApp) << "the main window could not be created";
        return false;
    }
    return true;
}

} // namespace fenlark::app
