#include "platform/reactive/Cancellable.h"

namespace fenlark::rx {

Cancellable &Cancellable::operator=(Cancellable &&other) noexcept
{
    if (this != &other) {
        // Swap first, cancel after: the cancel action may re-enter and touch this token.
        auto previous = std::exchange(m_action, std::move(other.m_action));
        if (previous)
            previous->run();
    }
    return *this;
}

Cancellable::~Cancellable()
{
    cancel();
}

void Cancellable::cancel()
{
    // Taken out before running so that a second cancel, also from inside the action, is a no-op.
    if (auto action = std::move(m_action))
        action->run();
}

} // namespace fenlark::rx
