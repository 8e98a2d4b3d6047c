#pragma once

#include "platform/reactive/Completion.h"
#include "platform/reactive/Publisher.h"
#include "platform/reactive/SubjectCore.h"

#include <memory>
#include <optional>
#include <utility>

namespace fenlark::rx {

// Hands each value it is sent to the current subscribers; keeps nothing for later ones. After
// a completion, sends are ignored and new subscribers get just that completion. Copies share
// one subject. See SubjectCore for ordering and re-entrancy.
template <typename T, typename E = Never>
class PassthroughSubject
{
public:
    PassthroughSubject()
        : m_core(std::make_shared<detail::SubjectCore<T, E>>(std::nullopt))
        , m_publisher([core = m_core](Subscriber<T, E> subscriber) { return core->attach(std::move(subscriber)); })
    {
    }

    void send(T value) const { m_core->sendValue(std::move(value)); }
    void send(Completion<E> completion) const { m_core->sendCompletion(std::move(completion)); }
    Publisher<T, E> publisher() const { return m_publisher; }

private:
    std::shared_ptr<detail::SubjectCore<T, E>> m_core;
    Publisher<T, E> m_publisher;
};

} // namespace fenlark::rx
