#pragma once

#include "features/savings/exports/SavingsGoal.h"
#include "features/savings/exports/SavingsGoalSummary.h"

#include <QObject>

#include <optional>
#include <vector>

namespace fenlark::savings {

// What other pages read of the household's savings: every goal (archived ones included, newest
// first) and the goal totals, each absent until first delivered. The savings store implements
// it. Main thread only.
class SavingsGoals : public QObject
{
    Q_OBJECT

public:
    explicit SavingsGoals(QObject *parent = nullptr);
    ~SavingsGoals() override;

    virtual const std::optional<std::vector<SavingsGoal>> &goals() const = 0;
    virtual const std::optional<SavingsGoalSummary> &summary() const = 0;
    // Subscribes the goals and totals unless they already are.
    virtual void start() = 0;

Q_SIGNALS:
    // Every delivered value notifies, equal or not.
    void goalsChanged();
    void summaryChanged();
};

} // namespace fenlark::savings
