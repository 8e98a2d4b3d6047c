#include "features/debt/rules/DebtChartPoints.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::debt {

namespace {

struct ChartTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtPayoffChart)
};

// A balance the chart can draw: never below zero, nothing for a value that is not a number.
double owed(double value) { return std::isfinite(value) ? std::max(value, 0.0) : 0.0; }

} // namespace

std::vector<DebtChartPoint> debtChartPoints(const DebtSimulation &simulation)
{
    std::vector<DebtChartPoint> points;
    points.reserve(simulation.monthlyBreakdown.size() + 1);
    DebtChartPoint start;
    start.label = ChartTr::tr("Start");
    if (!simulation.monthlyBreakdown.empty()) {
        for (const DebtSimulation::MonthDebt &row : simulation.monthlyBreakdown.front().debts) {
            const double before = owed(row.balance) + owed(row.principalPaid);
            start.remainingBalance += before;
            start.remainingDebts += before > 0 ? 1 : 0;
        }
    }
    points.push_back(start);
    // Looked up once: a plan runs to hundreds of months.
    const QString monthLabel = ChartTr::tr("M%1");
    int index = 1;
    for (const DebtSimulation::Month &month : simulation.monthlyBreakdown) {
        DebtChartPoint point;
        point.index = index++;
        point.label = monthLabel.arg(month.month);
        for (const DebtSimulation::MonthDebt &row : month.debts) {
            point.remainingBalance += owed(row.balance);
            point.remainingDebts += row.isPaidOff ? 0 : 1;
        }
        points.push_back(std::move(point));
    }
    return points;
}

} // namespace fenlark::debt
