/*
 * Holds one month's transaction summary and keeps its subscription going. load() derives the month
 * key from the clock and hands over to subscribe(), which replaces the open feed; values then
 * arrive in receiveSummary() and ends in handleCompletion(). A failure schedules subscribe() again
 * through the backend, with m_hasFailed as the sign that the retry is still wanted.
 */
#include "features/dashboard/store/DashboardStore.h"

#include "backend/records/PosixDateFormatter.h"
#include "features/dashboard/DashboardLogging.h"
#include "platform/core/Clock.h"

namespace fenlark::dashboard {

DashboardStore::DashboardStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_feeds(dependencies.backend)
    , m_now(dependencies.now ? std::move(dependencies.now) : Clock([] { return platform::systemClock()->timePoint(); }))
{
}

void DashboardStore::load()
{
    const std::string key = records::monthKeyFormatter().format(m_now());
    // An unchanged month returns here even after a failure; reopening is then up to the retry or a
    // direct subscribe().
    if (m_month == key)
        return;
    if (m_month && m_summary) {
        // The old month's figures must not stand for the new one.
        m_summary.reset();
        Q_EMIT summaryChanged();
    }
    // Stored first, because subscribe() takes the month from this field.
    m_month = key;
    Q_EMIT monthChanged();
    subscribe();
}

void DashboardStore::subscribe()
{
    if (!m_feeds.backend() || !m_month)
        return;
    // Also disarms a pending retry, whose callback runs subscribe() only while m_hasFailed is set.
    setHasFailed(false);
    m_feeds.reset();
    m_feeds.keep(*this,
                 m_feeds.backend()->liveQuery<DashboardSummary>("transactions:getTransactionSummary",
                                                                backend::BackendArgs().set("month", *m_month)),
                 &DashboardStore::receiveSummary, &DashboardStore::handleCompletion);
}

void DashboardStore::receiveSummary(DashboardSummary summary)
{
    if (m_summary && *m_summary == summary)
        return;
    m_summary = std::move(summary);
    Q_EMIT summaryChanged();
}

void DashboardStore::handleCompletion(const rx::Completion<realtime::ClientError> &completion)
{
    if (!completion.isFailure())
        return;
    qCInfo(lcDashboard) << "month summary subscription failed; retrying";
    m_feeds.reset();
    setHasFailed(true);
    if (!m_feeds.backend())
        return;
    // The callback may run after this store is gone; QPointer is null by then.
    QPointer<DashboardStore> self(this);
    m_feeds.backend()->scheduleSubscriptionRetry(retryName, [self] {
        if (self && self->m_hasFailed)
            self->subscribe();
    });
}

void DashboardStore::setHasFailed(bool value)
{
    if (m_hasFailed == value)
        return;
    m_hasFailed = value;
    Q_EMIT hasFailedChanged();
}

} // namespace fenlark::dashboard
