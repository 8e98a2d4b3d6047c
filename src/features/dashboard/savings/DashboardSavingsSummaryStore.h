#pragma once

#include "backend/facade/FenlarkBackend.h"
#include "features/savings/records/SavingsGoal.h"
#include "features/savings/records/SavingsGoalSummary.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include <optional>
#include <vector>

namespace fenlark::dashboard {

using savings::SavingsGoal;
using savings::SavingsGoalSummary;

// Keeps the household's savings goal summary and its active goals live. No retry, no
// snapshot: a failed subscription keeps the last values. Lives on the main thread.
class DashboardSavingsSummaryStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created in C++")
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY summaryChanged)
    Q_PROPERTY(bool hasGoals READ hasGoals NOTIFY goalsChanged)

public:
    explicit DashboardSavingsSummaryStore(backend::FenlarkBackend *backend, QObject *parent = nullptr);

    // Opens both subscriptions once; later calls do nothing.
    Q_INVOKABLE void start();

    const std::optional<SavingsGoalSummary> &summary() const { return m_summary; }
    const std::optional<std::vector<SavingsGoal>> &goals() const { return m_goals; }
    bool hasSummary() const { return m_summary.has_value(); }
    bool hasGoals() const { return m_goals.has_value(); }
    bool isStarted() const { return m_isStarted; }

Q_SIGNALS:
    // Every delivered value notifies, equal or not.
    void summaryChanged();
    void goalsChanged();

private:
    QPointer<backend::FenlarkBackend> m_backend;
    std::optional<SavingsGoalSummary> m_summary;
    std::optional<std::vector<SavingsGoal>> m_goals;
    bool m_isStarted = false;
    rx::Cancellable m_summarySubscription;
    rx::Cancellable m_goalsSubscription;
};

} // namespace fenlark::dashboard
