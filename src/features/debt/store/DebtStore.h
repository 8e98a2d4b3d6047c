#pragma once

#include "backend/facade/StoreFeeds.h"
#include "features/debt/exports/DebtOverview.h"
#include "features/debt/records/DebtDetail.h"
#include "features/debt/records/DebtNextAction.h"
#include "features/debt/records/DebtPayoffComparison.h"
#include "features/debt/records/DebtPayoffStrategy.h"
#include "features/debt/records/DebtRecommendedPlanPreview.h"
#include "features/debt/records/DebtSimulation.h"
#include "features/debt/store/DebtStoreError.h"
#include "features/household/exports/HouseholdWrites.h"
#include "platform/reactive/CancellableBag.h"
#include "platform/reactive/Publisher.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::debt {

// What a debt store is built from; made without a backend, `start` gives it one.
struct DebtStoreDependencies
{
    backend::BackendCalls *backend = nullptr;
    // Every write goes through it; a viewer's start asks for no credit-card sync.
    household::HouseholdWrites writes = {};
};

// The household's debt data, live: the active debts (largest balance first), their totals,
// the saved payoff plan, the avalanche and snowball comparison and the next actions, each
// shown from its snapshot first. Runs the two payoff simulations, prices a target month,
// saves the plan, loads one debt's detail, records payments and deactivates debts. A failed
// feed stays ended until `reload`; the store retries nothing itself. Main thread only.
class DebtStore : public DebtOverview
{
    Q_OBJECT
    Q_PROPERTY(bool hasLoadedDebts READ hasLoadedDebts NOTIFY debtsChanged FINAL)
    Q_PROPERTY(bool hasLoadedSummary READ hasLoadedSummary NOTIFY summaryChanged FINAL)
    Q_PROPERTY(bool hasLoadedPayoffComparison READ hasLoadedPayoffComparison NOTIFY payoffComparisonChanged FINAL)
    Q_PROPERTY(bool hasLoadedNextActions READ hasLoadedNextActions NOTIFY nextActionsChanged FINAL)
    Q_PROPERTY(bool isSimulating READ isSimulating NOTIFY simulationsChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged FINAL)

public:
    static constexpr const char *loadFailureText =
        QT_TRANSLATE_NOOP("DebtStore", "We couldn't load all of your debt data. Check your connection and try again.");

    // Complete before the class, so that it can be defaulted in the constructor.
    using Dependencies = DebtStoreDependencies;

    explicit DebtStore(Dependencies dependencies = {}, QObject *parent = nullptr);
    ~DebtStore() override;

    // Opens the five feeds and asks once for the credit-card sync (a write: not for a viewer);
    // only the first call counts.
    void start(backend::BackendCalls *backend) override;
    // Back to a fresh start with the same backend; the data stays until new values arrive.
    void reload();
    void runSimulations(double monthlyExtraPayment);

    rx::Publisher<DebtRecommendedPlanPreview, DebtStoreFailure>
    recommendedPlan(const std::string &strategy, double monthlyExtraPayment, const std::optional<std::string> &targetPayoffDate);
    rx::Publisher<std::string, DebtStoreFailure> savePayoffStrategy(const std::string &strategy, double monthlyExtraPayment,
                                                                    const std::optional<std::string> &targetPayoffDate);
    // The page's plan as it stands (its custom order too).
    rx::Publisher<std::string, DebtStoreFailure> savePayoffStrategy(const backend::BackendArgs &plan);
    rx::Publisher<std::optional<DebtDetail>, DebtStoreFailure> loadDebtDetail(const std::string &debtId);
    rx::Publisher<std::string, DebtStoreFailure> deleteDebt(const std::string &debtId);
    // The add and edit panels' writes, with the arguments each form made.
    rx::Publisher<std::string, DebtStoreFailure> addDebt(const backend::BackendArgs &args);
    rx::Publisher<std::string, DebtStoreFailure> updateDebt(const backend::BackendArgs &args);
    // `parts` ("principalPaid", "interestPaid", ...) are added to the arguments and win over them.
    rx::Publisher<std::string, DebtStoreFailure> recordPayment(const std::string &debtId, double amount,
                                                               std::chrono::system_clock::time_point date,
                                                               const std::map<std::string, double> &parts = {});

    const std::vector<DebtItem> &debts() const override { return m_debts; }
    const DebtSummary &summary() const override { return m_summary; }
    const std::optional<DebtPayoffStrategy> &savedStrategy() const { return m_savedStrategy; }
    const std::optional<DebtPayoffComparison> &payoffComparison() const { return m_payoffComparison; }
    const std::vector<DebtNextAction> &nextActions() const { return m_nextActions; }
    bool hasLoadedDebts() const override { return m_hasLoadedDebts; }
    bool hasLoadedSummary() const override { return m_hasLoadedSummary; }
    bool hasLoadedPayoffComparison() const { return m_hasLoadedPayoffComparison; }
    bool hasLoadedNextActions() const { return m_hasLoadedNextActions; }
    const std::optional<DebtSimulation> &snowballSimulation() const { return m_snowballSimulation; }
    const std::optional<DebtSimulation> &avalancheSimulation() const { return m_avalancheSimulation; }
    bool isSimulating() const { return m_isSimulating; }
    const std::optional<std::string> &errorMessage() const { return m_errorMessage; }
    QString errorMessageText() const { return QString::fromStdString(m_errorMessage.value_or(std::string())); }
    bool hasStarted() const { return m_hasStarted; }

Q_SIGNALS:
    // The debts and totals change through DebtOverview.
    void savedStrategyChanged();
    void payoffComparisonChanged();
    void nextActionsChanged();
    void simulationsChanged();
    void errorMessageChanged();

private:
    backend::BackendCalls *backend() const { return m_feeds.backend(); }
    template<class T>
    void subscribeFeed(const char *function, std::string key, void (*apply)(DebtStore &, T), void (*ended)(DebtStore &),
                       const char *args = nullptr);
    void feedFailed();
    void syncCreditCardDebts();
    void simulate(std::int64_t generation, double monthlyExtraPayment);
    void simulationFailed(std::int64_t generation, const std::string &text);

    std::vector<DebtItem> m_debts;
    DebtSummary m_summary;
    std::optional<DebtPayoffStrategy> m_savedStrategy;
    std::optional<DebtPayoffComparison> m_payoffComparison;
    std::vector<DebtNextAction> m_nextActions;
    bool m_hasLoadedDebts = false;
    bool m_hasLoadedSummary = false;
    bool m_hasLoadedPayoffComparison = false;
    bool m_hasLoadedNextActions = false;
    std::optional<DebtSimulation> m_snowballSimulation;
    std::optional<DebtSimulation> m_avalancheSimulation;
    bool m_isSimulating = false;
    std::optional<std::string> m_errorMessage;
    backend::StoreFeeds m_feeds;
    household::HouseholdWrites m_writes;
    rx::CancellableBag m_syncTask;
    rx::CancellableBag m_simulationTasks;
    bool m_hasStarted = false;
    std::int64_t m_simulationGeneration = 0;
};

} // namespace fenlark::debt
