/*
 * Builds dashboard payloads from fixed figures, so that a test can work out the expected overview
 * by hand. The full month is put together from single category lines, trends, earlier months and a
 * pace baseline, while the empty month carries its two month keys only. Each call returns a new
 * value, so a test can alter one without touching another. Other month names passed in change only
 * those two keys: the earlier months and the baseline stay fixed around March 2025.
 */
#pragma once

#include "features/insights/page/AnalyticsOverviewRules.h"

#include <QDate>

#include <string>
#include <vector>

// A household's month for the overview: categories over, close to and without a budget, a
// refund, eight spenders (so the smaller ones fold), changes against the month before, three
// months on budget and half a year of pace baseline. Today is 15 March 2025.
namespace fenlark::insights::testing {

// The middle of a 31-day month, so the selected month is still running.
inline const QDate kOverviewToday(2025, 3, 15);

// A null colour or icon leaves that field unset. Both come before the type, so the income line has
// to pass two nulls to reach it.
inline records::CategoryBudgetBreakdownItem overviewLine(const std::string &id, const std::string &name, double actual,
                                                         double budgeted, const char *color = nullptr,
                                                         const char *icon = nullptr, const std::string &type = "expense")
{
    records::CategoryBudgetBreakdownItem item;
    item.categoryId = id;
    item.categoryName = name;
    item.categoryType = type;
    item.actual = actual;
    item.budgeted = budgeted;
    if (color)
        item.categoryColor = records::Text(color);
    if (icon)
        item.categoryIcon = records::Text(icon);
    return item;
}

// The month `month` (with the one before it named `previous`) as the dashboard sends it.
inline AnalyticsDashboardPayload overviewPayload(const std::string &month = "2025-03", const std::string &previous = "2025-02")
{
    AnalyticsDashboardPayload p;
    p.selectedMonth = month;
    p.previousMonth = previous;
    p.hasActivity = true;
    // Groceries are 112.4 over, Dining out is at 90 percent, and Rent and Gym sit exactly on their
    // budgets. The eight positive expenses add up to 3143.9, and Garden's refund of 35 brings that
    // to 3108.9; Salary is income and stays out of both sums.
    p.breakdown = {overviewLine("rent", "Rent", 1800, 1800, "#6366F1", "\U0001F3E0"),
                   overviewLine("food", "Groceries", 712.4, 600, "#22C55E", "\U0001F6D2"),
                   overviewLine("dining", "Dining out", 225, 250, "#F97316"),
                   overviewLine("gifts", "Gifts", 180, 0, "#EC4899", "\U0001F381"),
                   overviewLine("fuel", "Fuel", 96.5, 180, "#0EA5E9"),
                   overviewLine("gym", "Gym", 60, 60),
                   overviewLine("books", "Books", 42, 50, "#A855F7"),
                   overviewLine("pets", "Pets", 28, 40, "#14B8A6"),
                   overviewLine("garden", "Garden", -35, 0),
                   overviewLine("salary", "Salary", 5200, 0, nullptr, nullptr, "income")};
    // The percentage follows from the last two amounts: 712.4 against 560 is up 27.2. Gifts had
    // nothing the month before, so no ratio exists and it carries 0 while still marked as up.
    p.trend.categoryTrends = {{"food", "Groceries", "up", 27.2, 712.4, 560},
                              {"dining", "Dining out", "down", -18.1, 225, 274.7},
                              {"gifts", "Gifts", "up", 0, 180, 0},
                              {"fuel", "Fuel", "flat", 3, 96.5, 93.7}};
    // The last number is the first minus the second, as in 3000 - 2990 = 10.
    p.trend.monthlyComparison = {{"2024-11", "November", 3000, 2900, 100},
                                 {"2024-12", "December", 3000, 2950, 50},
                                 {"2025-01", "January", 3000, 2800, 200},
                                 {"2025-02", "February", 3000, 2990, 10}};
    // From November on, the second amount repeats the spending in the comparison above, so change
    // both together. The averages over the six months are 1475 and 2940.
    p.paceBaseline = std::vector<AnalyticsPaceBaselineMonth>{{"2024-09", 1500, 3100}, {"2024-10", 1400, 2900},
                                                             {"2024-11", 1450, 2900}, {"2024-12", 1600, 2950},
                                                             {"2025-01", 1380, 2800}, {"2025-02", 1520, 2990}};
    return p;
}

// A month with nothing recorded.
inline AnalyticsDashboardPayload emptyPayload(const std::string &month, const std::string &previous)
{
    // The activity flag, the lists and the baseline keep their defaults.
    AnalyticsDashboardPayload p;
    p.selectedMonth = month;
    p.previousMonth = previous;
    return p;
}

// Takes the values by value and moves them on, so a temporary list is not copied again.
inline TrendStat trendStat(double amount, ui::PageTone tone, std::vector<double> values, bool partial = false)
{
    return {amount, tone, std::move(values), partial};
}

} // namespace fenlark::insights::testing
