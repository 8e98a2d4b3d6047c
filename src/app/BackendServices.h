#pragma once

#include "platform/core/Clock.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace fenlark::auth {
class AuthClient;
class SessionStore;
} // namespace fenlark::auth
namespace fenlark::backend {
class FenlarkBackend;
}
namespace fenlark::localbackend {
class LocalBackend;
}
namespace fenlark::realtime {
class RealtimeClient;
}

namespace fenlark::app {

class SessionBackend;

// The app's client stack, built in the start-up order: the deployment (the configured one, else
// the embedded local backend on 127.0.0.1 with its data in a private folder), the sign-in client,
// then the backend facade over the real-time client with the token bridge, and the root view's
// seam over the facade. The app and its headless tests build it through this one class.
// Main thread only.
class BackendServices
{
public:
    struct Options
    {
        QString deploymentUrl; // empty: the embedded local backend
        QString publishableKey;
        QString applicationId;
        // The app's data folder; the embedded backend keeps its data in "local-backend" in it.
        QString dataFolder;
        // Where the sign-in session is kept; the system keychain when not given.
        std::shared_ptr<auth::SessionStore> sessionStore;
        // The offline snapshots' folder; the cache's own default when not given.
        std::optional<QString> snapshotFolder;
        // Whether watchNetworkPath() has the facade follow the network path.
        bool watchNetworkPath = true;
        // What time it is for the embedded backend.
        std::shared_ptr<const platform::Clock> clock = platform::systemClock();
        // Told how far the embedded backend's upgrade of data of an earlier version is, in
        // percent, on this thread, while start() or prepare() waits for it; given, those handle
        // the thread's events (but input) meanwhile, so that a window can show it.
        std::function<void(int percent)> dataUpgradeProgress;
    };

    explicit BackendServices(Options options);
    ~BackendServices();

    BackendServices(const BackendServices &) = delete;
    BackendServices &operator=(const BackendServices &) = delete;

    // Starts what needs nothing else, so that it can be done ahead, while this thread would
    // otherwise wait: the endpoint. start() does what is left; a failed endpoint is reported there.
    void prepare();

    // False, with the reason, when the deployment cannot be used or the embedded backend does
    // not start; nothing else is created then.
    bool start(QString *error = nullptr);
    // After start: the facade follows the network path from now on. Loading the system's
    // reachability backend takes a while, and no first frame needs it, so the app calls this
    // once its window has drawn.
    void watchNetworkPath();

    QUrl deploymentUrl() const { return m_deploymentUrl; }
    // Only when running on the embedded backend.
    localbackend::LocalBackend *localBackend() const { return m_localBackend.get(); }
    auth::AuthClient &auth() const { return *m_auth; }
    realtime::RealtimeClient &realtimeClient() const { return *m_realtime; }
    backend::FenlarkBackend &facade() const { return *m_facade; }
    SessionBackend &sessionBackend() const { return *m_sessionBackend; }

private:
    bool startEndpoint(QString *error);

    Options m_options;
    // The endpoint's start, once tried: its failure, empty when it started.
    std::optional<QString> m_endpointFailure;
    QUrl m_deploymentUrl;
    std::unique_ptr<localbackend::LocalBackend> m_localBackend;
    std::unique_ptr<auth::AuthClient> m_auth;
    std::shared_ptr<realtime::RealtimeClient> m_realtime;
    std::unique_ptr<backend::FenlarkBackend> m_facade;
    std::unique_ptr<SessionBackend> m_sessionBackend;
};

} // namespace fenlark::app
