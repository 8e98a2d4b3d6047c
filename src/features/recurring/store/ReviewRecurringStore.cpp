/*
 * Keeps a live query of recurring series and publishes those still undecided, along with a failed
 * state. `subscribe` opens the feed, whose values go to `received` and whose end goes to `ended`.
 * A failure schedules `retry`, which drops the ended feed and subscribes again; `reload` does so
 * at once and starts the retry count afresh.
 */
#include "features/recurring/store/ReviewRecurringStore.h"

#include "platform/realtime/QtTimerSource.h"


namespace fenlark::recurring {

ReviewRecurringStore::ReviewRecurringStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_feeds(dependencies.backend)
    , m_timers(dependencies.timers)
{
    m_timers = realtime::lentOrQtTimers(m_timers, m_ownTimers);
}

ReviewRecurringStore::~ReviewRecurringStore() = default;

void ReviewRecurringStore::subscribe()
{
    if (m_feeds.isOpen() || !m_feeds.backend())
        return;
    m_feeds.keep(*this, m_feeds.backend()->liveQuery<std::vector<RecurringSeriesSuggestion>>("recurring:listRecurringSeries"),
                 &ReviewRecurringStore::received, &ReviewRecurringStore::ended);
}

void ReviewRecurringStore::reload()
{
    // The pending retry is cancelled first, or it would later drop the feed opened here.
    m_retry.reset();
    m_feeds.reset();
    setHasFailed(false);
    subscribe();
}

void ReviewRecurringStore::received(std::vector<RecurringSeriesSuggestion> series)
{
    m_retry.forgetFailures();
    setHasFailed(false);
    std::erase_if(series, [](const RecurringSeriesSuggestion &s) {
        return s.status.view() == "confirmed" || s.status.view() == "suppressed";
    });
    // A change to a confirmed or suppressed series alone leaves the filtered list equal, so no
    // signal goes out.
    if (series == m_suggestions)
        return;
    m_suggestions = std::move(series);
    Q_EMIT suggestionsChanged();
}

void ReviewRecurringStore::ended(const rx::Completion<realtime::ClientError> &completion)
{
    // A feed that ends without failure keeps its last list and is not retried.
    if (!completion.isFailure())
        return;
    setHasFailed(true);
    // The store owns the loop, so the timer never outlives it.
    m_retry.schedule(*m_timers, [this] { retry(); });
}

void ReviewRecurringStore::retry()
{
    // The failed subscription is dropped only now: until then `subscribe` does nothing.
    m_feeds.reset();
    setHasFailed(false);
    subscribe();
}

void ReviewRecurringStore::setHasFailed(bool failed)
{
    if (m_hasFailed == failed)
        return;
    m_hasFailed = failed;
    Q_EMIT hasFailedChanged();
}

} // namespace fenlark::recurring
