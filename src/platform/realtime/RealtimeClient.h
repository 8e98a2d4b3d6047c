#pragma once

#include "platform/realtime/AuthProvider.h"
#include "platform/realtime/ClientError.h"
#include "platform/realtime/ClientOptions.h"
#include "platform/core/Expected.h"
#include "platform/realtime/SyncEngine.h"
#include "platform/reactive/CurrentValueSubject.h"
#include "platform/reactive/Publisher.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace fenlark::realtime {

// A function's arguments: the JSON text of one object. Empty means no arguments.
using JsonArgs = std::string;

// Turns one result's JSON text into the wanted type; runs on the client's thread.
template <class T>
using Decoder = std::function<Expected<T, std::string>(std::string_view json)>;

struct AuthState {
    enum class Kind { Loading, Authenticated, Unauthenticated };
    Kind kind = Kind::Unauthenticated;
    AuthProvider::LoginResult loginResult; // set when authenticated
    // Unauthenticated because the server kept refusing tokens fetched anew for it: the sign-in
    // itself is no longer accepted, and trying again will not help.
    bool refused = false;
    bool operator==(const AuthState &) const = default;
};

// The real-time backend client. Network work and decoding happen on the client's own thread;
// results reach the caller's thread by queued calls. Authentication goes through the provider
// hook on the thread that created the client.
class RealtimeClient : public QObject
{
    Q_OBJECT

public:
    // Ends a subscription when cancelled or destroyed.
    class Subscription
    {
    public:
        Subscription() = default;
        Subscription(Subscription &&) noexcept = default;
        Subscription &operator=(Subscription &&other) noexcept
        {
            cancel();
            m_cancel = std::move(other.m_cancel);
            return *this;
        }
        ~Subscription() { cancel(); }
        void cancel()
        {
            if (auto c = std::move(m_cancel))
                c();
        }
        explicit operator bool() const { return bool(m_cancel); }

    private:
        friend class RealtimeClient;
        explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
        std::function<void()> m_cancel;
    };

    RealtimeClient(QUrl deploymentUrl, std::shared_ptr<AuthProvider> auth, ClientOptions options = {},
                   QObject *parent = nullptr);
    ~RealtimeClient() override;

    bool isValid() const { return m_engine != nullptr; }

    // Authentication; these run on the creating thread. The streams give the current state
    // first, then each change, on the creating thread.
    rx::Publisher<AuthState> authState() const { return m_authSubject.publisher(); }
    AuthState currentAuthState() const { return m_authState; }
    void login(AuthProvider::LoginCallback done = {});
    void loginFromCache(AuthProvider::LoginCallback done = {});
    void logout(std::function<void()> done = {});
    rx::Publisher<WebSocketState> webSocketState() const { return m_webSocketSubject.publisher(); }
    WebSocketState currentWebSocketState() const { return m_webSocketState; }

    // The streams below deliver on the client's thread (decoding happens there); callers move
    // them to the main thread with receiveOnMain(). They must not outlive the client.

    // Every new result of a query function, decoded; ends only by failing: a function error, a
    // server error, or an internal error (among them every result that does not decode).
    // Cancelling ends the query at the server. Subscribing is allowed from any thread.
    template <class T>
    rx::Publisher<T, ClientError> subscribe(std::string name, JsonArgs args, Decoder<T> decode);

    // One value (the result's JSON text, or decoded), then finished; or the failure. The value
    // comes once the live queries include the mutation's write.
    rx::Publisher<std::string, ClientError> mutation(std::string name, JsonArgs args);
    template <class T>
    rx::Publisher<T, ClientError> mutation(std::string name, JsonArgs args, Decoder<T> decode);
    rx::Publisher<std::string, ClientError> action(std::string name, JsonArgs args);

    // A live query. `onResult` is called on the client's thread with every new value (JSON text)
    // or the failure; a failure, or `onResult` answering false, ends the query at the server too.
    // Callable from any thread.
    Subscription subscribeRaw(std::string name, JsonArgs args,
                              std::function<bool(const Expected<std::string, ClientError> &)> onResult);

    // A live query decoded on the client's thread and delivered on `context`'s thread. A result
    // that does not decode ends it with an internal error.
    template <class T>
    Subscription subscribe(std::string name, JsonArgs args, Decoder<T> decode, QObject *context,
                           std::function<void(Expected<T, ClientError>)> onValue);

    // Mutations and actions; `done` runs on `context`'s thread. A mutation's result is handed over
    // once the live queries include its write.
    void mutation(std::string name, JsonArgs args, QObject *context,
                  std::function<void(Expected<std::string, ClientError>)> done);
    void action(std::string name, JsonArgs args, QObject *context,
                std::function<void(Expected<std::string, ClientError>)> done);

    // Runs `work` on the client's thread and waits for it; for tests.
    void runOnClientThread(const std::function<void(SyncEngine &)> &work);

Q_SIGNALS:
    void authStateChanged(fenlark::realtime::AuthState state);
    void webSocketStateChanged(fenlark::realtime::WebSocketState state);
    // An attempt to connect failed; the client tries again later.
    void unreachable();

private:
    void setAuthState(AuthState state);
    void startLogin(bool fromCache, AuthProvider::LoginCallback done);
    void onAuthConfirmed(std::uint64_t serial);
    void onAuthRefused(std::uint64_t serial);
    void onRefreshDue(std::uint64_t serial);
    // Asks the provider for a new token, never sooner than the fetch floor after the last one.
    void fetchFreshToken(std::uint64_t serial, AuthProvider::LoginCallback done);
    void giveUpRefused(std::uint64_t serial);
    void onUnreachable();
    void post(std::function<void(SyncEngine &)> work);
    void call(bool isMutation, std::string name, JsonArgs args, QObject *context,
              std::function<void(Expected<std::string, ClientError>)> done);
    rx::Publisher<std::string, ClientError> requestPublisher(bool isMutation, std::string name, JsonArgs args);
    void requestOnClientThread(bool isMutation, std::string name, JsonArgs args,
                               std::function<void(Expected<std::string, ClientError>)> done);

    std::shared_ptr<AuthProvider> m_auth;
    ClientOptions m_options;
    QThread m_thread;
    SyncEngine *m_engine = nullptr;

    AuthState m_authState;
    WebSocketState m_webSocketState = WebSocketState::Connecting;
    rx::CurrentValueSubject<AuthState> m_authSubject{AuthState{}};
    rx::CurrentValueSubject<WebSocketState> m_webSocketSubject{WebSocketState::Connecting};
    std::uint64_t m_authSerial = 0;
    std::optional<AuthProvider::LoginResult> m_pendingResult;
    std::string m_currentToken;
    int m_authRetries = 0;
    std::optional<std::int64_t> m_lastTokenFetchMs;
    std::unique_ptr<TimerSource::Handle> m_tokenFetchTimer;
};

template <class T>
RealtimeClient::Subscription RealtimeClient::subscribe(std::string name, JsonArgs args, Decoder<T> decode,
                                                       QObject *context,
                                                       std::function<void(Expected<T, ClientError>)> onValue)
{
    auto ended = std::make_shared<std::atomic<bool>>(false);
    QPointer<QObject> target(context);
    auto inner = std::make_shared<Subscription>(subscribeRaw(std::move(name), std::move(args),
                          [ended, target, decode = std::move(decode), onValue = std::move(onValue)](
                              const Expected<std::string, ClientError> &raw) {
                              if (ended->load())
                                  return false;
                              std::shared_ptr<Expected<T, ClientError>> value;
                              if (!raw) {
                                  value = std::make_shared<Expected<T, ClientError>>(Unexpected(raw.error()));
                              } else {
                                  auto decoded = decode(*raw);
                                  if (decoded)
                                      value = std::make_shared<Expected<T, ClientError>>(std::move(*decoded));
                                  else
                                      value = std::make_shared<Expected<T, ClientError>>(
                                          Unexpected(ClientError::internalError(decoded.error())));
                              }
                              const bool failed = !value->has_value();
                              if (failed)
                                  ended->store(true);
                              if (!target)
                                  return !failed;
                              QMetaObject::invokeMethod(
                                  target.data(),
                                  [ended, value, onValue, failed] {
                                      if (ended->load() && !failed)
                                          return;
                                      onValue(std::move(*value));
                                  },
                                  Qt::QueuedConnection);
                              return !failed;
                          }));
    return Subscription([ended, inner] {
        ended->store(true);
        inner->cancel();
    });
}

template <class T>
rx::Publisher<T, ClientError> RealtimeClient::subscribe(std::string name, JsonArgs args, Decoder<T> decode)
{
    return rx::Publisher<T, ClientError>([this, name, args, decode](rx::Subscriber<T, ClientError> down) {
        auto sub = std::make_shared<Subscription>(
            subscribeRaw(name, args, [down, decode](const Expected<std::string, ClientError> &raw) -> bool {
                if (down.isCancelled())
                    return false;
                if (!raw) {
                    down.send(rx::Completion<ClientError>::failure(raw.error()));
                    return false;
                }
                auto value = decode(*raw);
                if (!value) {
                    down.send(rx::Completion<ClientError>::failure(ClientError::internalError(value.error())));
                    return false;
                }
                down.send(std::move(*value));
                return true;
            }));
        return rx::Cancellable([sub] { sub->cancel(); });
    });
}

template <class T>
rx::Publisher<T, ClientError> RealtimeClient::mutation(std::string name, JsonArgs args, Decoder<T> decode)
{
    auto raw = mutation(std::move(name), std::move(args));
    return rx::Publisher<T, ClientError>([raw, decode](rx::Subscriber<T, ClientError> down) {
        return raw.subscribe(
            [down, decode](std::string json) {
                auto value = decode(json);
                if (value)
                    down.send(std::move(*value));
                else
                    down.send(rx::Completion<ClientError>::failure(ClientError::internalError(value.error())));
            },
            [down](rx::Completion<ClientError> completion) { down.send(std::move(completion)); });
    });
}

} // namespace fenlark::realtime

Q_DECLARE_METATYPE(fenlark::realtime::AuthState)
Q_DECLARE_METATYPE(fenlark::realtime::WebSocketState)
