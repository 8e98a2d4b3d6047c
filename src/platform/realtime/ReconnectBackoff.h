#pragma once

#include <chrono>
#include <functional>

namespace fenlark::realtime {

// Jittered exponential backoff between reconnects: short after a close the client made itself,
// longer after the server closed or misbehaved, capped; the attempt count resets once a
// connection has caught up with everything it had to redo.
class ReconnectBackoff
{
public:
    enum class Reason { Client, Server };

    ReconnectBackoff(std::chrono::milliseconds clientBase, std::chrono::milliseconds serverBase,
                     std::chrono::milliseconds cap, std::function<double()> random);

    std::chrono::milliseconds next(Reason reason);
    void reset() { m_attempts = 0; }
    int attempts() const { return m_attempts; }

private:
    std::chrono::milliseconds m_clientBase;
    std::chrono::milliseconds m_serverBase;
    std::chrono::milliseconds m_cap;
    std::function<double()> m_random;
    int m_attempts = 0;
};

} // namespace fenlark::realtime
