#pragma once

#include "backend/facade/StoreFeeds.h"
#include "features/debt/exports/DebtItem.h"
#include "features/debt/records/DebtComparison.h"
#include "features/debt/records/DebtSimulation.h"
#include "platform/reactive/CancellableBag.h"

#include <QObject>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::debt {

// The plan the page follows: a method key, passed through, and the extra paid each month.
struct DebtPlanArguments
{
    std::string strategy;
    double monthlyExtraPayment = 0;

    bool operator==(const DebtPlanArguments &) const = default;
};

// What the debt page reads live beyond the debt store: the comparison with each run's payoff
// order (its snapshot first), the same priced at 100 more a month, the simulation of the plan
// the page follows and every debt, inactive ones too. Decides nothing: the page names the plan.
// A failed feed sets `hasFailed` and stays ended until `retryIfFailed`. Main thread only.
class DebtPlanFeed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY hasFailedChanged FINAL)

public:
    // The extra the nudge comparison adds, as the timeline's sentence names it.
    static constexpr double kNudgeStep = 100;

    explicit DebtPlanFeed(QObject *parent = nullptr);
    ~DebtPlanFeed() override;

    // Binds the backend the first time and starts; later calls change nothing.
    void startWith(backend::BackendCalls *backend);
    // Opens (or reopens) the comparison and the debts; needs a backend.
    void start();
    // Follows `arguments` when they differ from the last ones; none cancels the two plan feeds
    // and keeps their last values.
    void subscribePlan(const std::optional<DebtPlanArguments> &arguments);
    // After a reconnect: reopens every feed, the plan ones with the same arguments, when one failed.
    void retryIfFailed();

    const std::optional<DebtComparison> &comparison() const { return m_comparison; }
    const std::optional<DebtComparison> &nudgeComparison() const { return m_nudgeComparison; }
    const std::optional<DebtSimulation> &simulation() const { return m_simulation; }
    const std::optional<std::vector<DebtItem>> &allDebts() const { return m_allDebts; }
    const std::optional<DebtPlanArguments> &arguments() const { return m_arguments; }
    bool hasFailed() const { return m_hasFailed; }

Q_SIGNALS:
    void comparisonChanged();
    void nudgeComparisonChanged();
    void simulationChanged();
    void allDebtsChanged();
    void hasFailedChanged();

private:
    void failed();

    std::optional<DebtComparison> m_comparison;
    std::optional<DebtComparison> m_nudgeComparison;
    std::optional<DebtSimulation> m_simulation;
    std::optional<std::vector<DebtItem>> m_allDebts;
    bool m_hasFailed = false;
    std::optional<DebtPlanArguments> m_arguments;
    // Weak backend and owner-checked deliveries; the plan feeds live in a bag of their own.
    backend::StoreFeeds m_feeds;
    rx::CancellableBag m_planFeeds;
};

} // namespace fenlark::debt
