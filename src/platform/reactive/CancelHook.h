#pragma once

#include <functional>
#include <mutex>

namespace fenlark::rx::detail {

// The cancel hook of one handleEvents subscription. It runs at most once, and only when the
// subscriber cancels before the stream completed; completing releases it, so a finished
// subscription holds nothing of the hook while its token is kept.
class CancelHook
{
public:
    explicit CancelHook(std::function<void()> hook);

    // False when the subscription was already cancelled.
    bool complete();
    void cancel();

private:
    std::mutex m_mutex;
    bool m_ended = false;
    std::function<void()> m_hook;
};

} // namespace fenlark::rx::detail
