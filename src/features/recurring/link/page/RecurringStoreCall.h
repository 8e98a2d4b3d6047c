#pragma once

#include "platform/reactive/Publisher.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace fenlark::recurring {

namespace detail {

// Keeps one call's subscription alive under its owner until the call ends.
class OwnedCall : public QObject
{
public:
    using QObject::QObject;
    rx::Cancellable subscription;
};

} // namespace detail

// Runs a write call under `owner` (the store) rather than under the view that started it: a
// panel that closes meanwhile does not cancel it, and `done` (which should hold the view weakly)
// runs once with the call's last value and its completion. The call ends with the owner.
template<class T, class E>
void runUnderOwner(QObject &owner, const rx::Publisher<T, E> &call,
                   std::function<void(std::optional<T> value, const rx::Completion<E> &completion)> done)
{
    auto *held = new detail::OwnedCall(&owner);
    auto last = std::make_shared<std::optional<T>>();
    held->subscription = call.subscribe([last](T value) { *last = std::move(value); },
                                        [held, last, done](rx::Completion<E> completion) {
                                            // Let go a turn later: this runs inside the subscription.
                                            held->deleteLater();
                                            done(std::move(*last), completion);
                                        });
}

} // namespace fenlark::recurring
