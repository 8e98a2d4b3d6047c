#include "app/FenlarkApp.h"

#include "app/AppLockController.h"
#include "app/AppLogging.h"
#include "app/AppRootController.h"
#include "app/BackendServices.h"
#include "app/DevicePasswordPrompt.h"
#include "app/PortalSystemAppearance.h"
#include "app/PrivateFolder.h"
#include "app/SignInSource.h"
#include "app/tips/TipCenter.h"
#include "app/welcome/HostedSignInModifier.h"
#include "app/welcome/SignedOutServices.h"
#include "app/welcome/WelcomeNotices.h"
#include "app/welcome/StandInHostedAuthentication.h"
#include "backend/facade/FenlarkBackend.h"
#include "features/assistant/store/IntelligenceStore.h"
#include "features/savings/store/SavingsStoreDescriptor.h"
#include "features/debt/store/DebtStoreDescriptor.h"
#include "features/settings/store/SettingsStoreDescriptor.h"
#include "features/bankconnections/BankConnectionsPageStore.h"
#include "features/dashboard/page/DashboardPageStores.h"
#include "platform/appearance/AppearancePortal.h"
#include "platform/auth/AuthClient.h"
#include "platform/devicelock/PasswordDeviceOwnerCheck.h"
#include "platform/realtime/QtTimerSource.h"
#include "platform/standins/DiagnosticsStore.h"
#include "features/notifications/store/FenlarkNotificationCenterDelegate.h"
#include "features/notifications/store/NotificationDeepLinkRouter.h"
#include "features/notifications/store/NotificationShellLink.h"
#include "features/notifications/store/NotificationStore.h"
#include "features/notifications/store/PushNotificationService.h"
#include "platform/desktopnotifications/FreedesktopNotificationCenter.h"
#include "platform/desktopnotifications/LocalRemoteNotificationRegistrar.h"
#include "platform/standins/SoftwareUpdater.h"
#include "platform/tips/TipStore.h"
#include "shell/AuthenticatedShell.h"
#include "shell/CommandCenter.h"
#include "shell/ToastActivity.h"
#include "shell/PageStoreCatalog.h"
#include "shell/SlideOverPresenter.h"
#include "ui/BrandFontLoader.h"
#include "ui/Theme.h"
#include "ui/ThemePreferenceStore.h"
#include "ui/UiQml.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace fenlark::app {

FenlarkApp::FenlarkApp() = default;

FenlarkApp::~FenlarkApp()
{
    // The window and its bindings go before the objects they read; the backend endpoint last.
    m_engine.reset();
    m_passwordPrompt.reset();
    m_root.reset();
    m_notifications.reset();
    m_slideOver.reset();
    m_intelligence.reset();
    m_toasts.reset();
    m_commandCenter.reset();
    m_pageStores.reset();
    m_signedOut.reset();
    m_signIn.reset();
    m_timers.reset();
    m_updater.reset();
    m_tips.reset();
    m_tipStore.reset();
    m_themePreference.reset();
    m_theme.reset();
    m_systemAppearance.reset();
    m_appearancePortal.reset();
    m_diagnostics.reset();
    m_appLock.reset();
    m_ownerCheck.reset();
    m_notificationDelegate.reset();
    m_deepLinks.reset();
    m_notificationCenter.reset();
    m_push.reset();
    m_pushRegistrar.reset();
    // The client stack last: the facade and the sign-in client, then the embedded backend.
    m_services.reset();
}

QUrl FenlarkApp::deploymentUrl() const
{
    return m_services ? m_services->deploymentUrl() : QUrl();
}

bool FenlarkApp::start()
{
    // No organisation name, so the data folder is one level (~/.local/share/Fenlark). QSettings
    // takes the domain in its place, so preferences stay in ~/.config/Fenlark/Fenlark.conf.
    QGuiApplication::setOrganizationName(QString());
    QGuiApplication::setOrganizationDomain(QStringLiteral("Fenlark"));
    QGuiApplication::setApplicationName(QStringLiteral("Fenlark"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppConfig::kApplicationId));
    m_config = AppConfig::fromEnvironment();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Earlier versions kept their data one level deeper; it moves up once, before anything opens it.
    if (!moveFolderContents(QDir(dataFolder).filePath(QStringLiteral("Fenlark")), dataFolder))
        qCWarning(lcApp) << "some data of an earlier version stayed in its old folder";
    m_settings = std::make_unique<QSettings>();
    // Like the data, the preferences are for their owner only.
    if (!ensurePrivateFolder(QFileInfo(m_settings->fileName()).absolutePath())
        || !ensurePrivateFile(m_settings->fileName()))
        qCWarning(lcApp) << "cannot make the preferences file private";

    m_fonts = std::make_unique<ui::BrandFontLoader>();
    if (!m_fonts->load())
        qCWarning(lcApp) << "brand fonts incomplete; text falls back to the system font";

    // Start-up order: push, lock, diagnostics, theme, sign-in client, backend, diagnostics
    // registration, tips, lock observers, updater.
    m_pushRegistrar = std::make_unique<desktopnotifications::LocalRemoteNotificationRegistrar>();
    m_push = std::make_unique<notifications::PushNotificationService>(
        *m_pushRegistrar, *m_settings, [] { return std::optional<std::string>(AppConfig::kApplicationId); });
    m_notificationCenter = std::make_unique<desktopnotifications::FreedesktopNotificationCenter>();
    m_deepLinks = std::make_unique<notifications::NotificationDeepLinkRouter>();
    m_notificationDelegate = std::make_unique<notifications::FenlarkNotificationCenterDelegate>(*m_deepLinks);

    m_ownerCheck = std::make_unique<devicelock::PasswordDeviceOwnerCheck>();
    m_appLock = std::make_unique<AppLockController>(*m_settings, *m_ownerCheck);

    m_diagnostics = std::make_unique<standins::DiagnosticsStore>();

    m_appearancePortal = std::make_unique<appearance::AppearancePortal>();
    m_systemAppearance = std::make_unique<PortalSystemAppearance>(*m_appearancePortal);
    m_theme = std::make_unique<ui::Theme>(*m_systemAppearance);
    m_themePreference = std::make_unique<ui::ThemePreferenceStore>(*m_settings, *m_theme);

    // The sign-in client's configuration, then the one backend facade over the deployment.
    BackendServices::Options services;
    services.deploymentUrl = m_config.deploymentUrl;
    services.publishableKey = m_config.authPublishableKey;
    services.applicationId = QString::fromLatin1(AppConfig::kApplicationId);
    services.dataFolder = dataFolder;
    m_services = std::make_unique<BackendServices>(std::move(services));
    QString error;
    if (!m_services->start(&error)) {
        qCCritical(lcApp).noquote() << "the backend did not start:" << error;
        return false;
    }
    auth::AuthClient &signInClient = m_services->auth();

    m_diagnostics->registerForPayloads();

    m_tipStore = std::make_unique<tips::TipStore>(*m_settings);
    m_tips = std::make_unique<TipCenter>(*m_tipStore);

    m_appLock->installObservers(*qGuiApp);

    m_updater = std::make_unique<standins::SoftwareUpdater>();

    // The root view's logic, then the window.
    m_timers = std::make_unique<realtime::QtTimerSource>();
    m_signIn = std::make_unique<AuthClientSignInSource>(signInClient);
    m_signedOut = std::make_unique<SignedOutServices>(signInClient, *m_timers);
    m_root = std::make_unique<AppRootController>(*m_signIn, m_services->sessionBackend(), *m_appLock, *m_timers);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_root.get(),
                     [root = m_root.get()](Qt::ApplicationState state) {
                         root->setSceneActive(state == Qt::ApplicationActive);
                     });
    m_root->setSceneActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    // Every sign-out path unregisters the device, then ends the sign-in session; the root view
    // then resets the facade.
    const auto signOut = [this] {
        m_push->unregister([this] { m_services->auth().signOut(); });
    };
    QObject::connect(m_appLock.get(), &AppLockController::signOutRequested, &signInClient, signOut);
    QObject::connect(m_root.get(), &AppRootController::signOutRequested, &signInClient, signOut);
    // The backend ended the session (the client stack signs out): the welcome screen says why.
    QObject::connect(&m_services->facade(), &backend::FenlarkBackend::sessionRefused, &m_signedOut->signInDriver(),
                     &HostedSignInModifier::reportSessionEnded);
    m_passwordPrompt = std::make_unique<DevicePasswordPrompt>(*m_ownerCheck);

    // The signed-in window. Features register their page stores in the catalog, one line each.
    m_pageStores = std::make_unique<shell::PageStoreCatalog>();
    m_pageStores->add(savings::savingsStoreDescriptor());
    m_pageStores->add(debt::debtStoreDescriptor());
    m_pageStores->add(settings::settingsStoreDescriptor());
    m_pageStores->add(dashboard::dashboardIntelStoreDescriptor());
    m_pageStores->add(dashboard::dashboardSavingsStoreDescriptor());
    m_pageStores->add(dashboard::dashboardStoreDescriptor());
    m_pageStores->add(bankconnections::plaidConnectionsStoreDescriptor());
    m_commandCenter = std::make_unique<shell::CommandCenter>();
    m_slideOver = std::make_unique<shell::SlideOverPresenter>();
    m_breadcrumbs = std::make_unique<shell::IssueBreadcrumbs>();
    m_toasts = std::make_unique<shell::ToastActivity>();
    // The assistant follows the signed-in user and household; signing out clears it.
    m_intelligence = std::make_unique<assistant::IntelligenceStore>(*m_timers, m_settings.get());
    m_root->addSessionStore([intelligence = m_intelligence.get(), facade = &m_services->facade()](
                                SessionBackend &, const std::optional<QString> &userId,
                                const std::optional<QString> &organizationId) {
        intelligence->configure(facade, {userId, organizationId});
    });
    m_notifications = std::make_unique<notifications::NotificationStore>(*m_notificationCenter, *m_notificationDelegate,
                                                                          *m_push, *m_timers);
    m_root->addSessionStore([store = m_notifications.get(), facade = &m_services->facade()](
                                SessionBackend &, const std::optional<QString> &userId,
                                const std::optional<QString> &organizationId) {
        const auto text = [](const std::optional<QString> &id) {
            return id ? std::optional<std::string>(id->toStdString()) : std::nullopt;
        };
        store->configure(facade, text(userId), text(organizationId));
    });
    m_root->setShellFactory([this](const SignInState &state) {
        // A new person's window opens with no panel of the previous one.
        m_slideOver->close();
        shell::AuthenticatedShell::Dependencies d;
        d.backend = &m_services->facade();
        d.catalog = m_pageStores.get();
        d.commandCenter = m_commandCenter.get();
        d.slideOver = m_slideOver.get();
        d.breadcrumbs = m_breadcrumbs.get();
        d.toasts = m_toasts.get();
        d.intelligence = m_intelligence.get();
        d.settings = m_settings.get();
        d.organizationId = state.organizationId;
        d.notifications = m_notifications.get();
        d.signOut.unregisterPush = [push = m_push.get()](std::function<void()> done) { push->unregister(std::move(done)); };
        d.signOut.restorePush = [push = m_push.get()] { push->restoreAfterFailedSignOut(); };
        d.signOut.signOut = [root = m_root.get()](AppRootController::SignOutDone done) {
            root->signOut(std::move(done));
        };
        auto shell = std::make_unique<shell::AuthenticatedShell>(std::move(d));
        new notifications::NotificationShellLink(*m_deepLinks, *shell->navigator());
        return shell;
    });

    ui::registerUiSingletons(*m_theme);
    qmlRegisterSingletonInstance("Fenlark.Tips", 1, 0, "Tips", m_tips.get());

    m_engine = std::make_unique<QQmlApplicationEngine>();
    ui::prepareEngine(*m_engine);
    m_engine->setInitialProperties({
        {QStringLiteral("appLock"), QVariant::fromValue(m_appLock.get())},
        {QStringLiteral("root"), QVariant::fromValue(m_root.get())},
        {QStringLiteral("passwordPrompt"), QVariant::fromValue(m_passwordPrompt.get())},
        {QStringLiteral("backend"), QVariant::fromValue<QObject *>(&m_services->facade())},
        {QStringLiteral("signInDriver"), QVariant::fromValue(&m_signedOut->signInDriver())},
        {QStringLiteral("hostedSignIn"), QVariant::fromValue(&m_signedOut->hostedSignIn())},
        {QStringLiteral("welcomeNotices"), QVariant::fromValue(&m_signedOut->notices())},
    });
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/App/MainWindow.qml")));
    if (m_engine->rootObjects().isEmpty()) {
        qCCritical(lcApp) << "the main window could not be created";
        return false;
    }

    m_root->start();
    signInClient.load();
    return true;
}

} // namespace fenlark::app
