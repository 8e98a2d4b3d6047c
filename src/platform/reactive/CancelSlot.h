#pragma once

#include "platform/reactive/Cancellable.h"

#include <mutex>

namespace fenlark::rx::detail {

// The upstream token of an operator that may have to cancel upstream from inside its own
// callbacks, even before subscribe() has returned the token. Phases tell the token of a part
// that has already ended (append's first part) from the current one.
class CancelSlot
{
public:
    // Keeps the token when its phase is current; otherwise, or when already cancelled, cancels it.
    void adopt(int phase, Cancellable token);
    // Moves to the next phase and drops the token of the ended one.
    void advance();
    void cancel();
    bool isCancelled() const;

private:
    mutable std::mutex m_mutex;
    int m_phase = 0;
    bool m_cancelled = false;
    Cancellable m_token;
};

} // namespace fenlark::rx::detail
