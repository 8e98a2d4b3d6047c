#pragma once

#include "platform/reactive/Completion.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace fenlark::rx {

template <typename T, typename E>
class Publisher;

namespace detail {

// The receiving end of one subscription. Its state moves once, from active to either
// completed or cancelled; callbacks run only while it is active and are never changed, so
// a cancel from another thread needs no lock.
template <typename T, typename E>
class Sink
{
public:
    Sink(std::function<void(T)> onValue, std::function<void(Completion<E>)> onCompletion)
        : m_onValue(std::move(onValue)), m_onCompletion(std::move(onCompletion))
    {
    }

    void value(T v)
    {
        if (m_state.load(std::memory_order_acquire) == Active && m_onValue)
            m_onValue(std::move(v));
    }

    void complete(Completion<E> completion)
    {
        auto expected = Active;
        if (!m_state.compare_exchange_strong(expected, Completed, std::memory_order_acq_rel))
            return;
        if (m_onCompletion)
            m_onCompletion(std::move(completion));
    }

    // True when this call ended an active subscription.
    bool cancel()
    {
        auto expected = Active;
        return m_state.compare_exchange_strong(expected, Cancelled, std::memory_order_acq_rel);
    }

    bool isActive() const { return m_state.load(std::memory_order_acquire) == Active; }
    bool isCancelled() const { return m_state.load(std::memory_order_acquire) == Cancelled; }

private:
    enum State : std::uint8_t { Active, Completed, Cancelled };

    const std::function<void(T)> m_onValue;
    const std::function<void(Completion<E>)> m_onCompletion;
    std::atomic<State> m_state{Active};
};

} // namespace detail

// What a producer sends into: values, then at most one completion. Anything sent after the
// completion or after the subscriber cancelled is dropped. A producer sends from one thread at
// a time; copies share the one subscription.
template <typename T, typename E = Never>
class Subscriber
{
public:
    void send(T value) const { m_sink->value(std::move(value)); }
    void send(Completion<E> completion) const { m_sink->complete(std::move(completion)); }
    // Lets a producer stop its work early once nobody listens.
    bool isCancelled() const { return m_sink->isCancelled(); }

private:
    friend class Publisher<T, E>;
    explicit Subscriber(std::shared_ptr<detail::Sink<T, E>> sink) : m_sink(std::move(sink)) {}

    std::shared_ptr<detail::Sink<T, E>> m_sink;
};

} // namespace fenlark::rx
