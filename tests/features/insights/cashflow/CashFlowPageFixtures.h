#pragma once

#include "features/insights/records/CashFlowDashboards.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <QString>

#include <string>
#include <vector>

// Whole replies for the cash-flow page: a month with its weeks and categories and the six months
// that end with it, a kept month or an overspent one, still being totalled or not.
namespace fenlark::insights::pagefixtures {

inline CashFlowCategorySlice pageSlice(const char *id, const char *name, double amount, const char *color,
                                       const char *icon = "🛒")
{
    CashFlowCategorySlice s;
    s.categoryId = records::Text(id);
    s.categoryName = name;
    s.categoryColor = records::Text(color);
    s.categoryIcon = records::Text(icon);
    s.amount = amount;
    return s;
}

inline CashFlowTotals pageTotals(double income, double spend, std::int64_t count = 42)
{
    return {income, spend, income - spend, count};
}

inline std::string dayOf(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

// The month of `monthKey` ("yyyy-MM") up to `endDay` (its last day when 0): its money in and out
// over four categories, in weeks, against the month before.
inline CashFlowDashboard pageMonthDashboard(const std::string &monthKey, double income, double spend, int endDay = 0,
                                            bool estimate = false)
{
    const QDate first = QDate::fromString(QString::fromStdString(monthKey) + QStringLiteral("-01"), u"yyyy-MM-dd");
    const QDate last = endDay > 0 ? first.addDays(endDay - 1) : first.addMonths(1).addDays(-1);
    const QDate previous = first.addMonths(-1);
    CashFlowDashboard d;
    d.preset = "month:" + monthKey;
    d.range.startDate = dayOf(first);
    d.range.endDate = dayOf(last);
    d.range.comparisonStartDate = dayOf(previous);
    d.range.comparisonEndDate = dayOf(previous.addDays(last.day() - 1));
    d.range.bucketSize = "week";
    d.summary = pageTotals(income, spend);
    d.comparison = pageTotals(income * 0.95, spend * 0.9, 38);
    d.deltas = {income * 0.05, spend * 0.1, d.summary.netIncome - d.comparison.netIncome, 5.3, 11.1,
                d.comparison.netIncome != 0 ? 100 * (d.summary.netIncome - d.comparison.netIncome) / std::abs(d.comparison.netIncome) : 0};
    d.spendCategories = {pageSlice("rent", "Rent", spend * 0.45, "#6366F1", "🏠"),
                         pageSlice("groceries", "Groceries", spend * 0.25, "#F59E0B", "🛒"),
                         pageSlice("dining", "Dining", spend * 0.18, "#EF4444", "🍽️"),
                         pageSlice("transport", "Transport", spend * 0.12, "#14B8A6", "🚌")};
    // Weeks from the first: the paycheques land in the first and third.
    int week = 0;
    for (QDate start = first; start <= last; start = start.addDays(7), ++week) {
        const QDate end = std::min(start.addDays(6), last);
        CashFlowBucket b;
        b.key = dayOf(start);
        b.label = start.toString(QStringLiteral("MMM d")).toStdString();
        b.startDate = dayOf(start);
        b.endDate = dayOf(end);
        b.income = (week == 0 || week == 2) ? income / 2 : 0;
        const double share = week == 0 ? 0.45 : 0.55 / 4;
        b.spend = spend * share;
        b.netIncome = b.income - b.spend;
        b.categoryBreakdown = {pageSlice("groceries", "Groceries", b.spend * 0.6, "#F59E0B"),
                               pageSlice("dining", "Dining", b.spend * 0.4, "#EF4444", "🍽️")};
        d.buckets.push_back(std::move(b));
    }
    if (estimate)
        d.historyPending = true;
    return d;
}

// The six months ending with `monthKey`, the last one `income` and `spend`.
inline CashFlowDashboard pageSixMonthDashboard(const std::string &monthKey, double income, double spend,
                                               bool estimate = false)
{
    const QDate last = QDate::fromString(QString::fromStdString(monthKey) + QStringLiteral("-01"), u"yyyy-MM-dd");
    CashFlowDashboard d;
    d.preset = "six:" + monthKey;
    d.range.startDate = dayOf(last.addMonths(-5));
    d.range.endDate = dayOf(last.addMonths(1).addDays(-1));
    d.range.comparisonStartDate = dayOf(last.addMonths(-11));
    d.range.comparisonEndDate = dayOf(last.addMonths(-5).addDays(-1));
    d.range.bucketSize = "month";
    const double incomes[] = {5200, 5200, 5600, 5200, 5400};
    const double spends[] = {4300, 5900, 4800, 4100, 5000};
    double totalIn = 0;
    double totalOut = 0;
    for (int i = 0; i < 6; ++i) {
        const QDate month = last.addMonths(i - 5);
        CashFlowBucket b;
        b.key = month.toString(QStringLiteral("yyyy-MM")).toStdString();
        b.label = month.toString(QStringLiteral("MMM")).toStdString();
        b.startDate = dayOf(month);
        b.endDate = dayOf(month.addMonths(1).addDays(-1));
        b.income = i < 5 ? incomes[i] : income;
        b.spend = i < 5 ? spends[i] : spend;
        b.netIncome = b.income - b.spend;
        totalIn += b.income;
        totalOut += b.spend;
        d.buckets.push_back(std::move(b));
    }
    d.summary = pageTotals(totalIn, totalOut, 260);
    d.comparison = pageTotals(totalIn * 0.97, totalOut * 0.98, 250);
    if (estimate)
        d.historyPending = true;
    return d;
}

inline CashFlowDashboardsResponse pageReply(const std::string &monthKey, double income, double spend, int endDay = 0,
                                            bool estimate = false, bool withSixMonths = true)
{
    CashFlowDashboardsResponse r;
    r.dashboards.push_back(pageMonthDashboard(monthKey, income, spend, endDay, estimate));
    if (withSixMonths)
        r.dashboards.push_back(pageSixMonthDashboard(monthKey, income, spend, estimate));
    return r;
}

} // namespace fenlark::insights::pagefixtures
