#pragma once

#include "features/inbox/records/RefileRun.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::inbox {

// Follows one server-side refile run live until its status leaves "running", publishing each
// state it reads. A run the backend does not know (a null value: deleted, or of another
// household) ends the watch rather than waiting for ever. Main thread only.
class RefileRunWatcher : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created in C++")
    Q_PROPERTY(State state READ state NOTIFY stateChanged FINAL)

public:
    static constexpr const char *kQuery = "review:getRuleRefileRun";

    enum class State {
        Idle,     // nothing watched
        Watching, // the run's query is open
        Finished, // the run left "running"; `run` is its final state
        Ended,    // the query ended, failed or found no such run; `run` is the last state read
    };
    Q_ENUM(State)

    using Finish = std::function<void(const RefileRun &)>;

    explicit RefileRunWatcher(QObject *parent = nullptr);
    ~RefileRunWatcher() override;

    // Watches `runId`, replacing an earlier watch; `run` keeps its value until the new run's
    // first state comes. `finish` runs once, with the final state, when the run leaves
    // "running"; never when the watch ends otherwise or is stopped.
    void watch(const std::string &runId, backend::BackendCalls *backend, Finish finish = {});
    // Ends the watch at once: `run` becomes none and `finish` is dropped uncalled.
    void stop();

    const std::optional<RefileRun> &run() const { return m_run; }
    State state() const { return m_state; }
    bool isWatching() const { return m_state == State::Watching; }

Q_SIGNALS:
    // Each state read, also one equal to the last.
    void runChanged();
    void stateChanged();

private:
    void receive(std::optional<RefileRun> run);
    void leave(State state);
    void setState(State state);

    std::optional<RefileRun> m_run;
    State m_state = State::Idle;
    Finish m_finish;
    rx::Cancellable m_query;
    // Retires what an earlier watch's query still delivers.
    std::uint64_t m_generation = 0;
};

} // namespace fenlark::inbox
