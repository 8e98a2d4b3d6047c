#include "features/dashboard/store/DashboardStore.h"

#include "backend/records/PosixDateFormatter.h"
#include "features/dashboard/DashboardLogging.h"

namespace fenlark::dashboard {

DashboardStore::DashboardStore(backend::FenlarkBackend *backend, Clock now, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_now(now ? std::move(now) : Clock([] { return std::chrono::system_clock::now(); }))
{
}

void DashboardStore::load()
{
    const std::string key = records::monthKeyFormatter().format(m_now());
    if (m_month == key)
        return;
    if (m_month && m_summary) {
        // The old month's figures must not stand for the new one.
        m_summary.reset();
        Q_EMIT summaryChanged();
    }
    m_month = key;
    Q_EMIT monthChanged();
    subscribe();
}

void DashboardStore::subscribe()
{
    if (!m_backend || !m_month)
        return;
    setHasFailed(false);
    const std::uint64_t generation = ++m_generation;
    QPointer<DashboardStore> self(this);
    m_cancellable = m_backend
                        ->liveQuery<DashboardSummary>("transactions:getTransactionSummary",
                                                         backend::BackendArgs().set("month", *m_month))
                        .subscribe(
                            [self, generation](DashboardSummary summary) {
                                if (self)
                                    self->receiveSummary(generation, std::move(summary));
                            },
                            [self, generation](rx::Completion<realtime::ClientError> completion) {
                                if (self)
                                    self->handleCompletion(generation, completion);
                            });
}

void DashboardStore::receiveSummary(std::uint64_t generation, DashboardSummary summary)
{
    if (generation != m_generation)
        return;
    if (m_summary && *m_summary == summary)
        return;
    m_summary = std::move(summary);
    Q_EMIT summaryChanged();
}

void DashboardStore::handleCompletion(std::uint64_t generation, const rx::Completion<realtime::ClientError> &completion)
{
    if (generation != m_generation || !completion.isFailure())
        return;
    qCInfo(lcDashboard) << "month summary subscription failed; retrying";
    m_cancellable = rx::Cancellable();
    setHasFailed(true);
    if (!m_backend)
        return;
    QPointer<DashboardStore> self(this);
    m_backend->scheduleSubscriptionRetry(retryName, [self] {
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
