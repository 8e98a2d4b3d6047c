#pragma once

#include "features/debt/exports/DebtItem.h"
#include "features/debt/records/DebtComparison.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The debt page's plan rows, the APR in effect and what 100 more a month would change.
namespace fenlark::debt {

// One row of the payoff plan. Identity: `key` (the debt's id).
struct DebtPlanItem
{
    QString key;
    QString name;
    DebtType type = DebtType::Other;
    bool isFirstTarget = false;
    double balance = 0;
    double progressPercent = 0;
    double currentApr = 0;
    std::optional<QString> promoEndsOn; // "yyyy-MM-dd" while the promotional rate is charged
    double paymentUsed = 0;
    bool paymentWasDerived = false;
    std::optional<QString> payoffDate; // "yyyy-MM"
    std::optional<QString> inputsPrompt;
    int attentionCount = 0;

    bool operator==(const DebtPlanItem &) const = default;
};

// The rate charged now: the backend's `currentApr`; for a debt read before the backend gave one,
// the promotional rate (at least 0) before the promotion's end month, taken in UTC, else the
// regular rate.
double debtCurrentApr(const DebtItem &debt, const QDateTime &now);
// Whether that rate is the promotional one, by the same reading.
bool debtPromotionApplies(const DebtItem &debt, const QDateTime &now);

// The active debts in the run's payoff order (outcomes of other debts skipped; debts without an
// outcome left out), the first outcome with a balance marked as the target; without a run, the
// debts largest balance first at their minimums.
std::vector<DebtPlanItem> debtPlanItems(const std::vector<DebtItem> &activeDebts,
                                        const std::optional<DebtComparison::MethodRun> &run, const QDateTime &now);

struct DebtNudge
{
    enum class Kind { Sooner, Unlocks };
    Kind kind = Kind::Sooner;
    int monthsSooner = 0;
    double interestSaved = 0;
    std::optional<QString> debtFreeDate;

    bool operator==(const DebtNudge &) const = default;
};

// Sooner when the plan pays off and the nudged run does so at least a month earlier (interest
// to the cent); unlocks when only the nudged run pays off; none otherwise.
std::optional<DebtNudge> debtNudge(const DebtComparison::MethodRun &plan,
                                   const std::optional<DebtComparison::MethodRun> &nudged);

} // namespace fenlark::debt
