/*
 * Builds the run's objects in start(), wires them with signals and loads the main window. start()
 * is one sequence in which later objects take references to earlier ones, and
 * startBackendEndpoint() settles m_deploymentUrl part way through, before the sign-in client that
 * needs it. A false return leaves whatever was built for the destructor, which resets the members
 * one by one so that users go before what they use. QML gets the objects as plain pointers,
 * through initial properties and registered singletons, which is why the engine goes first.
 */
#include "app/FenlarkMacApp.h"

#include "app/AppLockController.h"
#include "app/AppLogging.h"
#include "app/AppRootController.h"
#include "app/DetachedSessionBackend.h"
#include "app/DevicePasswordPrompt.h"
#include "app/PortalSystemAppearance.h"
#include "app/PrivateFolder.h"
#include "app/SignInSource.h"
#include "app/tips/TipCenter.h"
#include "localbackend/LocalBackend.h"
#include "platform/appearance/AppearancePortal.h"
#include "platform/auth/AuthClient.h"
#include "platform/auth/KeychainSessionStore.h"
#include "platform/devicelock/PasswordDeviceOwnerCheck.h"
#include "platform/realtime/QtTimerSource.h"
#include "platform/standins/DiagnosticsStore.h"
#include "platform/standins/PushRegistration.h"
#include "platform/standins/SoftwareUpdater.h"
#include "platform/tips/TipStore.h"
#include "ui/BrandFontLoader.h"
#include "ui/Theme.h"
#include "ui/ThemePreferenceStore.h"
#include "ui/UiQml.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace fenlark::app {

FenlarkMacApp::FenlarkMacApp() = default;

FenlarkMacApp::~FenlarkMacApp()
{
    // The window and its bindings go before the objects they read; the backend endpoint last.
    m_engine.reset();
    m_passwordPrompt.reset();
    // The root was given the sign-in source, the backend, the lock and the timers by reference, so
    // it goes before all four.
    m_root.reset();
    m_signIn.reset();
    m_timers.reset();
    m_updater.reset();
    m_tips.reset();
    m_tipStore.reset();
    m_backend.reset();
    m_auth.reset();
    m_themePreference.reset();
    m_theme.reset();
    m_systemAppearance.reset();
    m_appearancePortal.reset();
    m_diagnostics.reset();
    m_appLock.reset();
    m_ownerCheck.reset();
    m_push.reset();
    // The settings and the fonts are not reset here: they go with the remaining members after this
    // body, when the lock, the theme preference and the tip store that were given the settings are
    // already gone.
    m_localBackend.reset();
}

bool FenlarkMacApp::start()
{
    // QSettings and the AppDataLocation path are derived from these names, so they are set before
    // either is used. Changing one makes the app look for its preferences and data in another
    // place.
    QGuiApplication::setOrganizationName(QStringLiteral("Fenlark"));
    QGuiApplication::setApplicationName(QStringLiteral("Fenlark"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppConfig::kApplicationId));
    m_config = AppConfig::fromEnvironment();
    m_settings = std::make_unique<QSettings>();

    m_fonts = std::make_unique<ui::BrandFontLoader>();
    if (!m_fonts->load())
        qCWarning(lcApp) << "brand fonts incomplete; text falls back to the system font";

    // Start-up order: push, lock, diagnostics, theme, sign-in client, backend, diagnostics
    // registration, tips, lock observers, updater.
    m_push = std::make_unique<standins::PushRegistration>();

    m_ownerCheck = std::make_unique<devicelock::PasswordDeviceOwnerCheck>();
    m_appLock = std::make_unique<AppLockController>(*m_settings, *m_ownerCheck);

    m_diagnostics = std::make_unique<standins::DiagnosticsStore>();

    m_appearancePortal = std::make_unique<appearance::AppearancePortal>();
    m_systemAppearance = std::make_unique<PortalSystemAppearance>(*m_appearancePortal);
    m_theme = std::make_unique<ui::Theme>(*m_systemAppearance);
    m_themePreference = std::make_unique<ui::ThemePreferenceStore>(*m_settings, *m_theme);

    // This comes before the sign-in client because m_deploymentUrl goes into its configuration. On
    // failure the later members are still null, and resetting them in the destructor does nothing.
    if (!startBackendEndpoint())
        return false;
    const QString applicationId = QString::fromLatin1(AppConfig::kApplicationId);
    auth::AuthConfiguration authConfiguration{m_config.authPublishableKey,
                                              applicationId + QStringLiteral(".session"),
                                              QUrl(applicationId + QStringLiteral("://callback")), m_deploymentUrl};
    m_auth = std::make_unique<auth::AuthClient>(
        std::move(authConfiguration),
        std::make_shared<auth::KeychainSessionStore>(applicationId + QStringLiteral(".session")));

    // Until the backend facade is created here, the session calls go nowhere.
    m_backend = std::make_unique<DetachedSessionBackend>();

    m_diagnostics->registerForPayloads();

    m_tipStore = std::make_unique<tips::TipStore>(*m_settings);
    m_tips = std::make_unique<TipCenter>(*m_tipStore);

    m_appLock->installObservers(*qGuiApp);

    m_updater = std::make_unique<standins::SoftwareUpdater>();

    // The root view's logic, then the window.
    m_timers = std::make_unique<realtime::QtTimerSource>();
    m_signIn = std::make_unique<AuthClientSignInSource>(*m_auth);
    m_root = std::make_unique<AppRootController>(*m_signIn, *m_backend, *m_appLock, *m_timers);
    // The root is the connection's context, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_root.get(),
                     [root = m_root.get()](Qt::ApplicationState state) {
                         root->setSceneActive(state == Qt::ApplicationActive);
                     });
    // The signal reports only changes, so the state of this moment is passed once by hand;
    // otherwise an app that is already active would go unreported.
    m_root->setSceneActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    // The context is m_auth, which the destructor drops before m_push, so the handler cannot run
    // once the push registration is gone.
    QObject::connect(m_appLock.get(), &AppLockController::signOutRequested, m_auth.get(), [this] {
        m_push->unregisterDevice();
        m_auth->signOut();
    });
    m_passwordPrompt = std::make_unique<DevicePasswordPrompt>(*m_ownerCheck);

    ui::registerUiSingletons(*m_theme);
    // Registering an instance leaves its ownership here, and it must happen before the load that
    // resolves the type.
    qmlRegisterSingletonInstance("Fenlark.Tips", 1, 0, "Tips", m_tips.get());

    m_engine = std::make_unique<QQmlApplicationEngine>();
    ui::prepareEngine(*m_engine);
    // Initial properties reach only root objects created by a later load(), so they are set first.
    m_engine->setInitialProperties({
        {QStringLiteral("appLock"), QVariant::fromValue(m_appLock.get())},
        {QStringLiteral("root"), QVariant::fromValue(m_root.get())},
        {QStringLiteral("passwordPrompt"), QVariant::fromValue(m_passwordPrompt.get())},
    });
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/App/MainWindow.qml")));
    // load() returns nothing; a failure shows as an empty list of root objects.
    if (m_engine->rootObjects().isEmpty()) {
        qCCritical(lcApp) << "the main window could not be created";
        return false;
    }

    // The root starts first, so whatever the sign-in client reports while loading meets a root
    // that is already running.
    m_root->start();
    m_auth->load();
    return true;
}

// Settles m_deploymentUrl. A configured address wins and no local backend is made; an invalid one
// fails the start and does not fall back to the embedded backend.
bool FenlarkMacApp::startBackendEndpoint()
{
    if (!m_config.deploymentUrl.isEmpty()) {
        m_deploymentUrl = QUrl(m_config.deploymentUrl);
        if (!m_deploymentUrl.isValid()) {
            qCCritical(lcApp) << "FENLARK_DEPLOYMENT_URL is not a valid URL";
            return false;
        }
        return true;
    }
    // No deployment configured: the embedded local backend on 127.0.0.1, its data private to
    // this user.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString backendFolder = QDir(dataFolder).filePath(QStringLiteral("local-backend"));
    // The outer folder is made first: ensurePrivateFolder() narrows only the folder it is given,
    // and parents it has to create get default permissions.
    if (!ensurePrivateFolder(dataFolder) || !ensurePrivateFolder(backendFolder)) {
        qCCritical(lcApp) << "cannot make the private data folder" << dataFolder;
        return false;
    }
    localbackend::LocalBackend::Options options;
    options.dataFolder = backendFolder;
    m_localBackend = std::make_unique<localbackend::LocalBackend>(options);
    QString error;
    if (!m_localBackend->start(0, &error)) {
        qCCritical(lcApp) << "the local backend did not start:" << error;
        return false;
    }
    // The address comes from the backend itself, so it is read only after a successful start.
    m_deploymentUrl = m_localBackend->deploymentUrl();
    qCInfo(lcApp) << "running on the embedded local backend at" << m_deploymentUrl.toString();
    return true;
}

} // namespace fenlark::app
