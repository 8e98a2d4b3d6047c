#include "features/debt/rules/DebtStatusRule.h"

#include "shell/PageStatusRules.h"

#include <algorithm>
#include <array>

namespace fenlark::debt::status {

using Tone = RailStatus::Tone;

namespace {

bool needsInputs(const Debt &debt)
{
    const QStringList missing = debt.missingFields.value_or(
        debt.paymentDueDay ? QStringList() : QStringList{QStringLiteral("paymentDueDay")});
    const QStringList estimated = debt.estimatedFields.value_or(
        debt.hasEstimatedRate.value_or(false) ? QStringList{QStringLiteral("interestRate")} : QStringList());
    const QString rate = QStringLiteral("interestRate");
    const QString minimum = QStringLiteral("minimumPayment");
    return missing.contains(rate) || estimated.contains(rate) || missing.contains(minimum) ||
           debt.minimumPayment <= 0 || estimated.contains(minimum);
}

} // namespace

std::optional<RailStatus> debtStatus(bool hasLoadedDebts, const std::vector<Debt> &debts,
                                     const std::optional<PayoffComparison> &comparison,
                                     const std::optional<QString> &savedStrategy)
{
    if (!hasLoadedDebts)
        return std::nullopt;
    if (std::any_of(debts.begin(), debts.end(), [](const Debt &d) { return d.isActive && needsInputs(d); }))
        return shell::status::plainStatus(QStringLiteral("Estimate"), Tone::Warning);
    if (!comparison)
        return std::nullopt;
    const bool saved = savedStrategy && (*savedStrategy == QLatin1String("snowball") ||
                                         *savedStrategy == QLatin1String("avalanche"));
    const QString method = saved ? *savedStrategy : comparison->recommended;
    const PayoffRun &run = method == QLatin1String("snowball") ? comparison->snowball : comparison->avalanche;
    if (!run.allPaidOff)
        return shell::status::plainStatus(QStringLiteral("No payoff"), Tone::Warning);
    if (!run.debtFreeDate || run.debtFreeDate->size() < 7)
        return std::nullopt;
    const auto month = shell::status::monthNumber(QStringView(*run.debtFreeDate).mid(5, 2));
    if (!month)
        return std::nullopt;
    static const std::array<const char *, 12> kShort{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return shell::status::plainStatus(QString::fromLatin1(kShort[*month - 1]) + QLatin1Char(' ') + run.debtFreeDate->left(4), Tone::Muted);
}


} // namespace fenlark::debt::status
