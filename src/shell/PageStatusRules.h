#pragma once

#include "navigation/RailStatus.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "backend/records/ReviewCounts.h"
#include "backend/records/TransactionSummary.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The sidebar's status line of each section, as pure functions of what its store and the facade
// hold. The feature stores hand over the few values a rule reads, so the rules stay here and
// the shell never depends on a feature.
namespace fenlark::shell::status {

using navigation::RailStatus;

struct UpcomingBill
{
    double amount = 0;
    QString direction; // "outflow", "inflow"
    QString dueDate;   // "yyyy-MM-dd"
};

struct InvestmentsOverview
{
    double totalValue = 0;
    int accountCount = 0;
    bool hasStalePrices = false; // at the current time
};

struct RecurringSeries
{
    QString status;    // "confirmed", "missed", "suggested", ...
    QString direction; // "outflow", "inflow"
    QString nextExpectedDate;
    std::optional<double> monthlyEquivalent;
};

struct SavingsSummary
{
    double activeGoals = 0;
    double totalSaved = 0;
    double totalTarget = 0;
};

struct Debt
{
    bool isActive = true;
    double minimumPayment = 0;
    std::optional<double> paymentDueDay;
    std::optional<bool> hasEstimatedRate;
    std::optional<QStringList> missingFields;
    std::optional<QStringList> estimatedFields;
};

struct PayoffRun
{
    bool allPaidOff = false;
    std::optional<QString> debtFreeDate; // "yyyy-MM-dd"
};

struct PayoffComparison
{
    PayoffRun avalanche;
    PayoffRun snowball;
    QString recommended; // "avalanche" or "snowball"
};

struct CashFlowSummary
{
    double income = 0;
    double spend = 0;
    double netIncome = 0;
    std::optional<bool> historyPending;
};

struct AnalyticsView
{
    enum class Tense { Past, InProgress, Future };
    bool hasError = false;
    bool historyLoaded = false;
    bool trendLoaded = false;
    bool breakdownLoaded = false;
    double totalExpenseBudget = 0;
    bool hasActivity = false;
    Tense monthTense = Tense::InProgress;
    double actualUtilization = 0; // percent
    std::optional<double> projectedUtilization;
};

// "2024-02" gives "2024-02-29"; a key that does not parse gives the key followed by "-31".
QString lastDayOfMonth(const QString &monthKey);

// `upcoming` is none until the upcoming page has loaded.
std::optional<RailStatus> dashboardStatus(const records::TransactionSummary &summary,
                                          const std::vector<records::CategoryBudgetBreakdownItem> &breakdown,
                                          const QString &currentMonth,
                                          const std::optional<std::vector<UpcomingBill>> &upcoming);
std::optional<RailStatus> reviewStatus(const std::optional<records::ReviewCounts> &counts, int recurringSuggestions);
std::optional<RailStatus> transactionsStatus(const records::TransactionSummary &summary, const QString &currentMonth);
std::optional<RailStatus> accountsStatus(const std::vector<records::BudgetAccount> &accounts);
std::optional<RailStatus> investmentsStatus(const std::optional<InvestmentsOverview> &overview);
// `today` as "yyyy-MM-dd"; `series` none until loaded.
std::optional<RailStatus> recurringStatus(bool hasLoadError, const std::optional<std::vector<RecurringSeries>> &series,
                                          const QString &today);
std::optional<RailStatus> savingsStatus(bool goalsLoaded, const std::optional<SavingsSummary> &summary);
std::optional<RailStatus> debtStatus(bool hasLoadedDebts, const std::vector<Debt> &debts,
                                     const std::optional<PayoffComparison> &comparison,
                                     const std::optional<QString> &savedStrategy);
std::optional<RailStatus> cashFlowStatus(const std::optional<CashFlowSummary> &summary);
std::optional<RailStatus> analyticsStatus(const AnalyticsView &view);

} // namespace fenlark::shell::status
