/*
 * Runs one live query at a time and turns its values and its completion into states. Values enter
 * through `receive`, and every end except `stop` goes through `leave`; a generation number, raised
 * by each start and end, makes callbacks of an older query fall silent.
 */
#include "features/inbox/store/RefileRunWatcher.h"

#include "backend/facade/BackendCalls.h"

#include <QPointer>

namespace fenlark::inbox {

RefileRunWatcher::RefileRunWatcher(QObject *parent)
    : QObject(parent)
{
}

RefileRunWatcher::~RefileRunWatcher() = default;

void RefileRunWatcher::watch(const std::string &runId, backend::BackendCalls *backend, Finish finish)
{
    // If the first watch took 1 and a second raises this to 2, a late value still carrying 1 is
    // dropped.
    const std::uint64_t generation = ++m_generation;
    m_query.cancel();
    m_finish = std::move(finish);
    setState(State::Watching);
    if (!backend) {
        leave(State::Ended);
        return;
    }
    QPointer<RefileRunWatcher> self(this);
    m_query = backend->liveQuery<std::optional<RefileRun>>(kQuery, backend::BackendArgs().set("runId", runId))
                  .subscribe(
                      [self, generation](std::optional<RefileRun> run) {
                          if (self && self->m_generation == generation)
                              self->receive(std::move(run));
                      },
                      [self, generation](rx::Completion<realtime::ClientError>) {
                          if (self && self->m_generation == generation && self->isWatching())
                              self->leave(State::Ended);
                      });
}

void RefileRunWatcher::stop()
{
    ++m_generation;
    m_query.cancel();
    m_finish = {};
    // The run is cleared and announced before the state turns idle, and only if there was one.
    const bool hadRun = m_run.has_value();
    m_run.reset();
    if (hadRun)
        Q_EMIT runChanged();
    setState(State::Idle);
}

void RefileRunWatcher::receive(std::optional<RefileRun> run)
{
    if (!run) {
        // No such run: it will not appear later, so waiting would never end.
        leave(State::Ended);
        return;
    }
    m_run = std::move(run);
    Q_EMIT runChanged();
    if (m_run->isRunning())
        return;
    // The action and the run are taken into locals first, because `leave` emits `stateChanged`,
    // and a handler may start another watch or stop this one and so replace both members.
    const Finish finish = std::exchange(m_finish, {});
    const RefileRun final = *m_run;
    leave(State::Finished);
    if (finish)
        finish(final);
}

void RefileRunWatcher::leave(State state)
{
    ++m_generation;
    m_query.cancel();
    if (state != State::Finished)
        m_finish = {};
    // Announced last, so a handler that starts a new watch finds the old query already cancelled.
    setState(state);
}

void RefileRunWatcher::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

} // namespace fenlark::inbox
