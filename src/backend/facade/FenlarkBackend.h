#pragma once

#include "backend/facade/BackendArgs.h"
#include "backend/facade/BackendClient.h"
#include "backend/facade/DecodedResults.h"
#include "backend/facade/OneShotQueryError.h"
#include "backend/records/BackendConnectionState.h"
#include "backend/snapshots/OfflineSnapshotCache.h"
#include "platform/reactive/Reactive.h"
#include "platform/realtime/ClientError.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace fenlark::backend {

// The one backend facade of the window, on the main thread: it holds the backend client and
// the snapshot cache, follows the connection state and offers the typed calls every store
// uses. Live queries are gated on being signed in; their values, and the failures of every
// call, reach subscribers on the main thread.
class FenlarkBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAccountBlocked READ isAccountBlocked NOTIFY isAccountBlockedChanged)

public:
    using ClientError = realtime::ClientError;
    using ConnectionState = records::BackendConnectionState;

    FenlarkBackend(std::shared_ptr<BackendClient> client, std::shared_ptr<snapshots::OfflineSnapshotCache> snapshots,
                   QObject *parent = nullptr);
    ~FenlarkBackend() override;

    const std::shared_ptr<BackendClient> &client() const { return m_client; }
    const std::shared_ptr<snapshots::OfflineSnapshotCache> &snapshots() const { return m_snapshots; }

    ConnectionState connectionState() const { return m_connectionState.value(); }
    void setConnectionState(ConnectionState state);
    // The current state at once, then each change.
    rx::Publisher<ConnectionState> connectionStates() const { return m_connectionState.publisher(); }
    // True when connected, false when idle or signed out, nothing while connecting or failed;
    // never the same value twice in a row.
    rx::Publisher<bool> signedInPublisher() const;

    bool isAccountBlocked() const { return m_isAccountBlocked; }
    // Marks the account blocked, once, when a failed live query says so.
    void handleLiveQueryCompletion(const ClientError &error);

    // Every new result of a query while signed in, decoded into T off the main thread and
    // delivered on it. Signing out parks the query without ending it; signing in subscribes
    // anew. Ends only by failing, after the blocked-account check has run.
    template<class T>
    rx::Publisher<T, ClientError> liveQuery(std::string name, BackendArgs args = {});

    // The value last written under `key` (memory, else a still-current file) first, then the
    // live values, each written back under `key` before the subscriber sees it. The live query
    // is subscribed only once the snapshot step has finished.
    template<snapshots::SnapshotPayload T>
    rx::Publisher<T, ClientError> cachedLiveQuery(std::string name, BackendArgs args, std::string key);

    // The first result of a query, on the main thread, whatever the connection state; fails
    // with the client's error, or with OneShotQueryError when the stream ends without a value.
    template<class T>
    rx::Publisher<T, OneShotFailure> oneShotQuery(std::string name, BackendArgs args = {});
    // The same, subscribed on the shared worker pool; the outcome arrives off the main thread.
    template<class T>
    rx::Publisher<T, OneShotFailure> backgroundOneShotQuery(std::string name, BackendArgs args = {});

    // Write calls: the decoded result, or the raw JSON text, on the main thread.
    template<class T>
    rx::Publisher<T, ClientError> mutation(std::string name, BackendArgs args = {});
    rx::Publisher<std::string, ClientError> mutation(std::string name, BackendArgs args = {});
    template<class T>
    rx::Publisher<T, ClientError> action(std::string name, BackendArgs args = {});
    rx::Publisher<std::string, ClientError> action(std::string name, BackendArgs args = {});

Q_SIGNALS:
    void connectionStateChanged();
    void isAccountBlockedChanged();

private:
    template<class T>
    static rx::Publisher<T, OneShotFailure> firstResult(rx::Publisher<T, ClientError> results, std::string name);

    std::shared_ptr<BackendClient> m_client;
    std::shared_ptr<snapshots::OfflineSnapshotCache> m_snapshots;
    rx::CurrentValueSubject<ConnectionState> m_connectionState{ConnectionState::idle()};
    bool m_isAccountBlocked = false;
};

template<class T>
rx::Publisher<T, realtime::ClientError> FenlarkBackend::liveQuery(std::string name, BackendArgs args)
{
    // The client is captured now and held; the facade only weakly, for the blocked check.
    auto subscribeWhileSignedIn = [client = m_client, name = std::move(name),
                                   argsJson = args.isEmpty() ? std::string() : args.toJson()](bool signedIn) {
        if (!signedIn)
            return rx::never<T, ClientError>();
        return decodeResults<T>(client->subscribe(name, argsJson));
    };
    QPointer<FenlarkBackend> self(this);
    return signedInPublisher()
        .map(std::move(subscribeWhileSignedIn))
        .switchToLatest()
        .receiveOnMain()
        .handleEvents({.onCompletion = [self](const rx::Completion<ClientError> &completion) {
            if (completion.isFailure() && self)
                self->handleLiveQueryCompletion(completion.error());
        }});
}

template<snapshots::SnapshotPayload T>
rx::Publisher<T, realtime::ClientError> FenlarkBackend::cachedLiveQuery(std::string name, BackendArgs args, std::string key)
{
    const std::shared_ptr<snapshots::OfflineSnapshotCache> cache = m_snapshots;
    const auto live = liveQuery<T>(std::move(name), std::move(args))
                          .handleEvents({.onValue = [cache, key](const T &value) { cache->write(value, key); }});
    // Looked up once, now: every subscriber of this stream gets the same remembered value.
    if (auto remembered = cache->cachedValue<T>(key))
        return rx::just<ClientError>(std::move(*remembered)).append(live);
    const auto fromDisk = rx::deferred([cache, key] {
        return rx::future<std::optional<T>, ClientError>([cache, key](rx::Promise<std::optional<T>, ClientError> promise) {
            cache->read<T>(key, [promise](std::optional<T> value) { promise.succeed(std::move(value)); });
        });
    });
    return fromDisk.compactMap([](std::optional<T> value) { return value; }).append(live);
}

template<class T>
rx::Publisher<T, OneShotFailure> FenlarkBackend::firstResult(rx::Publisher<T, ClientError> results, std::string name)
{
    const auto first = results.mapError([](const ClientError &error) { return OneShotFailure(error); }).first();
    return rx::Publisher<T, OneShotFailure>([first, name](rx::Subscriber<T, OneShotFailure> down) {
        auto delivered = std::make_shared<std::atomic<bool>>(false);
        return first.subscribe(
            [down, delivered](T value) {
                delivered->store(true);
                down.send(std::move(value));
            },
            [down, delivered, name](rx::Completion<OneShotFailure> completion) {
                if (completion.isFinished() && !delivered->load())
                    completion = rx::Completion<OneShotFailure>::failure(OneShotQueryError{name});
                down.send(std::move(completion));
            });
    });
}

template<class T>
rx::Publisher<T, OneShotFailure> FenlarkBackend::oneShotQuery(std::string name, BackendArgs args)
{
    // The argument map goes as it is, also when empty; no gate, no blocked check.
    auto results = decodeResults<T>(m_client->subscribe(name, args.toJson())).receiveOnMain();
    return firstResult<T>(std::move(results), std::move(name));
}

template<class T>
rx::Publisher<T, OneShotFailure> FenlarkBackend::backgroundOneShotQuery(std::string name, BackendArgs args)
{
    const auto query = firstResult<T>(decodeResults<T>(m_client->subscribe(name, args.toJson())), name);
    return rx::Publisher<T, OneShotFailure>([query](rx::Subscriber<T, OneShotFailure> down) {
        auto subscription = std::make_shared<rx::detail::CancelSlot>();
        QThreadPool::globalInstance()->start([query, down, subscription] {
            subscription->adopt(0, query.subscribe([down](T value) { down.send(std::move(value)); },
                                                   [down](rx::Completion<OneShotFailure> completion) {
                                                       down.send(std::move(completion));
                                                   }));
        });
        return rx::Cancellable([subscription] { subscription->cancel(); });
    });
}

template<class T>
rx::Publisher<T, realtime::ClientError> FenlarkBackend::mutation(std::string name, BackendArgs args)
{
    return decodeResults<T>(m_client->mutation(std::move(name), args.toJson())).receiveOnMain();
}

template<class T>
rx::Publisher<T, realtime::ClientError> FenlarkBackend::action(std::string name, BackendArgs args)
{
    return decodeResults<T>(m_client->action(std::move(name), args.toJson())).receiveOnMain();
}

} // namespace fenlark::backend
