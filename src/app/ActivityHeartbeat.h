#pragma once

#include "platform/realtime/ClientOptions.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace fenlark::app {

class SessionBackend;

// Who is signed in and whether the window is active: the heartbeat runs for one such scope.
struct ActivityHeartbeatScope
{
    std::optional<QString> userId;
    bool isActive = false;
    bool operator==(const ActivityHeartbeatScope &) const = default;
};

// Tells the backend that the signed-in user is active: 3 seconds into an active period, then
// 900 seconds after each call returned, for as long as the scope stays the same. A new scope
// cancels the running loop (an answer still on its way is dropped) and, when it has a user and
// an active window, starts again with the 3-second wait. Failures are ignored.
class ActivityHeartbeat
{
public:
    static constexpr std::chrono::milliseconds kFirstDelay{3'000};
    static constexpr std::chrono::milliseconds kInterval{900'000};
    static constexpr auto kMutation = "activity:heartbeat";
    static constexpr auto kArguments = R"({"platform":"macos"})";

    ActivityHeartbeat(realtime::TimerSource &timers, SessionBackend &backend);
    ~ActivityHeartbeat();

    void setScope(const ActivityHeartbeatScope &scope);
    const ActivityHeartbeatScope &scope() const { return m_scope; }

private:
    void schedule(std::chrono::milliseconds delay);
    void beat(quint64 generation);

    realtime::TimerSource &m_timers;
    SessionBackend &m_backend;
    ActivityHeartbeatScope m_scope;
    bool m_started = false;
    std::unique_ptr<realtime::TimerSource::Handle> m_timer;
    std::shared_ptr<quint64> m_generation = std::make_shared<quint64>(0);
};

} // namespace fenlark::app
