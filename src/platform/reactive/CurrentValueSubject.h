#pragma once

#include "platform/reactive/Completion.h"
#include "platform/reactive/Publisher.h"
#include "platform/reactive/SubjectCore.h"

#include <memory>
#include <utility>

namespace fenlark::rx {

// Holds a current value and gives it to every new subscriber first, then each value sent.
// After a completion, sends are ignored and new subscribers get just that completion. Copies
// share one subject. See SubjectCore for ordering and re-entrancy.
template <typename T, typename E = Never>
class CurrentValueSubject
{
public:
    explicit CurrentValueSubject(T initial)
        : m_core(std::make_shared<detail::SubjectCore<T, E>>(std::move(initial)))
        , m_publisher([core = m_core](Subscriber<T, E> subscriber) { return core->attach(std::move(subscriber)); })
    {
    }

    // The current value is updated at once, also when called from inside a callback.
    void send(T value) const { m_core->sendValue(std::move(value)); }
    void send(Completion<E> completion) const { m_core->sendCompletion(std::move(completion)); }
    T value() const { return m_core->current(); }
    Publisher<T, E> publisher() const { return m_publisher; }

private:
    std::shared_ptr<detail::SubjectCore<T, E>> m_core;
    Publisher<T, E> m_publisher;
};

} // namespace fenlark::rx
