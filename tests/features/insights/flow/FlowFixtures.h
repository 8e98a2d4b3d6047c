#pragma once

#include "features/insights/flow/page/CashFlowFlowSectionModel.h"

#include <QString>

#include <vector>

// Months for the flow section and its chart: refunds beyond spending, a shortfall, a category
// small enough to be drawn larger than its amount, a group of the smaller categories.
namespace fenlark::insights::flowfixtures {

inline CashFlowCategorySlice flowSlice(const char *name, double amount, const char *color = "#3B82F6")
{
    CashFlowCategorySlice s;
    s.categoryId = QString::fromUtf8(name).toLower().toStdString();
    s.categoryName = name;
    if (color)
        s.categoryColor = color;
    s.amount = amount;
    return s;
}

inline CashFlowFlowSection section(double income, double spend, std::vector<CashFlowCategorySlice> categories,
                                   bool isEstimate = false, const char *month = "June")
{
    return {income, spend, std::move(categories), isEstimate, QString::fromUtf8(month)};
}

// Rent and Groceries spent beyond the month's net spending: $120 came back.
inline CashFlowFlowSection refundsMonth()
{
    return section(5000, 3000, {flowSlice("Rent", 1800, "#6366F1"), flowSlice("Groceries", 1320, "#F59E0B")});
}

// More spent than earned, and a category whose refunds beat its spending.
inline CashFlowFlowSection shortfallMonth()
{
    return section(1000, 1500, {flowSlice("Rent", 1200, "#6366F1"), flowSlice("Groceries", 400, "#F59E0B"),
                                flowSlice("Returns", -100)});
}

// A big income and one tiny category, pinned to the minimum height.
inline CashFlowFlowSection hatchedMonth()
{
    return section(100000, 1000, {flowSlice("Tiny", 1000, "#EC4899")});
}

// Five categories: the two smallest end in "Everything else".
inline CashFlowFlowSection groupedMonth()
{
    return section(5000, 3000, {flowSlice("Rent", 1800, "#6366F1"), flowSlice("Groceries", 600, "#F59E0B"),
                                flowSlice("Dining", 300, "#EF4444"), flowSlice("Transport", 200, "#14B8A6"),
                                flowSlice("Fun", 100, "#EC4899")});
}

inline CashFlowFlowSection quietMonth() { return section(0, 0, {}); }

inline SankeyLayout layoutOf(const CashFlowFlowSection &s)
{
    return SankeyLayout::build(s.income, s.spend, s.categories, CashFlowFlowSectionModel::layoutMetrics());
}

} // namespace fenlark::insights::flowfixtures
