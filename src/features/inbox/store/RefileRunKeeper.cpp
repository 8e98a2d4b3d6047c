/*
 * Owns refile watchers through a list and Qt parentage, and lets each go once its state is no
 * longer watching.
 */
#include "features/inbox/store/RefileRunKeeper.h"

#include <algorithm>

namespace fenlark::inbox {

RefileRunKeeper::RefileRunKeeper(QObject *parent)
    : QObject(parent)
{
}

RefileRunKeeper::~RefileRunKeeper() = default;

RefileRunWatcher *RefileRunKeeper::watch(const std::string &runId, backend::BackendCalls *backend, RefileRunWatcher::Finish finish)
{
    auto *watcher = new RefileRunWatcher(this);
    m_watchers.push_back(watcher);
    // Connected before the watch starts, so an end reported during `watch` is caught too.
    connect(watcher, &RefileRunWatcher::stateChanged, this, [this, watcher] {
        if (!watcher->isWatching())
            release(watcher);
    });
    watcher->watch(runId, backend, std::move(finish));
    // With a null backend the signal has already released the watcher, and this second call finds
    // nothing. Deletion is deferred, so the returned pointer is still valid for the caller.
    if (!watcher->isWatching())
        release(watcher);
    return watcher;
}

void RefileRunKeeper::clear()
{
    // The list is emptied and each watcher disconnected before it stops, so the state change from
    // `stop` cannot alter the list during the loop.
    const auto watchers = std::exchange(m_watchers, {});
    for (RefileRunWatcher *watcher : watchers) {
        watcher->disconnect(this);
        watcher->stop();
        watcher->deleteLater();
    }
}

void RefileRunKeeper::release(RefileRunWatcher *watcher)
{
    const auto found = std::find(m_watchers.begin(), m_watchers.end(), watcher);
    if (found == m_watchers.end())
        return;
    m_watchers.erase(found);
    watcher->disconnect(this);
    // Later: the watcher may still be calling its finish action.
    watcher->deleteLater();
}

} // namespace fenlark::inbox
