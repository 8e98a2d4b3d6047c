#include "app/FenlarkApp.h"
#include "app/IncubationPacer.h"

#include "app/AppLockAccess.h"
#include "app/AppLockController.h"
#include "app/AppLogging.h"
#include "app/AppRootController.h"
#include "app/AuthProfileEditor.h"
#include "app/BackendServices.h"
#include "app/DataUpdateProgress.h"
#include "app/DevicePasswordPrompt.h"
#include "app/LocalDataNotices.h"
#include "app/PortalSystemAppearance.h"
#include "app/PrivateFolder.h"
#include "app/SignInSource.h"
#include "app/WindowFit.h"
#include "app/tips/TipCenter.h"
#include "app/welcome/HostedSignInModifier.h"
#include "app/welcome/SignedOutServices.h"
#include "app/welcome/WelcomeFonts.h"
#include "app/welcome/WelcomeNotices.h"
#include "app/welcome/StandInHostedAuthentication.h"
#include "backend/calls/BackendErrorText.h"
#include "backend/facade/FenlarkBackend.h"
#include "backend/records/PosixDateFormatter.h"
#include "backend/snapshots/OfflineSnapshotCache.h"
#include "features/accounts/AccountsFeature.h"
#include "features/categories/CategoriesFeature.h"
#include "features/assistant/AssistantFeature.h"
#include "features/bankconnections/BankConnectionsFeature.h"
#include "features/dashboard/DashboardFeature.h"
#include "features/debt/DebtFeature.h"
#include "features/investments/InvestmentsFeature.h"
#include "features/household/HouseholdFeature.h"
#include "features/inbox/InboxFeature.h"
#include "features/insights/InsightsFeature.h"
#include "features/import/ImportFeature.h"
#include "features/monthclose/MonthCloseFeature.h"
#include "features/notifications/NotificationsFeature.h"
#include "features/recurring/RecurringFeature.h"
#include "features/savings/SavingsFeature.h"
#include "features/settings/SettingsFeature.h"
#include "features/support/SupportFeature.h"
#include "features/transactionforms/TransactionFormsFeature.h"
#include "features/transactions/TransactionsFeature.h"
#include "localbackend/functions/bankconnections/LinkResponder.h"
#include "localbackend/LocalBackend.h"
#include "platform/appearance/AppearancePortal.h"
#include "platform/auth/AuthClient.h"
#include "platform/core/DayClock.h"
#include "platform/devicelock/PasswordDeviceOwnerCheck.h"
#include "platform/realtime/QtTimerSource.h"
#include "platform/tips/TipStore.h"
#include "shell/AuthenticatedShell.h"
#include "shell/CommandCenter.h"
#include "shell/ToastActivity.h"
#include "shell/FeatureRegistry.h"
#include "shell/ProfileEditor.h"
#include "shell/SlideOverPresenter.h"
#include "ui/BrandFontLoader.h"
#include "ui/DateText.h"
#include "ui/EngineSingletons.h"
#include "ui/FontMemory.h"
#include "ui/QmlPluginPrefetch.h"
#include "ui/Theme.h"
#include "ui/ThemePreferenceStore.h"
#include "ui/UiQml.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace fenlark::app {

namespace {

// When the root starts if the window has drawn no frame by then.
constexpr std::chrono::milliseconds kRootStartAtTheLatest{1000};

QUrl mainWindowUrl() { return QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/App/MainWindow.qml")); }

// Runs `steps` one at a time until `views` have loaded, answering the engine's loader thread in
// between: it waits on this thread to set up each module it imports, so while this thread is
// busy the loading stands still. What is left runs after. Then `spareWork`, the same way, but
// only while they still load: what is left of it is not needed.
void runWhileLoading(const std::vector<const QQmlComponent *> &views, const std::vector<std::function<void()>> &steps,
                     const std::vector<std::function<void()>> &spareWork = {})
{
    // Only the loader's calls and timers; input, and sockets (a termination request among
    // them), wait for the event loop.
    constexpr QEventLoop::ProcessEventsFlags answerOnly =
        QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;
    const auto loading = [&views] {
        return std::any_of(views.begin(), views.end(), [](const QQmlComponent *view) { return view && view->isLoading(); });
    };
    auto next = steps.begin();
    auto spare = spareWork.begin();
    while (loading()) {
        if (next != steps.end())
            (*next++)();
        else if (spare != spareWork.end())
            (*spare++)();
        else {
            QCoreApplication::processEvents(answerOnly | QEventLoop::WaitForMoreEvents);
            continue;
        }
        QCoreApplication::processEvents(answerOnly);
    }
    for (; next != steps.end(); ++next)
        (*next)();
}

} // namespace

FenlarkApp::FenlarkApp()
    : FenlarkApp(Options{})
{
}

FenlarkApp::FenlarkApp(Options options)
    : m_clock(options.clock ? std::move(options.clock) : platform::systemClock())
    , m_dayClock(std::make_unique<platform::DayClock>(
          platform::DayClock::Dependencies{[clock = m_clock] { return clock->now(); }, {}}))
{
    // A refusal about a month names it in full, as the app's sentences name a month.
    backend::setMonthKeyNamer(&ui::DateText::monthOfKeyText);
}

FenlarkApp::~FenlarkApp()
{
    // Tearing the scene down takes a moment; the person who quit sees the window go at once.
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->hide();
    // The window and its bindings go before the objects they read; the backend endpoint last.
    m_windowViewsAhead.clear();
    m_dataUpdateWindow.reset();
    m_dataUpdate.reset();
    m_signedInViews.reset();
    m_gateViews.reset();
    m_engine.reset();
    m_passwordPrompt.reset();
    m_localDataNotices.reset();
    m_root.reset();
    m_slideOver.reset();
    m_features.reset();
    m_toasts.reset();
    m_commandCenter.reset();
    m_signedOut.reset();
    m_signIn.reset();
    m_timers.reset();
    m_tips.reset();
    m_tipStore.reset();
    m_themePreference.reset();
    m_theme.reset();
    m_systemAppearance.reset();
    m_appearancePortal.reset();
    m_appLock.reset();
    m_ownerCheck.reset();
    // The client stack last: the facade and the sign-in client, then the embedded backend.
    m_services.reset();
    m_pluginPrefetch.reset();
}

QUrl FenlarkApp::deploymentUrl() const
{
    return m_services ? m_services->deploymentUrl() : QUrl();
}

void FenlarkApp::showDataUpdate(int percent)
{
    if (!m_dataUpdate) {
        m_dataUpdate = std::make_unique<DataUpdateProgress>();
        QQmlComponent view(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/App/DataUpdateWindow.qml")));
        m_dataUpdateWindow.reset(view.createWithInitialProperties({{QStringLiteral("progress"), QVariant::fromValue(m_dataUpdate.get())}}));
        if (!m_dataUpdateWindow)
            qCWarning(lcApp).noquote() << "the data update's splash did not open:" << view.errorString();
    }
    m_dataUpdate->report(percent);
}

void FenlarkApp::loadSignedInViewsAhead()
{
    if (m_signedInViews)
        return;
    // On the engine's loader thread, so a remembered person's window does not wait for them.
    m_signedInViews = std::make_unique<QQmlComponent>(
        m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/App/SignedInWorld.qml")), QQmlComponent::Asynchronous);
    m_gateViews = std::make_unique<QQmlComponent>(
        m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/App/SignedInGateView.qml")), QQmlComponent::Asynchronous);
}

bool FenlarkApp::start()
{
    const QString dataFolder = prepareProcess();
    // Someone was signed in when the app last ran, so most likely still is: the signed-in
    // window's views are loaded at once rather than when the keychain has answered.
    const bool likelySignedIn = snapshots::OfflineSnapshotCache::remembersScope(*m_settings);
    prefetchWindowLibraries(likelySignedIn);
    // Start-up order: lock, theme, tips, the QML engine, sign-in client, backend, lock observers,
    // then the features of the signed-in window (support's diagnostics and updater first).
    buildLockAndLook();
    const std::unique_ptr<QQmlComponent> mainWindowViews = buildEngine(likelySignedIn);
    if (!startBackend(dataFolder, likelySignedIn, *mainWindowViews))
        return false;
    m_appLock->installObservers(*qGuiApp);
    buildRoot();
    registerFeatures(dataFolder);
    attachFeaturesToRoot();
    buildShellFactory();
    if (!loadMainWindow())
        return false;
    startRootOnFirstFrame();
    return true;
}

QString FenlarkApp::prepareProcess()
{
    // No organisation name, so the data folder is one level (~/.local/share/Fenlark). QSettings
    // takes the domain in its place, so preferences stay in ~/.config/Fenlark/Fenlark.conf.
    QGuiApplication::setOrganizationName(QString());
    QGuiApplication::setOrganizationDomain(QStringLiteral("Fenlark"));
    QGuiApplication::setApplicationName(QStringLiteral("Fenlark"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppConfig::kApplicationId));
    m_config = AppConfig::fromEnvironment();
    // The month and day keys' formatters (calendar, time zone and number data) are wanted by
    // the first features registered; they are made and first used meanwhile on a thread of
    // their own (they are safe to use from any thread).
    m_keyFormatters = std::jthread([] {
        records::monthKeyFormatter().format(std::chrono::system_clock::time_point{});
        records::dayKeyFormatter().parse("2000-01-01");
    });
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Earlier versions kept their data one level deeper; it moves up once, before anything opens it.
    if (!moveFolderContents(QDir(dataFolder).filePath(QStringLiteral("Fenlark")), dataFolder))
        qCWarning(lcApp) << "some data of an earlier version stayed in its old folder";
    m_settings = std::make_unique<QSettings>();
    // Like the data, the preferences are for their owner only.
    if (!ensurePrivateFolder(QFileInfo(m_settings->fileName()).absolutePath())
        || !ensurePrivateFile(m_settings->fileName()))
        qCWarning(lcApp) << "cannot make the preferences file private";
    return dataFolder;
}

void FenlarkApp::prefetchWindowLibraries(bool likelySignedIn)
{
    // The Qt modules the window's views import that come with a plugin of their own: their
    // libraries are loaded meanwhile, so the engine's loader does not wait on them.
    QStringList pluginModules{QStringLiteral("QtQml.WorkerScript"), QStringLiteral("QtQuick.Window"),
                              QStringLiteral("QtQuick.Shapes"), QStringLiteral("QtQuick.Templates")};
    if (likelySignedIn)
        pluginModules << QStringLiteral("QtQuick.Layouts") << QStringLiteral("QtQuick.Controls")
                      << QStringLiteral("QtQuick.Controls.Fusion") << QStringLiteral("QtQuick.Controls.Basic")
                      << QStringLiteral("QtQuick.Controls.impl") << QStringLiteral("QtQuick.Controls.Fusion.impl");
    // The image format plugins too: the window's first image asks for all of them.
    m_pluginPrefetch = std::make_unique<ui::QmlPluginPrefetch>(std::move(pluginModules), QStringList{QStringLiteral("imageformats")});
    // The brand fonts are read while the rest is built; the window waits for them below.
    m_fonts = std::make_unique<ui::BrandFontLoader>();
    m_fonts->startLoading();
}

void FenlarkApp::buildLockAndLook()
{
    m_ownerCheck = std::make_unique<devicelock::PasswordDeviceOwnerCheck>();
    m_appLock = std::make_unique<AppLockController>(*m_settings, *m_ownerCheck);

    m_appearancePortal = std::make_unique<appearance::AppearancePortal>();
    m_systemAppearance = std::make_unique<PortalSystemAppearance>(*m_appearancePortal);
    m_theme = std::make_unique<ui::Theme>(*m_systemAppearance);
    m_themePreference = std::make_unique<ui::ThemePreferenceStore>(*m_settings, *m_theme);
    m_tipStore = std::make_unique<tips::TipStore>(*m_settings);
    m_tips = std::make_unique<TipCenter>(*m_tipStore);
}

std::unique_ptr<QQmlComponent> FenlarkApp::buildEngine(bool likelySignedIn)
{
    // The engine with the singletons its views name, now: the main window's views load on the
    // engine's loader thread while the backend's endpoint starts. The singletons are this
    // run's, given to its engine: the types outlive it in the process.
    static const bool tipsRegistered = [] {
        ui::registerEngineSingleton<TipCenter>("Fenlark.Tips", "Tips");
        return true;
    }();
    Q_UNUSED(tipsRegistered);
    // Tooltips in the kit's look; the other controls as Fusion draws them. Set once per process:
    // Qt takes no style after its first engine has loaded the controls.
    const QString style = QStringLiteral("Fenlark.Style");
    if (QQuickStyle::name() != style)
        QQuickStyle::setStyle(style);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Before any window: a window gives an engine without one its own pacing.
    m_incubation = std::make_unique<IncubationPacer>();
    m_engine->setIncubationController(m_incubation.get());
    ui::prepareEngine(*m_engine, *m_theme, m_clock, m_dayClock.get());
    ui::setEngineSingleton(*m_engine, "Tips", m_tips.get());
    auto mainWindowViews = std::make_unique<QQmlComponent>(m_engine.get(), mainWindowUrl(), QQmlComponent::Asynchronous);
    if (likelySignedIn)
        loadSignedInViewsAhead();
    return mainWindowViews;
}

bool FenlarkApp::startBackend(const QString &dataFolder, bool likelySignedIn, const QQmlComponent &mainWindowViews)
{
    // The sign-in client's configuration, then the one backend facade over the deployment.
    BackendServices::Options services;
    services.deploymentUrl = m_config.deploymentUrl;
    services.publishableKey = m_config.authPublishableKey;
    services.applicationId = QString::fromLatin1(AppConfig::kApplicationId);
    services.dataFolder = dataFolder;
    services.clock = m_clock;
    services.dataUpgradeProgress = [this](int percent) { showDataUpdate(percent); };
    m_services = std::make_unique<BackendServices>(std::move(services));
    // While the views load: the endpoint, then, once the brand fonts are registered, the
    // engines of the fonts the welcome screen's text is laid out in (each a face file read and
    // its metrics), one at a time; not for a launch that most likely shows no welcome.
    std::vector<std::function<void()>> whileLoading{[this] { m_services->prepare(); },
                                                    [this] { m_fonts->load(); }};
    std::vector<std::function<void()>> spareWork;
    if (!likelySignedIn) {
        for (const WelcomeFont &font : welcomeFonts())
            whileLoading.emplace_back([this, font] { QFontMetricsF(font.in(*m_theme)).height(); });
    } else {
        // The signed-in window's views load too, so the wait is long enough for the work its
        // first screen would otherwise do first: the engines of the fonts the last launch's
        // first screen used.
        for (const ui::kit::BrandFont::CacheKey &key : ui::FontMemory::remembered(*m_settings))
            spareWork.emplace_back([this, key] { ui::FontMemory::load(m_theme->fonts(), key); });
    }
    // The main window's views, and with them those of a signed-in window to come.
    runWhileLoading({&mainWindowViews, m_signedInViews.get()}, whileLoading, spareWork);
    QString error;
    const bool started = m_services->start(&error);
    // The data is up to date (or could not be brought up to date): the splash of its update goes.
    m_dataUpdateWindow.reset();
    m_dataUpdate.reset();
    if (!started) {
        qCCritical(lcApp).noquote() << "the backend did not start:" << error;
        return false;
    }
    // The remembered sign-in is read on the keychain's thread while the rest is built; its
    // answer comes through the event loop, once everything below listens.
    m_services->auth().load();
    return true;
}

void FenlarkApp::buildRoot()
{
    auth::AuthClient &signInClient = m_services->auth();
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
    if (localbackend::LocalBackend *local = m_services->localBackend()) {
        m_localDataNotices = std::make_unique<LocalDataNotices>([root = m_root.get()](const QString &message) {
            if (!root->shell())
                return false;
            root->shell()->showNotice(message);
            return true;
        });
        LocalDataNotices *notices = m_localDataNotices.get();
        QObject::connect(local, &localbackend::LocalBackend::unreadableRecordsFound, m_root.get(),
                         [notices](int count) { notices->unreadableRecordsFound(count); }, Qt::QueuedConnection);
        QObject::connect(local, &localbackend::LocalBackend::dataFileDamageFound, m_root.get(),
                         [notices] { notices->dataFileDamageFound(); }, Qt::QueuedConnection);
        QObject::connect(m_root.get(), &AppRootController::shellChanged, m_root.get(), [notices] { notices->windowOpened(); });
        // What the start read already (an import left unfinished, say).
        notices->unreadableRecordsFound(local->unreadableRecords());
    }
    // Every sign-out path runs the features' sign-out steps, then ends the sign-in session; the
    // root view then resets the facade. The registry is made next, before any sign-out can run.
    const auto signOut = [this] {
        m_features->runSignOutSteps([this] { m_services->auth().signOut(); });
    };
    QObject::connect(m_appLock.get(), &AppLockController::signOutRequested, &signInClient, signOut);
    QObject::connect(m_root.get(), &AppRootController::signOutRequested, &signInClient, signOut);
    // The backend ended the session (the client stack signs out): the welcome screen says why.
    QObject::connect(&m_services->facade(), &backend::FenlarkBackend::sessionRefused, &m_signedOut->signInDriver(),
                     &HostedSignInModifier::reportSessionEnded);
    m_passwordPrompt = std::make_unique<DevicePasswordPrompt>(*m_ownerCheck);
}

void FenlarkApp::registerFeatures(const QString &dataFolder)
{
    // The signed-in window. Each feature registers itself, one line each.
    std::optional<QUrl> linkResponder;
    if (localbackend::LocalBackend *local = m_services->localBackend())
        linkResponder = local->linkResponder().origin();
    m_features = std::make_unique<shell::FeatureRegistry>(
        shell::FeatureRegistry::Services{&m_services->facade(), m_timers.get(), m_settings.get(),
                                         QString::fromLatin1(AppConfig::kApplicationId), m_config.websiteOrigin,
                                         linkResponder, dataFolder, m_services->localBackend() != nullptr, m_clock,
                                         m_dayClock.get()});
    // The settings page turns the lock on and off through the small shell interface.
    m_features->provide<shell::AppLock>(m_features->own(std::make_unique<AppLockAccess>(*m_appLock)));
    // The account category's profile sheet changes the name through the sign-in client.
    m_features->provide<shell::ProfileEditor>(m_features->own(std::make_unique<AuthProfileEditor>(m_services->auth())));
    support::registerSupport(*m_features);
    household::registerHousehold(*m_features);
    assistant::registerAssistant(*m_features);
    notifications::registerNotifications(*m_features);
    savings::registerSavings(*m_features);
    debt::registerDebt(*m_features);
    recurring::registerRecurring(*m_features);
    investments::registerInvestments(*m_features);
    settings::registerSettings(*m_features);
    dashboard::registerDashboard(*m_features);
    bankconnections::registerBankConnections(*m_features);
    transactionforms::registerTransactionForms(*m_features);
    transactions::registerTransactions(*m_features);
    accounts::registerAccounts(*m_features);
    categories::registerCategories(*m_features);
    inbox::registerInbox(*m_features);
    imports::registerImport(*m_features);
    insights::registerInsights(*m_features);
    monthclose::registerMonthClose(*m_features);
    m_features->setTipView(QStringLiteral("MonthlySpendingPagerTip"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Tips/MonthlySpendingPagerTipView.qml")));
    // And what the signed-in window builds by address at once, after them: the page it most
    // likely opens on and the features' overlays.
    if (m_signedInViews) {
        QList<QUrl> views = m_features->overlays();
        views.prepend(shell::AuthenticatedShell::openingPageView(*m_settings, *m_features));
        for (const QUrl &view : std::as_const(views))
            if (!view.isEmpty())
                m_windowViewsAhead.push_back(std::make_unique<QQmlComponent>(m_engine.get(), view, QQmlComponent::Asynchronous));
    }
}

void FenlarkApp::attachFeaturesToRoot()
{
    for (const shell::FeatureRegistry::SessionHook &hook : m_features->sessionHooks())
        m_root->addSessionStore([hook](SessionBackend &, const std::optional<QString> &userId,
                                       const std::optional<QString> &organizationId) { hook(userId, organizationId); });
    // A household switch from the settings runs through the signed-in user's gate.
    const auto attachGate = [features = m_features.get(), root = m_root.get()] {
        household::attachHouseholdGate(*features, root->gate());
    };
    QObject::connect(m_root.get(), &AppRootController::gateChanged, m_root.get(), attachGate);
    attachGate();
    // The household gate ends push registration before its sign-out, as the window does.
    m_root->setGateOptions({[this](std::function<void()> done) { m_features->runSignOutSteps(std::move(done)); },
                            [this] { m_features->undoSignOutSteps(); }, m_config.contactUrl()});
}

void FenlarkApp::buildShellFactory()
{
    m_commandCenter = std::make_unique<shell::CommandCenter>();
    m_slideOver = std::make_unique<shell::SlideOverPresenter>();
    m_breadcrumbs = std::make_unique<shell::IssueBreadcrumbs>();
    m_toasts = std::make_unique<shell::ToastActivity>();
    m_root->setShellFactory([this](const SignInState &state) {
        // A new person's window opens with no panel of the previous one.
        m_slideOver->close();
        shell::AuthenticatedShell::Dependencies d;
        d.backend = &m_services->facade();
        d.features = m_features.get();
        d.commandCenter = m_commandCenter.get();
        d.slideOver = m_slideOver.get();
        d.breadcrumbs = m_breadcrumbs.get();
        d.toasts = m_toasts.get();
        d.settings = m_settings.get();
        d.organizationId = state.organizationId;
        d.signOut.signOut = [root = m_root.get()](AppRootController::SignOutDone done) {
            root->signOut(std::move(done));
        };
        return std::make_unique<shell::AuthenticatedShell>(std::move(d));
    });
}

bool FenlarkApp::loadMainWindow()
{
    if (!m_fonts->load())
        qCWarning(lcApp) << "brand fonts incomplete; text falls back to the system font";
    const WindowFit initialFit = WindowFit::beforeShown();
    m_engine->setInitialProperties({
        {QStringLiteral("appLock"), QVariant::fromValue(m_appLock.get())},
        {QStringLiteral("root"), QVariant::fromValue(m_root.get())},
        {QStringLiteral("passwordPrompt"), QVariant::fromValue(m_passwordPrompt.get())},
        {QStringLiteral("backend"), QVariant::fromValue<QObject *>(&m_services->facade())},
        {QStringLiteral("signInDriver"), QVariant::fromValue(&m_signedOut->signInDriver())},
        {QStringLiteral("hostedSignIn"), QVariant::fromValue(&m_signedOut->hostedSignIn())},
        {QStringLiteral("welcomeNotices"), QVariant::fromValue(&m_signedOut->notices())},
        // At its intended size where the screen has room for it, else at what fits.
        {QStringLiteral("width"), initialFit.size.width()},
        {QStringLiteral("height"), initialFit.size.height()},
        {QStringLiteral("minimumWidth"), initialFit.minimum.width()},
        {QStringLiteral("minimumHeight"), initialFit.minimum.height()},
    });
    // The window opens under its launch splash.
    m_root->setLaunchCovered(true);

    m_engine->load(mainWindowUrl());
    if (m_engine->rootObjects().isEmpty()) {
        qCCritical(lcApp) << "the main window could not be created";
        return false;
    }
    // The file selector the engine set up with its first load looks for "+variant" folders
    // beside every file it loads after; the app has none, and each look-up is loader time.
    // The file dialog's look stays: it only compares a path.
    for (QQmlAbstractUrlInterceptor *interceptor : m_engine->urlInterceptors())
        if (interceptor != &ui::fileDialogLook())
            m_engine->removeUrlInterceptor(interceptor);
    return true;
}

void FenlarkApp::startRootOnFirstFrame()
{
    // The signed-in window's views load ahead once someone is signed in, else once the window
    // has drawn its first frame: the welcome screen's does not share the loader with them.
    QObject::connect(m_root.get(), &AppRootController::isSignedInChanged, m_engine.get(), [this] {
        if (m_root->isSignedIn())
            loadSignedInViewsAhead();
    });
    // The root builds the worlds (a remembered person's window holds the window's thread for
    // a while) once the window has drawn its splash, so a relaunch shows the splash at once,
    // not a black window; a window that draws nothing yet (hidden at start) waits a second.
    const auto startRoot = [root = m_root.get()] {
        if (!root->isStarted())
            root->start();
    };
    QTimer::singleShot(kRootStartAtTheLatest, m_root.get(), startRoot);
    if (auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst())) {
        // By its first frame the window manager has framed the window: the frame must fit too.
        QObject::connect(window, &QQuickWindow::frameSwapped, m_engine.get(), [this, window, startRoot] {
            WindowFit::apply(*window);
            loadSignedInViewsAhead();
            startRoot();
            m_services->watchNetworkPath();
        }, Qt::SingleShotConnection);
        // The fonts of the signed-in window's first frame, for the next launch to load ahead.
        QObject::connect(m_root.get(), &AppRootController::shellChanged, window, [this, window] {
            if (!m_root->shell() || m_fontsRemembered)
                return;
            m_fontsRemembered = true;
            QObject::connect(window, &QQuickWindow::frameSwapped, m_engine.get(),
                             [this] { ui::FontMemory::remember(*m_settings, m_theme->fonts()); },
                             Qt::SingleShotConnection);
        });
    } else {
        startRoot();
        m_services->watchNetworkPath();
    }
}

} // namespace fenlark::app
