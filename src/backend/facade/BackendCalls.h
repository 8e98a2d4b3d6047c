#pragma once

#include "backend/facade/BackendArgs.h"
#include "backend/facade/DecodedResults.h"
#include "backend/facade/OneShotQueryError.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <QObject>

#include <functional>
#include <string>

namespace fenlark::backend {

class BackendSession;
class FenlarkBackend;

// The generic calls a feature store builds on: live, snapshot-first and one-shot queries,
// mutations and actions, the wait for a connection and the named retry service. Values reach
// subscribers on the main thread unless said otherwise. The typed calls decode into T through
// its record type, so their stream chains are compiled once, behind this interface, and hand
// back the decoded values as a DecodedStream of T.
class BackendCalls : public QObject
{
    Q_OBJECT

public:
    using ClientError = realtime::ClientError;

    using QObject::QObject;

    // Every new result of a query while signed in, decoded into T off the main thread and
    // delivered on it. Signing out parks the query without ending it; signing in subscribes
    // anew. Ends only by failing, after the blocked-account check has run.
    rx::Publisher<records::AnyValue, ClientError> liveQuery(std::string name, BackendArgs args, const records::RecordType &type)
    {
        return liveValues(std::move(name), std::move(args), type);
    }
    template<class T>
    DecodedStream<T, ClientError> liveQuery(std::string name, BackendArgs args = {})
    {
        return DecodedStream<T, ClientError>(liveValues(std::move(name), std::move(args), records::recordType<T>()));
    }

    // The value last written under `key` (memory, else a still-current file) first, then the
    // live values, each written back under `key` before the subscriber sees it. The live query
    // is subscribed only once the snapshot step has finished.
    rx::Publisher<records::AnyValue, ClientError> cachedLiveQuery(std::string name, BackendArgs args, std::string key,
                                                                  const records::RecordType &type)
    {
        return cachedLiveValues(std::move(name), std::move(args), std::move(key), type);
    }
    template<class T>
    DecodedStream<T, ClientError> cachedLiveQuery(std::string name, BackendArgs args, std::string key)
    {
        return DecodedStream<T, ClientError>(cachedLiveValues(std::move(name), std::move(args), std::move(key), records::recordType<T>()));
    }

    // The two steps of `cachedLiveQuery`, for a store that tells a remembered value from a live
    // one: the value last written under `key` (memory, else a still-current file), if there is
    // one; and the live values, each written back under `key` before the subscriber sees it.
    rx::Publisher<records::AnyValue, ClientError> rememberedValue(std::string key, const records::RecordType &type)
    {
        return rememberedValues(std::move(key), type);
    }
    template<class T>
    DecodedStream<T, ClientError> rememberedValue(std::string key)
    {
        return DecodedStream<T, ClientError>(rememberedValues(std::move(key), records::recordType<T>()));
    }
    rx::Publisher<records::AnyValue, ClientError> keptLiveQuery(std::string name, BackendArgs args, std::string key,
                                                                const records::RecordType &type)
    {
        return keptLiveValues(std::move(name), std::move(args), std::move(key), type);
    }
    template<class T>
    DecodedStream<T, ClientError> keptLiveQuery(std::string name, BackendArgs args, std::string key)
    {
        return DecodedStream<T, ClientError>(keptLiveValues(std::move(name), std::move(args), std::move(key), records::recordType<T>()));
    }

    // The first result of a query, on the main thread, whatever the connection state; fails
    // with the client's error, or with OneShotQueryError when the stream ends without a value.
    rx::Publisher<records::AnyValue, OneShotFailure> oneShotQuery(std::string name, BackendArgs args, const records::RecordType &type)
    {
        return firstValue(std::move(name), std::move(args), type, false);
    }
    template<class T>
    DecodedStream<T, OneShotFailure> oneShotQuery(std::string name, BackendArgs args = {})
    {
        return DecodedStream<T, OneShotFailure>(firstValue(std::move(name), std::move(args), records::recordType<T>(), false));
    }
    // The same, subscribed on the shared worker pool; the outcome arrives off the main thread.
    rx::Publisher<records::AnyValue, OneShotFailure> backgroundOneShotQuery(std::string name, BackendArgs args,
                                                                            const records::RecordType &type)
    {
        return firstValue(std::move(name), std::move(args), type, true);
    }
    template<class T>
    DecodedStream<T, OneShotFailure> backgroundOneShotQuery(std::string name, BackendArgs args = {})
    {
        return DecodedStream<T, OneShotFailure>(firstValue(std::move(name), std::move(args), records::recordType<T>(), true));
    }

    // Write calls: the decoded result, or the raw JSON text, on the main thread.
    rx::Publisher<records::AnyValue, ClientError> mutation(std::string name, BackendArgs args, const records::RecordType &type)
    {
        return call(Call::Mutation, std::move(name), std::move(args), type);
    }
    template<class T>
    DecodedStream<T, ClientError> mutation(std::string name, BackendArgs args = {})
    {
        return DecodedStream<T, ClientError>(call(Call::Mutation, std::move(name), std::move(args), records::recordType<T>()));
    }
    rx::Publisher<std::string, ClientError> mutation(std::string name, BackendArgs args = {})
    {
        return callText(Call::Mutation, std::move(name), std::move(args));
    }
    rx::Publisher<records::AnyValue, ClientError> action(std::string name, BackendArgs args, const records::RecordType &type)
    {
        return call(Call::Action, std::move(name), std::move(args), type);
    }
    template<class T>
    DecodedStream<T, ClientError> action(std::string name, BackendArgs args = {})
    {
        return DecodedStream<T, ClientError>(call(Call::Action, std::move(name), std::move(args), records::recordType<T>()));
    }
    rx::Publisher<std::string, ClientError> action(std::string name, BackendArgs args = {})
    {
        return callText(Call::Action, std::move(name), std::move(args));
    }

    virtual bool isConnected() const = 0;
    // True at once while connected, else with the first connected state; false only when the
    // backend goes away first.
    virtual rx::Publisher<bool> waitUntilConnected() = 0;
    // The named retry service of live subscriptions: after 2, 4, 8, 16, 32, then every 60
    // seconds per name; never while blocked, nor when signed out or idle once the wait ends.
    virtual void scheduleSubscriptionRetry(const std::string &name, std::function<void()> retry) = 0;

protected:
    enum class Call { Mutation, Action };

    virtual rx::Publisher<records::AnyValue, ClientError> liveValues(std::string name, BackendArgs args,
                                                                     const records::RecordType &type) = 0;
    virtual rx::Publisher<records::AnyValue, ClientError> cachedLiveValues(std::string name, BackendArgs args, std::string key,
                                                                           const records::RecordType &type) = 0;
    // Calls without a snapshot cache remember nothing and keep nothing.
    virtual rx::Publisher<records::AnyValue, ClientError> rememberedValues(std::string key, const records::RecordType &type);
    virtual rx::Publisher<records::AnyValue, ClientError> keptLiveValues(std::string name, BackendArgs args, std::string key,
                                                                         const records::RecordType &type);
    virtual rx::Publisher<records::AnyValue, OneShotFailure> firstValue(std::string name, BackendArgs args,
                                                                        const records::RecordType &type, bool inBackground) = 0;
    virtual rx::Publisher<records::AnyValue, ClientError> call(Call kind, std::string name, BackendArgs args,
                                                               const records::RecordType &type) = 0;
    virtual rx::Publisher<std::string, ClientError> callText(Call kind, std::string name, BackendArgs args) = 0;
};

// The calls of the session facade, for code that is handed the facade (or what pages see of it)
// and should not have to read its whole declaration to pass it on.
BackendCalls *callsOf(FenlarkBackend *facade);
BackendCalls *callsOf(BackendSession *session);

} // namespace fenlark::backend
