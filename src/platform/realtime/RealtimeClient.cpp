/*
 * Splits the work between two threads: login state, provider calls and signals stay on the thread
 * that created the client, while a SyncEngine on m_thread does the network work. Calls cross over
 * in both directions as queued events. A login takes a new serial, gets a token from the provider,
 * hands it to the engine and counts as authenticated once the engine confirms that serial.
 * Queries, mutations and actions go to the engine without touching the login state.
 */
#include "platform/realtime/RealtimeClient.h"

#include "platform/Logging.h"

#include <QCoreApplication>

namespace fenlark::realtime {

// When syncUrlFor rejects the URL, m_engine stays null and the thread never starts. Posts then do
// nothing, and mutations and actions answer with an internal error.
RealtimeClient::RealtimeClient(QUrl deploymentUrl, std::shared_ptr<AuthProvider> auth, ClientOptions options,
                               QObject *parent)
    : QObject(parent), m_auth(std::move(auth)), m_options(options.withDefaults())
{
    qRegisterMetaType<AuthState>();
    qRegisterMetaType<WebSocketState>();
    const auto syncUrl = SyncEngine::syncUrlFor(deploymentUrl);
    if (!syncUrl) {
        qCWarning(lcRealtime) << "not a deployment URL:" << deploymentUrl.toString();
        return;
    }
    m_thread.setObjectName(QStringLiteral("fenlark-realtime"));
    QPointer<RealtimeClient> self(this);
    // Engine callbacks come on the client's thread; authentication belongs to this one.
    auto onMain = [self](auto fn) {
        if (self)
            QMetaObject::invokeMethod(self.data(), std::move(fn), Qt::QueuedConnection);
    };
    SyncEngine::Callbacks callbacks;
    callbacks.webSocketState = [self, onMain](WebSocketState state) {
        onMain([self, state] {
            if (self && self->m_webSocketState != state) {
                self->m_webSocketState = state;
                self->m_webSocketSubject.send(state);
                Q_EMIT self->webSocketStateChanged(state);
            }
        });
    };
    callbacks.authConfirmed = [self, onMain](std::uint64_t serial) {
        onMain([self, serial] {
            if (self)
                self->onAuthConfirmed(serial);
        });
    };
    callbacks.authRefused = [self, onMain](std::uint64_t serial, const std::string &) {
        onMain([self, serial] {
            if (self)
                self->onAuthRefused(serial);
        });
    };
    callbacks.unreachable = [self, onMain] {
        onMain([self] {
            if (self)
                self->onUnreachable();
        });
    };
    callbacks.refreshDue = [self, onMain](std::uint64_t serial) {
        onMain([self, serial] {
            if (self)
                self->onRefreshDue(serial);
        });
    };
    // No parent is passed, since Qt cannot move an object that has one to another thread. The move
    // comes before the first post, so start() already runs on the client's thread.
    m_engine = new SyncEngine(*syncUrl, m_options, std::move(callbacks));
    m_engine->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_engine, &QObject::deleteLater);
    m_thread.start();
    post([](SyncEngine &engine) { engine.start(); });
}

// The engine is deleted on its own thread and the call waits for that, so no engine callback runs
// while the members go. The thread is stopped next, because a QThread must not be destroyed while
// running. On the client's thread itself the blocking call would deadlock.
RealtimeClient::~RealtimeClient()
{
    if (m_engine) {
        QMetaObject::invokeMethod(m_engine, [engine = m_engine] { delete engine; }, Qt::BlockingQueuedConnection);
        m_engine = nullptr;
        m_thread.quit();
        m_thread.wait();
    }
}

// Calls posted from one thread run in the order posted. The engine is the receiver, so Qt drops
// calls still queued when it is deleted.
void RealtimeClient::post(std::function<void(SyncEngine &)> work)
{
    if (!m_engine)
        return;
    QMetaObject::invokeMethod(m_engine, [engine = m_engine, work = std::move(work)] { work(*engine); },
                              Qt::QueuedConnection);
}

// Capturing the reference works because the call returns only after the work has run.
void RealtimeClient::runOnClientThread(const std::function<void(SyncEngine &)> &work)
{
    if (!m_engine)
        return;
    QMetaObject::invokeMethod(m_engine, [engine = m_engine, &work] { work(*engine); }, Qt::BlockingQueuedConnection);
}

// Equal states are dropped. The refused flag is compared too, so going from plain Unauthenticated
// to refused is still announced. The member is set first, so listeners that read it see the new
// state.
void RealtimeClient::setAuthState(AuthState state)
{
    if (m_authState == state)
        return;
    m_authState = std::move(state);
    m_authSubject.send(m_authState);
    Q_EMIT authStateChanged(m_authState);
}

void RealtimeClient::login(AuthProvider::LoginCallback done) { startLogin(false, std::move(done)); }

void RealtimeClient::loginFromCache(AuthProvider::LoginCallback done) { startLogin(true, std::move(done)); }

// A provider success leaves the state at Loading; onAuthConfirmed makes it Authenticated. An
// answer with an outdated serial changes no state: if a login takes serial 1 and a logout raises
// it to 2, the login's late answer cannot sign in again.
void RealtimeClient::startLogin(bool fromCache, AuthProvider::LoginCallback done)
{
    const auto serial = ++m_authSerial;
    m_authRetries = 0;
    m_pendingResult.reset();
    m_tokenFetchTimer.reset();
    m_lastTokenFetchMs = m_options.nowMs();
    setAuthState({AuthState::Kind::Loading, {}});
    QPointer<RealtimeClient> self(this);
    auto answer = [self, serial, done = std::move(done)](Expected<AuthProvider::LoginResult, std::string> result) {
        if (self && serial == self->m_authSerial) {
            if (result) {
                self->m_pendingResult = *result;
                self->m_currentToken = self->m_auth->extractIdToken(*result);
                self->post([token = self->m_currentToken, serial](SyncEngine &e) { e.setAuthToken(token, serial); });
            } else {
                qCInfo(lcAuth) << "login failed";
                self->m_currentToken.clear();
                self->post([serial](SyncEngine &e) { e.setAuthToken(std::nullopt, serial); });
                self->setAuthState({AuthState::Kind::Unauthenticated, {}});
            }
        }
        // This stands outside the serial check, so the caller hears back even after a newer login
        // or logout. It comes last because it moves the result away.
        if (done)
            done(std::move(result));
    };
    if (!m_auth) {
        answer(Unexpected(QCoreApplication::translate("RealtimeClient", "No authentication provider").toStdString()));
        return;
    }
    if (fromCache)
        m_auth->loginFromCache(std::move(answer));
    else
        m_auth->login(std::move(answer));
}

// The state changes before the provider is asked, so it does not depend on the provider's answer.
// The new serial shuts out login and refresh answers still on their way.
void RealtimeClient::logout(std::function<void()> done)
{
    const auto serial = ++m_authSerial;
    m_pendingResult.reset();
    m_currentToken.clear();
    m_tokenFetchTimer.reset();
    post([serial](SyncEngine &e) { e.setAuthToken(std::nullopt, serial); });
    setAuthState({AuthState::Kind::Unauthenticated, {}});
    if (m_auth)
        m_auth->logout(std::move(done));
    else if (done)
        done();
}

// The serial alone is not enough: giveUpRefused clears the pending result but keeps the serial,
// and a confirmation arriving after that must not sign in.
void RealtimeClient::onAuthConfirmed(std::uint64_t serial)
{
    if (serial != m_authSerial || !m_pendingResult)
        return;
    m_authRetries = 0;
    if (m_authState.kind == AuthState::Kind::Authenticated) {
        // A refreshed token: the session goes on, nobody needs to start over.
        m_authState.loginResult = *m_pendingResult;
        return; // the subject keeps the first result: the identity did not change
    }
    setAuthState({AuthState::Kind::Authenticated, *m_pendingResult});
}

// Tries up to maxAuthRetries fresh tokens under the same serial. With the default of 2, the first
// and second refusals each fetch a token and the third gives up. A failed fetch or a repeated
// token counts as a refusal too, which keeps the loop finite.
void RealtimeClient::onAuthRefused(std::uint64_t serial)
{
    if (serial != m_authSerial || !m_auth)
        return;
    if (m_authRetries >= m_options.maxAuthRetries) {
        giveUpRefused(serial);
        return;
    }
    ++m_authRetries;
    // The refused token may still sit in a cache: only one fetched anew can help.
    const std::string refused = m_currentToken;
    QPointer<RealtimeClient> self(this);
    fetchFreshToken(serial, [self, serial, refused](Expected<AuthProvider::LoginResult, std::string> result) {
        if (!self || serial != self->m_authSerial)
            return;
        const std::string token = result ? self->m_auth->extractIdToken(*result) : std::string();
        if (!result || token.empty() || token == refused) {
            // No other token to offer: as good as another refusal.
            self->onAuthRefused(serial);
            return;
        }
        self->m_pendingResult = *result;
        self->m_currentToken = token;
        self->post([token, serial](SyncEngine &e) { e.setAuthToken(token, serial); });
    });
}

void RealtimeClient::giveUpRefused(std::uint64_t serial)
{
    qCInfo(lcAuth) << "the backend keeps refusing the session's tokens";
    m_pendingResult.reset();
    m_currentToken.clear();
    m_tokenFetchTimer.reset();
    post([serial](SyncEngine &e) { e.setAuthToken(std::nullopt, serial); });
    setAuthState({AuthState::Kind::Unauthenticated, {}, true});
}

// Spaces fetches by minTokenFetchInterval, counted from the last login or fetch. With the default
// 5000 ms and a fetch 2000 ms ago, a timer waits 3000 ms and then calls this again, which checks
// the clock anew.
void RealtimeClient::fetchFreshToken(std::uint64_t serial, AuthProvider::LoginCallback done)
{
    const std::int64_t now = m_options.nowMs();
    const std::int64_t floorMs = std::int64_t(std::chrono::milliseconds(m_options.minTokenFetchInterval).count());
    // A clock that went back counts as time enough.
    const std::int64_t since = m_lastTokenFetchMs ? now - *m_lastTokenFetchMs : floorMs;
    if (since >= 0 && since < floorMs) {
        QPointer<RealtimeClient> self(this);
        // The member must keep the handle, since a dropped one cancels its timer. Starting another
        // wait replaces it and so cancels the earlier wait.
        m_tokenFetchTimer = m_options.timers->start(std::chrono::milliseconds(floorMs - since),
                                                    [self, serial, done = std::move(done)]() mutable {
            if (self && serial == self->m_authSerial)
                self->fetchFreshToken(serial, std::move(done));
        });
        return;
    }
    // Set before the call, because a provider that answers at once with the refused token leads
    // straight back here through onAuthRefused.
    m_lastTokenFetchMs = now;
    m_auth->loginSkippingCache(std::move(done));
}

void RealtimeClient::onUnreachable()
{
    Q_EMIT unreachable();
    // A login nobody can confirm is no login. The token stays: once a connection gets through,
    // the server confirms it and the state turns authenticated again.
    if (m_authState.kind == AuthState::Kind::Unauthenticated || m_currentToken.empty())
        return;
    qCInfo(lcAuth) << "the backend cannot be reached";
    // The pending result and the serial stay as well; onAuthConfirmed needs both to restore the
    // login.
    setAuthState({AuthState::Kind::Unauthenticated, {}});
}

// Renews the token within the same login, so the serial stays. Unlike a refusal, a failed fetch or
// an unchanged token costs no retry and leaves the session as it is.
void RealtimeClient::onRefreshDue(std::uint64_t serial)
{
    if (serial != m_authSerial || !m_auth)
        return;
    QPointer<RealtimeClient> self(this);
    fetchFreshToken(serial, [self, serial](Expected<AuthProvider::LoginResult, std::string> result) {
        if (!self || serial != self->m_authSerial || !result)
            return; // the token stays until the server says otherwise
        const std::string token = self->m_auth->extractIdToken(*result);
        if (token.empty() || token == self->m_currentToken)
            return;
        self->m_pendingResult = *result;
        self->m_currentToken = token;
        self->post([token, serial](SyncEngine &e) { e.setAuthToken(token, serial); });
    });
}

// The query is added and removed on the client's thread, so its token needs no lock; the atomic
// flag is what the threads share. A cancel before the queued add runs makes it skip the query, and
// a later one queues the removal behind the add.
RealtimeClient::Subscription RealtimeClient::subscribeRaw(
    std::string name, JsonArgs args, std::function<bool(const Expected<std::string, ClientError> &)> onResult)
{
    struct State {
        std::atomic<bool> cancelled{false};
        std::optional<SyncEngine::QueryToken> token; // client thread only
    };
    auto state = std::make_shared<State>();
    if (args.empty())
        args = "{}";
    post([state, name = std::move(name), args = std::move(args), onResult = std::move(onResult)](SyncEngine &e) {
        if (state->cancelled.load())
            return;
        state->token = e.addQuery(name, args, [state, onResult, &e](const Expected<std::string, ClientError> &r) {
            if (state->cancelled.load())
                return;
            if (!onResult(r) || !r.has_value()) {
                // A failure ends the subscription, at the server too.
                state->cancelled.store(true);
                if (state->token)
                    e.removeQuery(*state->token);
            }
        });
    });
    QPointer<SyncEngine> engine(m_engine);
    return Subscription([state, engine] {
        // The exchange lets only the first cancel act, and none once a failure has ended the
        // query.
        if (state->cancelled.exchange(true) || !engine)
            return;
        QMetaObject::invokeMethod(engine.data(), [state, engine] {
            if (engine && state->token)
                engine->removeQuery(*state->token);
        }, Qt::QueuedConnection);
    });
}

// With a null or destroyed context the answer is dropped, but the request still goes out.
void RealtimeClient::call(bool isMutation, std::string name, JsonArgs args, QObject *context,
                          std::function<void(Expected<std::string, ClientError>)> done)
{
    if (args.empty())
        args = "{}";
    QPointer<QObject> target(context);
    auto deliver = [target, done = std::move(done)](Expected<std::string, ClientError> result) {
        if (!target)
            return;
        // A non-mutable lambda has const captures; the shared box lets the result be moved into
        // done instead of copied.
        auto shared = std::make_shared<Expected<std::string, ClientError>>(std::move(result));
        QMetaObject::invokeMethod(target.data(), [done, shared] { done(std::move(*shared)); }, Qt::QueuedConnection);
    };
    if (!m_engine) {
        deliver(Unexpected(ClientError::internalError(
            QCoreApplication::translate("RealtimeClient", "The client has no valid deployment URL").toStdString())));
        return;
    }
    post([isMutation, name = std::move(name), args = std::move(args), deliver](SyncEngine &e) {
        if (isMutation)
            e.mutation(name, args, deliver);
        else
            e.action(name, args, deliver);
    });
}

void RealtimeClient::mutation(std::string name, JsonArgs args, QObject *context,
                              std::function<void(Expected<std::string, ClientError>)> done)
{
    call(true, std::move(name), std::move(args), context, std::move(done));
}

void RealtimeClient::action(std::string name, JsonArgs args, QObject *context,
                            std::function<void(Expected<std::string, ClientError>)> done)
{
    call(false, std::move(name), std::move(args), context, std::move(done));
}

} // namespace fenlark::realtime

namespace fenlark::realtime {

rx::Publisher<std::string, ClientError> RealtimeClient::mutation(std::string name, JsonArgs args)
{
    return requestPublisher(true, std::move(name), std::move(args));
}

rx::Publisher<std::string, ClientError> RealtimeClient::action(std::string name, JsonArgs args)
{
    return requestPublisher(false, std::move(name), std::move(args));
}

// The request is sent when the lambda runs for a subscriber, and each run sends its own. A success
// gives the value and then finished, a failure only the failure.
rx::Publisher<std::string, ClientError> RealtimeClient::requestPublisher(bool isMutation, std::string name, JsonArgs args)
{
    return rx::Publisher<std::string, ClientError>([this, isMutation, name, args](rx::Subscriber<std::string, ClientError> down) {
        requestOnClientThread(isMutation, name, args, [down](Expected<std::string, ClientError> r) {
            if (r) {
                down.send(std::move(*r));
                down.send(rx::Completion<ClientError>::finished());
            } else {
                down.send(rx::Completion<ClientError>::failure(r.error()));
            }
        });
        // A call that went out cannot be called back; cancelling only drops its answer.
        return rx::Cancellable();
    });
}

// There is no context object here: without an engine, done runs at once on the calling thread.
void RealtimeClient::requestOnClientThread(bool isMutation, std::string name, JsonArgs args,
                                           std::function<void(Expected<std::string, ClientError>)> done)
{
    if (args.empty())
        args = "{}";
    if (!m_engine) {
        done(Unexpected(ClientError::internalError(
            QCoreApplication::translate("RealtimeClient", "The client has no valid deployment URL").toStdString())));
        return;
    }
    post([isMutation, name = std::move(name), args = std::move(args), done = std::move(done)](SyncEngine &e) {
        if (isMutation)
            e.mutation(name, args, done);
        else
            e.action(name, args, done);
    });
}

} // namespace fenlark::realtime
