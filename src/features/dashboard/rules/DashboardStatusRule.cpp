/*
 * Picks one sidebar amount for the month from three outcomes: spending past the budget, money left
 * after the bills still to pay, or the shortfall those bills cause. An overrun doesn't depend on
 * the bills, so it is reported even before they load; otherwise there is no status until they
 * arrive.
 */
#include "features/dashboard/rules/DashboardStatusRule.h"

#include "shell/PageStatusRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::dashboard::status {

using Tone = RailStatus::Tone;

namespace {

struct StatusTr
{
    Q_DECLARE_TR_FUNCTIONS(DashboardStatus)
};

} // namespace

std::optional<RailStatus> dashboardStatus(const records::TransactionSummary &summary,
                                          const std::vector<records::CategoryBudgetBreakdownItem> &breakdown,
                                          const QString &currentMonth,
                                          const std::optional<std::vector<UpcomingBill>> &upcoming)
{
    // Net expenses win over the absolute gross total when present, and a negative net counts as
    // nothing spent.
    const double spent = std::max(0.0, summary.netExpenses.value_or(std::abs(summary.totalExpenses)));
    double budget = 0;
    for (const auto &row : breakdown)
        if (QString::fromStdString(row.categoryType).toLower() != QLatin1String("income"))
            budget += row.budgeted;
    if (budget > 0 && spent - budget > 0)
        return shell::status::amountStatus(spent - budget, StatusTr::tr("%1 over"), Tone::Negative);
    if (!upcoming)
        return std::nullopt;
    const QString lastDay = shell::status::lastDayOfMonth(currentMonth);
    double bills = 0;
    // Day keys written yyyy-MM-dd sort as text in date order, so a plain string comparison is
    // enough to keep bills due through the month's last day.
    for (const UpcomingBill &bill : *upcoming)
        if (bill.direction == QLatin1String("outflow") && bill.dueDate <= lastDay)
            bills += std::abs(bill.amount);
    // With a budget of 2000, 1500 spent and bills of 600, base is 500 and the line shows 100
    // short. Without a budget, income minus net expenses stands in, or netChange when there is no
    // net figure.
    const double base = budget > 0 ? budget - spent
                                   : (summary.netExpenses ? summary.totalIncome - *summary.netExpenses : summary.netChange);
    if (base - bills >= 0)
        return shell::status::amountStatus(base - bills, StatusTr::tr("%1 left"), Tone::Positive);
    return shell::status::amountStatus(bills - base, StatusTr::tr("%1 short"), Tone::Warning);
}


} // namespace fenlark::dashboard::status
