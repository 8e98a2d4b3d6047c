#pragma once

#include "platform/reactive/Completion.h"
#include "platform/reactive/Subscriber.h"

#include <atomic>
#include <memory>
#include <utility>

namespace fenlark::rx {

// The one outcome of a future(): a value, then finished, or a failure. May be kept and
// fulfilled later, from any thread; the first call wins and later ones are ignored.
template <typename T, typename E = Never>
class Promise
{
public:
    explicit Promise(Subscriber<T, E> subscriber)
        : m_subscriber(std::move(subscriber)), m_used(std::make_shared<std::atomic<bool>>(false))
    {
    }

    void succeed(T value) const
    {
        if (m_used->exchange(true))
            return;
        m_subscriber.send(std::move(value));
        m_subscriber.send(Completion<E>::finished());
    }

    void fail(E error) const
    {
        if (!m_used->exchange(true))
            m_subscriber.send(Completion<E>::failure(std::move(error)));
    }

private:
    Subscriber<T, E> m_subscriber;
    std::shared_ptr<std::atomic<bool>> m_used;
};

} // namespace fenlark::rx
