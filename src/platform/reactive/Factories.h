#pragma once

#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Completion.h"
#include "platform/reactive/Promise.h"
#include "platform/reactive/Publisher.h"
#include "platform/reactive/Subscriber.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace fenlark::rx {

// One value, then finished, synchronously during subscribe(). The error type may be named to
// fit the stream it is appended to: just<BackendError>(value).
template <typename E = Never, typename V>
Publisher<std::decay_t<V>, E> just(V &&value)
{
    using T = std::decay_t<V>;
    return Publisher<T, E>([v = T(std::forward<V>(value))](Subscriber<T, E> subscriber) {
        subscriber.send(v);
        subscriber.send(Completion<E>::finished());
        return Cancellable();
    });
}

// Fails at once with error, without any value.
template <typename T, typename E>
Publisher<T, std::decay_t<E>> fail(E &&error)
{
    using Err = std::decay_t<E>;
    return Publisher<T, Err>([error = Err(std::forward<E>(error))](Subscriber<T, Err> subscriber) {
        subscriber.send(Completion<Err>::failure(error));
        return Cancellable();
    });
}

// Finishes at once, without any value.
template <typename T, typename E = Never>
Publisher<T, E> empty()
{
    return Publisher<T, E>([](Subscriber<T, E> subscriber) {
        subscriber.send(Completion<E>::finished());
        return Cancellable();
    });
}

// Never sends anything and never completes.
template <typename T, typename E = Never>
Publisher<T, E> never()
{
    return Publisher<T, E>([](Subscriber<T, E>) { return Cancellable(); });
}

// Calls make() on every subscribe and subscribes to the stream it returns.
template <typename F>
auto deferred(F make)
{
    using P = std::remove_cvref_t<std::invoke_result_t<const F &>>;
    using T = typename P::Value;
    using E = typename P::Error;
    return Publisher<T, E>([make = std::move(make)](Subscriber<T, E> subscriber) {
        return std::invoke(make).subscribe([subscriber](T value) { subscriber.send(std::move(value)); },
                                           [subscriber](Completion<E> completion) {
                                               subscriber.send(std::move(completion));
                                           });
    });
}

// Runs work(promise) on every subscribe; the promise delivers one value and finishes, or
// fails, whenever and from whichever thread it is fulfilled. Cancelling drops the outcome but
// does not stop the work.
template <typename T, typename E = Never, typename F>
Publisher<T, E> future(F work)
{
    return Publisher<T, E>([work = std::move(work)](Subscriber<T, E> subscriber) {
        std::invoke(work, Promise<T, E>(std::move(subscriber)));
        return Cancellable();
    });
}

} // namespace fenlark::rx
