#pragma once

#include "backend/facade/StoreFeeds.h"
#include "features/savings/exports/SavingsGoal.h"
#include "features/savings/exports/SavingsGoalSummary.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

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
    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
    };

    explicit DashboardSavingsSummaryStore(Dependencies dependencies, QObject *parent = nullptr);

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
    backend::StoreFeeds m_feeds;
    std::optional<SavingsGoalSummary> m_summary;
    std::optional<std::vector<SavingsGoal>> m_goals;
    bool m_isStarted = false;
};

} // namespace fenlark::dashboard
