/*
 * Builds the client stack from the endpoint upwards and takes it down in the opposite order. The
 * endpoint comes first because the sign-in client and the real-time client are both constructed
 * with its URL; the facade then joins the two, and the session backend wraps the facade. prepare()
 * may run ahead of start(), which calls it anyway and stops there on a failure. Following the
 * network path is a separate step that needs the facade from a successful start().
 */
#include "app/BackendServices.h"

#include "app/AppLogging.h"
#include "app/FacadeSessionBackend.h"
#include "app/PrivateFolder.h"
#include "backend/facade/AuthClientSessionSource.h"
#include "backend/facade/FenlarkBackend.h"
#include "backend/facade/FenlarkClerkConvexAuthProvider.h"
#include "backend/facade/RealtimeBackendClient.h"
#include "backend/snapshots/OfflineSnapshotCache.h"
#include "localbackend/LocalBackend.h"
#include "platform/auth/AuthClient.h"
#include "platform/auth/KeychainSessionStore.h"
#include "platform/realtime/RealtimeClient.h"

#include <QDir>
#include <QSettings>

namespace fenlark::app {

BackendServices::BackendServices(Options options)
    : m_options(std::move(options))
{
}

BackendServices::~BackendServices()
{
    // Users of the facade first, the endpoint last.
    m_sessionBackend.reset();
    m_facade.reset();
    m_realtime.reset();
    // The session source and the sign-out connection hold this client by raw pointer, so it goes
    // after the facade and this class's share of the real-time client.
    m_auth.reset();
    m_localBackend.reset();
}

void BackendServices::prepare()
{
    // Unset means not tried yet, so the endpoint is started at most once. When prepare() ran
    // early, start() finds the stored outcome here and a failure is reported, not retried.
    if (!m_endpointFailure) {
        QString failure;
        m_endpointFailure = startEndpoint(&failure) ? QString() : failure;
    }
}

bool BackendServices::start(QString *error)
{
    prepare();
    if (!m_endpointFailure->isEmpty()) {
        if (error)
            *error = *m_endpointFailure;
        return false;
    }

    // The sign-in client, configured once: its keychain service and redirect derive from the
    // application's identifier.
    const QString keychainService = m_options.applicationId + QStringLiteral(".session");
    auth::AuthConfiguration configuration{m_options.publishableKey, keychainService,
                                          QUrl(m_options.applicationId + QStringLiteral("://callback")),
                                          m_deploymentUrl};
    auto sessionStore = m_options.sessionStore ? m_options.sessionStore
                                               : std::make_shared<auth::KeychainSessionStore>(keychainService);
    m_auth = std::make_unique<auth::AuthClient>(std::move(configuration), std::move(sessionStore));

    // The facade, after the sign-in client: the real-time client gets its tokens from the
    // sign-in session through the token bridge.
    auto session = std::make_shared<backend::AuthClientSessionSource>(m_auth.get());
    // The token provider and the facade share one session source, so both follow the same sign-in.
    auto provider = std::make_shared<backend::FenlarkClerkConvexAuthProvider>(session, "convex");
    m_realtime = std::make_shared<realtime::RealtimeClient>(m_deploymentUrl, provider);
    backend::FenlarkBackend::Dependencies dependencies;
    dependencies.client = std::make_shared<backend::RealtimeBackendClient>(m_realtime);
    dependencies.snapshots = std::make_shared<snapshots::OfflineSnapshotCache>(std::make_shared<QSettings>(),
                                                                             m_options.snapshotFolder);
    dependencies.auth = session;
    // Left off during construction; watchNetworkPath() starts the monitor later.
    dependencies.watchNetworkPath = false;
    // The lambda keeps its own share of the clock, so the clock lives as long as something can
    // still ask for the time.
    dependencies.now = [clock = m_options.clock] { return clock->timePoint(); };
    m_facade = std::make_unique<backend::FenlarkBackend>(std::move(dependencies));
    // A session the backend no longer accepts is over: trying again cannot help. The root view
    // then resets the facade, which keeps the offline snapshots for the next sign-in.
    QObject::connect(m_facade.get(), &backend::FenlarkBackend::sessionRefused, m_auth.get(),
                     [auth = m_auth.get()] { auth->signOut(); });
    m_sessionBackend = std::make_unique<FacadeSessionBackend>(*m_facade);
    return true;
}

void BackendServices::watchNetworkPath()
{
    // Does nothing before a successful start(), as there is no facade yet.
    if (m_options.watchNetworkPath && m_facade)
        m_facade->startPathMonitor();
}

bool BackendServices::startEndpoint(QString *error)
{
    // Stores the reason if the caller asked for one and returns false, so each failure below is a
    // single return.
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!m_options.deploymentUrl.isEmpty()) {
        m_deploymentUrl = QUrl(m_options.deploymentUrl);
        if (!m_deploymentUrl.isValid())
            return fail(QStringLiteral("the deployment URL is not a valid URL"));
        return true;
    }
    // No deployment configured: the embedded local backend, its data private to this user.
    const QString backendFolder = QDir(m_options.dataFolder).filePath(QStringLiteral("local-backend"));
    // The outer folder is made first because the other lies inside it: "/data" gives
    // "/data/local-backend". If the first fails, the second is not tried.
    if (!ensurePrivateFolder(m_options.dataFolder) || !ensurePrivateFolder(backendFolder))
        return fail(QStringLiteral("cannot make the private data folder ") + m_options.dataFolder);
    localbackend::LocalBackend::Options options;
    options.dataFolder = backendFolder;
    options.clock = m_options.clock;
    options.handlesEventsWhileStarting = bool(m_options.dataUpgradeProgress);
    m_localBackend = std::make_unique<localbackend::LocalBackend>(options);
    // Connected before start(), because the progress is reported while start() is still waiting.
    if (m_options.dataUpgradeProgress)
        QObject::connect(m_localBackend.get(), &localbackend::LocalBackend::dataUpgradeProgressed, m_localBackend.get(),
                         m_options.dataUpgradeProgress);
    QString reason;
    if (!m_localBackend->start(0, &reason)) {
        // A backend that failed to start is not kept, so localBackend() returns null afterwards.
        m_localBackend.reset();
        return fail(QStringLiteral("the local backend did not start: ") + reason);
    }
    // Asked for only once the backend runs; from here on both kinds of deployment are used through
    // the same URL.
    m_deploymentUrl = m_localBackend->deploymentUrl();
    qCInfo(lcApp) << "running on the embedded local backend at" << m_deploymentUrl.toString();
    return true;
}

} // namespace fenlark::app
