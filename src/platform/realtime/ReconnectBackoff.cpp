/*
 * Works out how long to wait before the next reconnect attempt. Each call to next() scales the
 * injected random number into a delay and advances the state that the following call starts from.
 */
#include "platform/realtime/ReconnectBackoff.h"

#include <algorithm>
#include <cmath>

namespace fenlark::realtime {

ReconnectBackoff::ReconnectBackoff(std::chrono::milliseconds firstRetryJitter, std::chrono::milliseconds clientBase,
                                   std::chrono::milliseconds serverBase, std::chrono::milliseconds cap,
                                   std::function<double()> random)
    : m_firstRetryJitter(firstRetryJitter)
    , m_clientBase(clientBase)
    , m_serverBase(serverBase)
    , m_cap(cap)
    , m_random(std::move(random))
{
}

std::chrono::milliseconds ReconnectBackoff::next(Reason reason)
{
    const double unit = std::clamp(m_random(), 0.0, 1.0);
    // Read before the flag is set, so one call per streak can count as first.
    const bool first = !m_retrying;
    m_retrying = true;
    // This early return leaves m_failures alone, so the second retry still starts from the plain
    // base.
    if (first && reason != Reason::ProtocolError)
        return std::chrono::milliseconds(std::llround(unit * double(m_firstRetryJitter.count())));
    const double base = double((reason == Reason::Client ? m_clientBase : m_serverBase).count());
    // With a base of 1000 ms, three counted failures give 8000 ms before jitter. The exponent
    // stops at 30.
    const double grown = std::min(base * std::pow(2.0, std::min(m_failures, 30)), double(m_cap.count()));
    ++m_failures;
    // Jitter of plus or minus half spreads the reconnects of many clients.
    return std::chrono::milliseconds(std::llround(grown + grown * (unit - 0.5)));
}

} // namespace fenlark::realtime
