/*
 * Feeds two live savings queries into optional fields, each empty until its first value arrives.
 * start() opens both through one StoreFeeds, and a delivery replaces its field before the signal
 * goes out, so a slot that reads the store sees the new value.
 */
#include "features/dashboard/savings/store/DashboardSavingsSummaryStore.h"

namespace fenlark::dashboard {

DashboardSavingsSummaryStore::DashboardSavingsSummaryStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_feeds(dependencies.backend)
{
}

void DashboardSavingsSummaryStore::start()
{
    // Without a backend the flag stays false, so isStarted() does not report subscriptions that
    // were never opened.
    if (m_isStarted || !m_feeds.backend())
        return;
    m_isStarted = true;
    m_feeds.keep(*this, m_feeds.backend()->liveQuery<SavingsGoalSummary>("savingsGoals:getSavingsGoalSummary"),
                 [](DashboardSavingsSummaryStore &store, SavingsGoalSummary value) {
                     store.m_summary = std::move(value);
                     Q_EMIT store.summaryChanged();
                 },
                 backend::StoreFeeds::ignoreEnd);
    // Inactive goals are left out by the query's argument; nothing filters them on arrival.
    m_feeds.keep(*this,
                 m_feeds.backend()->liveQuery<std::vector<SavingsGoal>>("savingsGoals:getSavingsGoals",
                                                                        backend::BackendArgs().set("includeInactive", false)),
                 [](DashboardSavingsSummaryStore &store, std::vector<SavingsGoal> value) {
                     store.m_goals = std::move(value);
                     Q_EMIT store.goalsChanged();
                 },
                 backend::StoreFeeds::ignoreEnd);
}

} // namespace fenlark::dashboard
