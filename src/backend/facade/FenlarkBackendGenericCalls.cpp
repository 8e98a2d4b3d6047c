// The generic calls every store builds on: live, snapshot-first and one-shot queries, mutations
// and actions. They work on decoded values of any record type, so these chains exist once.
#include "backend/facade/FenlarkBackend.h"

#include "backend/snapshots/OfflineSnapshotCache.h"
#include "platform/reactive/CancelSlot.h"
#include "platform/reactive/Factories.h"

#include <QPointer>
#include <QThreadPool>

#include <atomic>

namespace fenlark::backend {

using records::AnyValue;
using records::RecordType;

namespace {

// An empty argument map goes as no arguments at all.
std::string argumentsOrNone(const BackendArgs &args)
{
    return args.isEmpty() ? std::string() : args.toJson();
}

} // namespace

// Turning a class pointer into a pointer to its base needs the full class definition. Callers that
// have just a forward declaration can go through this function, and a null pointer stays null.
BackendCalls *callsOf(FenlarkBackend *facade)
{
    return facade;
}

BackendCalls *callsOf(BackendSession *session)
{
    return session;
}

// By default nothing is remembered: the stream finishes without a value, so a chain that appends
// the live query moves straight on to it.
rx::Publisher<AnyValue, realtime::ClientError> BackendCalls::rememberedValues(std::string, const RecordType &)
{
    return rx::empty<AnyValue, realtime::ClientError>();
}

// By default the storage key is ignored and this is a plain live query.
rx::Publisher<AnyValue, realtime::ClientError> BackendCalls::keptLiveValues(std::string name, BackendArgs args, std::string,
                                                                            const RecordType &type)
{
    return liveValues(std::move(name), std::move(args), type);
}

// Follows the signed-in state and swaps the inner subscription whenever it changes. The record
// type is captured by reference, here and in the other streams of these calls, so it must outlive
// them.
rx::Publisher<AnyValue, realtime::ClientError> FenlarkBackend::liveValues(std::string name, BackendArgs args, const RecordType &type)
{
    // The client is captured now and held; the facade only weakly, for the blocked check.
    // Values reach the main thread before the gate looks at them, so one that was on its way
    // when the gate closed (sign-out, parking) is dropped there and never reaches a subscriber.
    auto subscribeWhileSignedIn = [client = m_client, name = std::move(name), argsJson = argumentsOrNone(args),
                                   &type](bool signedIn) {
        // A signed-out state gives a stream that neither emits nor ends. Subscribers stay attached
        // without values, and the next signed-in state replaces it with a fresh subscription.
        if (!signedIn)
            return rx::never<AnyValue, ClientError>();
        return decodeResults(client->subscribe(name, argsJson), type).receiveOnMain();
    };
    QPointer<FenlarkBackend> self(this);
    return signedInPublisher()
        .map(std::move(subscribeWhileSignedIn))
        .switchToLatest()
        .handleEvents({.onCompletion = [self](const rx::Completion<ClientError> &completion) {
            // Failures alone are passed to the handler; a normal end needs no action.
            if (completion.isFailure() && self)
                self->handleLiveQueryCompletion(completion.error());
        }});
}

rx::Publisher<AnyValue, realtime::ClientError> FenlarkBackend::keptLiveValues(std::string name, BackendArgs args, std::string key,
                                                                              const RecordType &type)
{
    // The cache is held by shared pointer, so values can still be stored when the facade no longer
    // exists. Each value is written under the key on its way to the subscriber and is not altered.
    const std::shared_ptr<snapshots::OfflineSnapshotCache> cache = m_snapshots;
    return liveQuery(std::move(name), std::move(args), type).handleEvents({.onValue = [cache, key, &type](const AnyValue &value) {
        cache->write(type, value.get(), key);
    }});
}

// Prefers the value held in memory and otherwise reads the stored one. Either way the stream gives
// at most one value and then ends, which cachedLiveValues relies on.
rx::Publisher<AnyValue, realtime::ClientError> FenlarkBackend::rememberedValues(std::string key, const RecordType &type)
{
    const std::shared_ptr<snapshots::OfflineSnapshotCache> cache = m_snapshots;
    // Looked up once, now: every subscriber of this stream gets the same remembered value, a
    // copy of its own to take.
    if (auto remembered = cache->cachedValue(type, key))
        return rx::deferred([remembered, &type] { return rx::just<ClientError>(type.copy(remembered.get())); });
    // Deferred, so the read starts when someone subscribes and runs anew for each subscriber.
    const auto fromDisk = rx::deferred([cache, key, &type] {
        return rx::future<AnyValue, ClientError>([cache, key, &type](rx::Promise<AnyValue, ClientError> promise) {
            cache->read(type, key, [promise](AnyValue value) { promise.succeed(std::move(value)); });
        });
    });
    // A null value stands for nothing remembered. Dropping it lets the stream end empty, so
    // subscribers do not have to handle null.
    return fromDisk.filter([](const AnyValue &value) { return value != nullptr; });
}

rx::Publisher<AnyValue, realtime::ClientError> FenlarkBackend::cachedLiveValues(std::string name, BackendArgs args, std::string key,
                                                                                const RecordType &type)
{
    // The live query is subscribed only once the remembered value's step has finished.
    auto remembered = rememberedValues(key, type);
    // The key is copied into the first step above before it is moved here. Live values are stored
    // under that same key, so they are what the next call finds.
    return remembered.append(keptLiveValues(std::move(name), std::move(args), std::move(key), type));
}

// Turns a stream of results into one answer: the first value, the client's error, or a failure of
// its own when the stream ends with no value.
rx::Publisher<AnyValue, OneShotFailure> FenlarkBackend::firstResult(rx::Publisher<AnyValue, ClientError> results, std::string name)
{
    const auto first = results.mapError([](const ClientError &error) { return OneShotFailure(error); }).first();
    return rx::Publisher<AnyValue, OneShotFailure>([first, name](rx::Subscriber<AnyValue, OneShotFailure> down) {
        // Created inside the subscribe function, so each subscription has its own flag, shared by
        // its two callbacks.
        auto delivered = std::make_shared<std::atomic<bool>>(false);
        return first.subscribe(
            [down, delivered](AnyValue value) {
                delivered->store(true);
                down.send(std::move(value));
            },
            [down, delivered, name](rx::Completion<OneShotFailure> completion) {
                // A stream that finishes empty would leave a caller waiting for an answer it can't
                // tell from success, so it becomes a failure carrying the query's name. Other
                // completions pass unchanged.
                if (completion.isFinished() && !delivered->load())
                    completion = rx::Completion<OneShotFailure>::failure(OneShotQueryError{name});
                down.send(std::move(completion));
            });
    });
}

rx::Publisher<AnyValue, OneShotFailure> FenlarkBackend::firstValue(std::string name, BackendArgs args, const RecordType &type,
                                                                   bool inBackground)
{
    // The argument map goes as it is, also when empty; no gate, no blocked check.
    if (!inBackground) {
        // The name is needed twice: it is copied into the subscription first and moved into the
        // failure text afterwards.
        auto results = decodeResults(m_client->subscribe(name, args.toJson()), type).receiveOnMain();
        return firstResult(std::move(results), std::move(name));
    }
    // Subscribed on the shared worker pool; the outcome arrives off the main thread.
    const auto query = firstResult(decodeResults(m_client->subscribe(name, args.toJson()), type), name);
    return rx::Publisher<AnyValue, OneShotFailure>([query](rx::Subscriber<AnyValue, OneShotFailure> down) {
        // The slot is made before the worker starts, because the caller gets its cancel handle at
        // once, possibly before there is a subscription to put in it.
        auto subscription = std::make_shared<rx::detail::CancelSlot>();
        QThreadPool::globalInstance()->start([query, down, subscription] {
            subscription->adopt(0, query.subscribe([down](AnyValue value) { down.send(std::move(value)); },
                                                   [down](rx::Completion<OneShotFailure> completion) {
                                                       down.send(std::move(completion));
                                                   }));
        });
        return rx::Cancellable([subscription] { subscription->cancel(); });
    });
}

// For calls whose answer is used as plain text; it skips the decoding that call does.
rx::Publisher<std::string, realtime::ClientError> FenlarkBackend::callText(Call kind, std::string name, BackendArgs args)
{
    auto texts = kind == Call::Mutation ? m_client->mutation(std::move(name), argumentsOrNone(args))
                                        : m_client->action(std::move(name), argumentsOrNone(args));
    return texts.receiveOnMain();
}

rx::Publisher<AnyValue, realtime::ClientError> FenlarkBackend::call(Call kind, std::string name, BackendArgs args, const RecordType &type)
{
    auto texts = kind == Call::Mutation ? m_client->mutation(std::move(name), argumentsOrNone(args))
                                        : m_client->action(std::move(name), argumentsOrNone(args));
    // Decoding comes before the switch to the main thread, so the chain itself does not place that
    // work there.
    return decodeResults(std::move(texts), type).receiveOnMain();
}

// Shared subscription code for a data set: values go to onValue, and an end goes to one of two
// handlers together with a function that subscribes again.
rx::Cancellable FenlarkBackend::armDataSet(const char *function, std::optional<BackendArgs> args, const char *name, bool core,
                                           void (FenlarkBackend::*rearm)(), const RecordType &type,
                                           std::function<void(FenlarkBackend &, AnyValue)> onValue)
{
    QPointer<FenlarkBackend> self(this);
    // Calls the given member function to arm the set again. It holds the facade weakly because a
    // retry may be run long after this call.
    std::function<void()> retry = [self, rearm] {
        if (self)
            (self.data()->*rearm)();
    };
    // Missing arguments are sent as an empty text, while a given but empty map is sent as its
    // JSON.
    return decodeResults(m_client->subscribe(function, args ? args->toJson() : std::string()), type)
        .receiveOnMain()
        .subscribe(
            [self, onValue = std::move(onValue)](AnyValue value) {
                if (self)
                    onValue(*self, std::move(value));
            },
            [self, name = std::string(name), core, retry](rx::Completion<ClientError> completion) {
                if (!self)
                    return;
                if (core)
                    self->handleCoreSubscriptionCompletion(completion, name, retry);
                else
                    self->handleSubscriptionCompletion(completion, name, retry);
            });
}

} // namespace fenlark::backend
