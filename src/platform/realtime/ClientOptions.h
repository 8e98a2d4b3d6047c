#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace fenlark::realtime {

// Starts one-shot timers on the thread that calls `start`; the callback runs on that thread.
// Destroying the returned handle cancels the timer.
class TimerSource
{
public:
    struct Handle {
        virtual ~Handle() = default;
    };
    virtual ~TimerSource() = default;
    virtual std::unique_ptr<Handle> start(std::chrono::milliseconds delay, std::function<void()> callback) = 0;
};

// What the client needs from its surroundings, injectable so tests run without waiting.
struct ClientOptions {
    std::function<std::int64_t()> nowMs;          // wall clock, milliseconds since 1970
    std::function<double()> random;               // uniform in [0, 1), for backoff jitter
    std::shared_ptr<TimerSource> timers;          // reconnect, inactivity and token refresh timers

    // The first retry after a lost connection comes at once, within this much jitter; waits
    // grow from the bases below only while retries keep failing.
    std::chrono::milliseconds firstRetryJitter{100};
    std::chrono::milliseconds clientBackoff{100};   // base wait after a close we made ourselves
    std::chrono::milliseconds serverBackoff{1000};  // base wait after the server failed or broke the protocol
    std::chrono::milliseconds maxBackoff{16000};
    std::chrono::milliseconds inactivityThreshold{60000}; // silence after which the server counts as gone
    std::chrono::milliseconds healthyConnection{60000};   // a connection this old forgives past protocol errors
    std::chrono::seconds refreshLeeway{5};          // refresh the token this long before it expires
    std::chrono::seconds minTokenFetchInterval{5};  // tokens are never fetched faster, whatever the clocks say
    int maxAuthRetries = 2;                         // fresh tokens tried after the server refused one
    std::int64_t maxIncomingMessageBytes = 64 * 1024 * 1024;
    std::int64_t maxOutgoingMessageBytes = 8 * 1024 * 1024;

    // Fills what is unset with the real clock, randomness and Qt timers.
    ClientOptions withDefaults() const;
};

} // namespace fenlark::realtime
