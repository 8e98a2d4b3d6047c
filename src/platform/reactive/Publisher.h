#pragma once

#include "platform/reactive/CancelHook.h"
#include "platform/reactive/CancelSlot.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Completion.h"
#include "platform/reactive/MainThread.h"
#include "platform/reactive/MainThreadOwned.h"
#include "platform/reactive/Subscriber.h"
#include "platform/reactive/SwitchState.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace fenlark::rx {

template <typename T, typename E>
class Publisher;

namespace detail {

template <typename P>
struct PublisherTraits
{
    static constexpr bool isPublisher = false;
};

template <typename T, typename E>
struct PublisherTraits<Publisher<T, E>>
{
    static constexpr bool isPublisher = true;
    using Value = T;
    using Error = E;
};

template <typename O>
struct OptionalTraits
{
    static constexpr bool isOptional = false;
};

template <typename U>
struct OptionalTraits<std::optional<U>>
{
    static constexpr bool isOptional = true;
    using Value = U;
};

template <typename F, typename... Args>
using ResultOf = std::remove_cvref_t<std::invoke_result_t<F &, Args...>>;

// An outer stream that cannot fail can only have finished.
template <typename To, typename From>
Completion<To> convertCompletion(Completion<From> completion)
{
    if constexpr (std::is_same_v<To, From>)
        return completion;
    else
        return Completion<To>::finished();
}

} // namespace detail

// Side effects for handleEvents. onCancel runs only when the subscriber cancels a stream that
// has not completed.
template <typename T, typename E = Never>
struct EventHooks
{
    std::function<void()> onSubscribe = {};
    std::function<void(const T &)> onValue = {};
    std::function<void(const Completion<E> &)> onCompletion = {};
    std::function<void()> onCancel = {};
};

// A stream of values of T that ends with at most one Completion<E>. A cheap, copyable handle
// to its producer; cold: every subscribe() runs the producer anew, and what a subscription
// holds belongs to it alone. Values are delivered on the thread the producer sends from,
// unless receiveOnMain() moves them.
template <typename T, typename E = Never>
class Publisher
{
public:
    using Value = T;
    using Error = E;
    // Starts one subscription: sends into the subscriber, returns what stops the work.
    using Producer = std::function<Cancellable(Subscriber<T, E>)>;

    explicit Publisher(Producer producer) : m_producer(std::make_shared<const Producer>(std::move(producer))) {}

    Cancellable subscribe(std::function<void(T)> onValue,
                          std::function<void(Completion<E>)> onCompletion = {}) const
    {
        auto sink = std::make_shared<detail::Sink<T, E>>(std::move(onValue), std::move(onCompletion));
        std::weak_ptr<detail::Sink<T, E>> weakSink = sink;
        Cancellable upstream = (*m_producer)(Subscriber<T, E>(std::move(sink)));
        // Only the producer keeps the sink: once it has completed and let go, the callbacks
        // and what they capture are released even while the token is still held.
        return Cancellable([weakSink, upstream = std::move(upstream)]() mutable {
            if (auto sink = weakSink.lock())
                sink->cancel();
            upstream.cancel();
        });
    }

    template <typename F>
    auto map(F transform) const
    {
        using U = detail::ResultOf<F, T>;
        return Publisher<U, E>([upstream = *this, transform](Subscriber<U, E> down) {
            return upstream.subscribe(
                [down, transform](T value) mutable {
                    if (!down.isCancelled())
                        down.send(std::invoke(transform, std::move(value)));
                },
                [down](Completion<E> completion) { down.send(std::move(completion)); });
        });
    }

    template <typename F>
    auto mapError(F transform) const
    {
        using E2 = detail::ResultOf<F, const E &>;
        return Publisher<T, E2>([upstream = *this, transform](Subscriber<T, E2> down) {
            return upstream.subscribe([down](T value) { down.send(std::move(value)); },
                                      [down, transform](Completion<E> completion) mutable {
                                          if (completion.isFailure())
                                              down.send(Completion<E2>::failure(
                                                  std::invoke(transform, completion.error())));
                                          else
                                              down.send(Completion<E2>::finished());
                                      });
        });
    }

    // transform returns std::optional<U>; absent results are dropped.
    template <typename F>
    auto compactMap(F transform) const
    {
        using O = detail::ResultOf<F, T>;
        static_assert(detail::OptionalTraits<O>::isOptional, "compactMap needs a function returning std::optional");
        using U = typename detail::OptionalTraits<O>::Value;
        return Publisher<U, E>([upstream = *this, transform](Subscriber<U, E> down) {
            return upstream.subscribe(
                [down, transform](T value) mutable {
                    if (down.isCancelled())
                        return;
                    if (auto result = std::invoke(transform, std::move(value)))
                        down.send(std::move(*result));
                },
                [down](Completion<E> completion) { down.send(std::move(completion)); });
        });
    }

    template <typename F>
    Publisher filter(F predicate) const
    {
        return Publisher([upstream = *this, predicate](Subscriber<T, E> down) {
            return upstream.subscribe(
                [down, predicate](T value) mutable {
                    if (!down.isCancelled() && std::invoke(predicate, std::as_const(value)))
                        down.send(std::move(value));
                },
                [down](Completion<E> completion) { down.send(std::move(completion)); });
        });
    }

    // Drops a value equal to the one passed on just before it, within one subscription.
    Publisher removeDuplicates() const
        requires std::equality_comparable<T>
    {
        return Publisher([upstream = *this](Subscriber<T, E> down) {
            return upstream.subscribe(
                [down, last = std::optional<T>()](T value) mutable {
                    if (last && *last == value)
                        return;
                    last = value;
                    down.send(std::move(value));
                },
                [down](Completion<E> completion) { down.send(std::move(completion)); });
        });
    }

    Publisher handleEvents(EventHooks<T, E> hooks) const
    {
        auto shared = std::make_shared<const EventHooks<T, E>>(std::move(hooks));
        return Publisher([upstream = *this, hooks = std::move(shared)](Subscriber<T, E> down) {
            if (hooks->onSubscribe)
                hooks->onSubscribe();
            auto cancelHook = std::make_shared<detail::CancelHook>(hooks->onCancel);
            auto token = upstream.subscribe(
                [down, hooks](T value) {
                    if (down.isCancelled())
                        return;
                    if (hooks->onValue)
                        hooks->onValue(value);
                    down.send(std::move(value));
                },
                [down, hooks, cancelHook](Completion<E> completion) {
                    if (!cancelHook->complete())
                        return;
                    if (hooks->onCompletion)
                        hooks->onCompletion(completion);
                    down.send(std::move(completion));
                });
            return Cancellable([cancelHook, token = std::move(token)]() mutable {
                cancelHook->cancel();
                token.cancel();
            });
        });
    }

    // Every value and the completion are queued to the Qt main thread, in order, and never
    // delivered synchronously. Whatever is still queued when the subscription is cancelled is
    // dropped. The subscriber's callbacks run and are destroyed on the main thread.
    Publisher receiveOnMain() const
    {
        return Publisher([upstream = *this](Subscriber<T, E> subscriber) {
            auto down = std::make_shared<const detail::MainThreadOwned<Subscriber<T, E>>>(std::move(subscriber));
            return upstream.subscribe(
                [down](T value) {
                    if (!down->get().isCancelled())
                        detail::postToMain([down, value = std::move(value)]() mutable { down->get().send(std::move(value)); });
                },
                [down](Completion<E> completion) {
                    if (!down->get().isCancelled())
                        detail::postToMain([down, completion = std::move(completion)]() mutable {
                            down->get().send(std::move(completion));
                        });
                });
        });
    }

    // On a stream of streams: follows the latest inner stream, cancelling the previous one.
    // Fails when the outer or the current inner stream fails; finishes when the outer stream
    // and the latest inner stream have both finished. The outer stream either fails like the
    // inner ones or cannot fail.
    auto switchToLatest() const
        requires detail::PublisherTraits<T>::isPublisher
    {
        using U = typename detail::PublisherTraits<T>::Value;
        using EI = typename detail::PublisherTraits<T>::Error;
        static_assert(std::is_same_v<E, EI> || std::is_same_v<E, Never>,
                      "switchToLatest needs the outer stream to fail like the inner ones, or never");
        return Publisher<U, EI>([upstream = *this](Subscriber<U, EI> down) {
            auto state = std::make_shared<detail::SwitchState>();
            auto outer = upstream.subscribe(
                [state, down](T inner) {
                    const auto generation = state->beginInner();
                    if (!generation)
                        return;
                    auto token = inner.subscribe(
                        [state, down, gen = *generation](U value) {
                            if (state->isCurrent(gen))
                                down.send(std::move(value));
                        },
                        [state, down, gen = *generation](Completion<EI> completion) {
                            if (state->innerCompleted(gen, completion.isFailure())) {
                                down.send(std::move(completion));
                                state->end();
                            }
                        });
                    state->adoptInner(*generation, std::move(token));
                },
                [state, down](Completion<E> completion) {
                    if (state->outerCompleted(completion.isFailure())) {
                        down.send(detail::convertCompletion<EI>(std::move(completion)));
                        state->end();
                    }
                });
            state->adoptOuter(std::move(outer));
            return Cancellable([state] { state->end(); });
        });
    }

    // The first value, then finished; upstream is cancelled as soon as that value arrived.
    Publisher first() const
    {
        return Publisher([upstream = *this](Subscriber<T, E> down) {
            auto slot = std::make_shared<detail::CancelSlot>();
            auto token = upstream.subscribe(
                [down, slot](T value) {
                    down.send(std::move(value));
                    down.send(Completion<E>::finished());
                    slot->cancel();
                },
                [down, slot](Completion<E> completion) {
                    down.send(std::move(completion));
                    slot->cancel();
                });
            slot->adopt(0, std::move(token));
            return Cancellable([slot] { slot->cancel(); });
        });
    }

    // This stream's values, then, once it has finished, those of next; next is subscribed only
    // then. A failure of this stream ends it all without subscribing next.
    Publisher append(Publisher next) const
    {
        return Publisher([upstream = *this, next = std::move(next)](Subscriber<T, E> down) {
            auto slot = std::make_shared<detail::CancelSlot>();
            auto token = upstream.subscribe(
                [down](T value) { down.send(std::move(value)); },
                [down, slot, next](Completion<E> completion) {
                    if (completion.isFailure()) {
                        down.send(std::move(completion));
                        slot->cancel();
                        return;
                    }
                    if (slot->isCancelled())
                        return;
                    slot->advance();
                    slot->adopt(1, next.subscribe([down](T value) { down.send(std::move(value)); },
                                                  [down, slot](Completion<E> last) {
                                                      down.send(std::move(last));
                                                      slot->cancel();
                                                  }));
                });
            slot->adopt(0, std::move(token));
            return Cancellable([slot] { slot->cancel(); });
        });
    }

private:
    std::shared_ptr<const Producer> m_producer;
};

} // namespace fenlark::rx
