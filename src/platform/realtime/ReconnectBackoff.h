#pragma once

#include <chrono>
#include <functional>

namespace fenlark::realtime {

// Waits between reconnects. The first retry after a connection was lost comes at once, within
// a small jitter: the cause is most often gone already. Waits grow, jittered and capped, only
// while retries keep failing: short after a close the client made itself, longer after the
// server failed. A server that broke the protocol is never retried at once. Everything starts
// over once a connection has caught up with everything it had to redo.
class ReconnectBackoff
{
public:
    enum class Reason { Client, Server, ProtocolError };

    ReconnectBackoff(std::chrono::milliseconds firstRetryJitter, std::chrono::milliseconds clientBase,
                     std::chrono::milliseconds serverBase, std::chrono::milliseconds cap, std::function<double()> random);

    std::chrono::milliseconds next(Reason reason);
    void reset()
    {
        m_retrying = false;
        m_failures = 0;
    }

private:
    std::chrono::milliseconds m_firstRetryJitter;
    std::chrono::milliseconds m_clientBase;
    std::chrono::milliseconds m_serverBase;
    std::chrono::milliseconds m_cap;
    std::function<double()> m_random;
    bool m_retrying = false;
    int m_failures = 0;
};

} // namespace fenlark::realtime
