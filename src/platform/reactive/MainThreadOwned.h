#pragma once

#include "platform/reactive/MainThread.h"

#include <utility>

namespace fenlark::rx::detail {

// Holds the subscriber behind receiveOnMain. When the last holder goes away on another thread
// (a worker ending the stream), the subscriber is handed to the main thread to be released
// there, so the callbacks, and whatever main-thread objects they own, are destroyed on the
// thread they run on.
template <typename S>
class MainThreadOwned
{
public:
    explicit MainThreadOwned(S subscriber) : m_subscriber(std::move(subscriber)) {}
    MainThreadOwned(const MainThreadOwned &) = delete;
    MainThreadOwned &operator=(const MainThreadOwned &) = delete;

    ~MainThreadOwned()
    {
        if (!isMainThread())
            postToMain([subscriber = std::move(m_subscriber)] {});
    }

    const S &get() const { return m_subscriber; }

private:
    S m_subscriber;
};

} // namespace fenlark::rx::detail
