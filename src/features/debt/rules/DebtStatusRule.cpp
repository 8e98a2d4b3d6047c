/*
 * Picks the sidebar's debt status by passing the store's values through a fixed order of checks,
 * the first match winning. Missing inputs outrank any payoff result, and a run that never pays off
 * outranks its date. Only a run that clears everything and has a readable date shows a month;
 * unloaded or unreadable data gives no status at all.
 */
#include "features/debt/rules/DebtStatusRule.h"

#include "features/debt/rules/DebtInputRules.h"
#include "shell/PageStatusRules.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>

namespace fenlark::debt::status {

using Tone = RailStatus::Tone;

namespace {

struct StatusTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtStatus)
};

// The page's own rule, so the sidebar and the page agree on which debts need inputs.
bool needsInputs(const Debt &debt)
{
    return debtNeedsInputs(debtInputKeys(debt.missingFields, debt.estimatedFields, debt.paymentDueDay.has_value(),
                                         debt.hasEstimatedRate.value_or(false)),
                           debt.minimumPayment);
}

} // namespace

std::optional<RailStatus> debtStatus(bool hasLoadedDebts, const std::vector<Debt> &debts,
                                     const std::optional<PayoffComparison> &comparison,
                                     std::optional<DebtStrategy> savedStrategy)
{
    if (!hasLoadedDebts)
        return std::nullopt;
    // One active debt with missing inputs is enough, and this is tested before the comparison so
    // the warning does not wait for it.
    if (std::any_of(debts.begin(), debts.end(), [](const Debt &d) { return d.isActive && needsInputs(d); }))
        return shell::status::plainStatus(StatusTr::tr("Estimate"), Tone::Warning);
    if (!comparison)
        return std::nullopt;
    // A saved `Other` counts as nothing saved, so the recommended method decides.
    const bool saved = savedStrategy && *savedStrategy != DebtStrategy::Other;
    const DebtStrategy method = saved ? *savedStrategy : comparison->recommended;
    // Any method except Snowball reads the avalanche run.
    const PayoffRun &run = method == DebtStrategy::Snowball ? comparison->snowball : comparison->avalanche;
    if (!run.allPaidOff)
        return shell::status::plainStatus(StatusTr::tr("No payoff"), Tone::Warning);
    if (!run.debtFreeDate || run.debtFreeDate->size() < 7)
        return std::nullopt;
    // For "2027-03-15" this reads "03", and the year comes from the first four characters.
    const auto month = shell::status::monthNumber(QStringView(*run.debtFreeDate).mid(5, 2));
    bool yearRead = false;
    const int year = run.debtFreeDate->left(4).toInt(&yearRead);
    if (!month || !yearRead)
        return std::nullopt;
    return shell::status::plainStatus(ui::DateText::shortMonth(QDate(year, *month, 1)), Tone::Muted);
}


} // namespace fenlark::debt::status
