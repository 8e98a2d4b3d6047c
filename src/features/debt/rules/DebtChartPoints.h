#pragma once

#include "features/debt/records/DebtSimulation.h"

#include <QString>

#include <vector>

// The payoff chart's points from a month-by-month simulation.
namespace fenlark::debt {

struct DebtChartPoint
{
    int index = 0;
    QString label; // "Start", "M12"
    double remainingBalance = 0;
    int remainingDebts = 0;

    bool operator==(const DebtChartPoint &) const = default;
};

// A month's `balance` is what is left after it: the start is the first month's balance plus
// its principal (debts open at the start are those with something owed then), each month its
// balances and the debts not yet paid off. Always the start point; n months give n + 1 points.
std::vector<DebtChartPoint> debtChartPoints(const DebtSimulation &simulation);

} // namespace fenlark::debt
