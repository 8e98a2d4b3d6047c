/*
 * Subscribes to two backend live queries and republishes each result as a cached value followed by
 * a change signal. The results arrive independently, so one can be present while the other is
 * still none.
 */
#include "features/dashboard/savings/DashboardSavingsSummaryStore.h"

namespace fenlark::dashboard {

DashboardSavingsSummaryStore::DashboardSavingsSummaryStore(backend::FenlarkBackend *backend, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
{
}

void DashboardSavingsSummaryStore::start()
{
    // With no backend the flag stays false, so isStarted() turns true only when subscribing goes
    // ahead.
    if (m_isStarted || !m_backend)
        return;
    m_isStarted = true;
    // The guarded pointer turns null when the store is destroyed, so a late delivery is dropped
    // instead of writing to a dead object.
    QPointer<DashboardSavingsSummaryStore> self(this);
    m_summarySubscription = m_backend->liveQuery<SavingsGoalSummary>("savingsGoals:getSavingsGoalSummary")
                                .subscribe([self](SavingsGoalSummary value) {
                                    if (!self)
                                        return;
                                    // Stored before the signal, so a slot that reads summary()
                                    // gets the new value.
                                    self->m_summary = std::move(value);
                                    Q_EMIT self->summaryChanged();
                                });
    m_goalsSubscription = m_backend
                              ->liveQuery<std::vector<SavingsGoal>>("savingsGoals:getSavingsGoals",
                                                                    backend::BackendArgs().set("includeInactive", false))
                              .subscribe([self](std::vector<SavingsGoal> value) {
                                  if (!self)
                                      return;
                                  self->m_goals = std::move(value);
                                  Q_EMIT self->goalsChanged();
                              });
}

} // namespace fenlark::dashboard
