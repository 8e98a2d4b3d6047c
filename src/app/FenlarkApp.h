#pragma once

#include "app/AppConfig.h"
#include "platform/core/Clock.h"

#include <QUrl>

#include <memory>
#include <thread>
#include <vector>

class QQmlApplicationEngine;
class QQmlComponent;
class QSettings;

namespace fenlark::appearance {
class AppearancePortal;
}
namespace fenlark::devicelock {
class PasswordDeviceOwnerCheck;
}
namespace fenlark::platform {
class DayClock;
}
namespace fenlark::realtime {
class TimerSource;
}
namespace fenlark::shell {
class IssueBreadcrumbs;
class CommandCenter;
class ToastActivity;
class FeatureRegistry;
class SlideOverPresenter;
} // namespace fenlark::shell
namespace fenlark::tips {
class TipStore;
}
namespace fenlark::ui {
class BrandFontLoader;
class QmlPluginPrefetch;
class SystemAppearance;
class Theme;
class ThemePreferenceStore;
} // namespace fenlark::ui

namespace fenlark::app {

class AppLockController;
class AppRootController;
class BackendServices;
class DataUpdateProgress;
class DevicePasswordPrompt;
class IncubationPacer;
class LocalDataNotices;
class SignedOutServices;
class SignInSource;
class TipCenter;

// The composition root: builds every long-lived object of the run once, in start(), in the
// start-up order, and wires them. Objects die in the reverse order, the QML engine first.
class FenlarkApp
{
public:
    struct Options
    {
        // What time it is for the whole run: the app's day clock and the embedded backend.
        std::shared_ptr<const platform::Clock> clock = platform::systemClock();
    };

    FenlarkApp();
    explicit FenlarkApp(Options options);
    ~FenlarkApp();

    FenlarkApp(const FenlarkApp &) = delete;
    FenlarkApp &operator=(const FenlarkApp &) = delete;

    // Needs the QGuiApplication. False when the backend or the main window could not start.
    bool start();

    const AppConfig &config() const { return m_config; }
    // The deployment the app talks to: the configured one, or the embedded local backend.
    QUrl deploymentUrl() const;
    // The client stack and the root view's logic, once started.
    BackendServices *services() const { return m_services.get(); }
    AppRootController *root() const { return m_root.get(); }
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    ui::Theme *theme() const { return m_theme.get(); }
    const std::shared_ptr<const platform::Clock> &clock() const { return m_clock; }
    platform::DayClock &dayClock() const { return *m_dayClock; }

private:
    // The phases of start(), in start-up order.
    // The process's names, the configuration, the data folder and the private preferences.
    QString prepareProcess();
    // The plugin libraries and brand fonts the window needs, read while the rest is built.
    void prefetchWindowLibraries(bool likelySignedIn);
    // The app lock, the theme and the tips.
    void buildLockAndLook();
    // The engine, with the main window's views loading on its loader thread.
    std::unique_ptr<QQmlComponent> buildEngine(bool likelySignedIn);
    // The client stack over the deployment or the embedded backend, started while the views load.
    bool startBackend(const QString &dataFolder, bool likelySignedIn, const QQmlComponent &mainWindowViews);
    // The root view's logic, the sign-out paths and the local data notices.
    void buildRoot();
    // The feature registry with every feature registered, and the views the window builds first.
    void registerFeatures(const QString &dataFolder);
    // The features' session hooks and the household gate, on the root.
    void attachFeaturesToRoot();
    // What every window shell shares, and the factory the root makes each shell with.
    void buildShellFactory();
    bool loadMainWindow();
    // The root starts once the window has drawn its splash (or a second later at the latest).
    void startRootOnFirstFrame();

    // The signed-in window's views and the household gate's, compiled ahead (once).
    void loadSignedInViewsAhead();
    // The upgrade of the local data reached `percent`: its splash shows it (made at the first).
    void showDataUpdate(int percent);

    std::shared_ptr<const platform::Clock> m_clock;
    // The run's one today; it outlives everything that reads it.
    std::unique_ptr<platform::DayClock> m_dayClock;
    AppConfig m_config;
    // The date key formatters made off the window's thread while it starts; joined when the app goes.
    std::jthread m_keyFormatters;
    std::unique_ptr<ui::QmlPluginPrefetch> m_pluginPrefetch;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<ui::BrandFontLoader> m_fonts;
    std::unique_ptr<devicelock::PasswordDeviceOwnerCheck> m_ownerCheck;
    std::unique_ptr<AppLockController> m_appLock;
    std::unique_ptr<appearance::AppearancePortal> m_appearancePortal;
    std::unique_ptr<ui::SystemAppearance> m_systemAppearance;
    std::unique_ptr<ui::Theme> m_theme;
    std::unique_ptr<ui::ThemePreferenceStore> m_themePreference;
    std::unique_ptr<BackendServices> m_services;
    std::unique_ptr<tips::TipStore> m_tipStore;
    std::unique_ptr<TipCenter> m_tips;
    std::unique_ptr<realtime::TimerSource> m_timers;
    std::unique_ptr<SignInSource> m_signIn;
    std::unique_ptr<SignedOutServices> m_signedOut;
    // What every window shell of the run shares; each shell dies before them, with the root.
    // The features keep their own long-lived objects in the registry.
    std::unique_ptr<shell::FeatureRegistry> m_features;
    std::unique_ptr<shell::CommandCenter> m_commandCenter;
    std::unique_ptr<shell::SlideOverPresenter> m_slideOver;
    // The one navigation crumb list of the process, kept across sign-ins.
    std::unique_ptr<shell::IssueBreadcrumbs> m_breadcrumbs;
    // Which toasts are on screen: one record per run.
    std::unique_ptr<shell::ToastActivity> m_toasts;
    std::unique_ptr<AppRootController> m_root;
    // What the embedded backend's reads found damaged, told in the window's toast.
    std::unique_ptr<LocalDataNotices> m_localDataNotices;
    std::unique_ptr<DevicePasswordPrompt> m_passwordPrompt;
    // Outlives the engine, which lets go of it as it goes.
    std::unique_ptr<IncubationPacer> m_incubation;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // While the local data of an earlier version is brought up to date: its splash, and what it shows.
    std::unique_ptr<DataUpdateProgress> m_dataUpdate;
    std::unique_ptr<QObject> m_dataUpdateWindow;
    // The signed-in window's views and the household gate's, loaded ahead on the engine's loader thread.
    std::unique_ptr<QQmlComponent> m_signedInViews;
    std::unique_ptr<QQmlComponent> m_gateViews;
    // What the signed-in window builds by address at once (its likely page, the overlays), loaded ahead with it.
    std::vector<std::unique_ptr<QQmlComponent>> m_windowViewsAhead;
    // Whether this run has kept the fonts of its signed-in window's first frame.
    bool m_fontsRemembered = false;
};

} // namespace fenlark::app
