/*
 * Builders for the buckets and category slices that the mirror tests feed to their models, with
 * defaults for what a test doesn't care about.
 */
#pragma once

#include "features/insights/records/CashFlowDashboards.h"

#include <optional>

namespace fenlark::insights::testing {

// The net is taken as given, not derived from income and spend; a missing label falls back to the
// key.
inline CashFlowBucket mirrorBucket(const char *key, double income, double spend, double net, const char *label = nullptr,
                                   const char *startDate = nullptr)
{
    CashFlowBucket b;
    b.key = key;
    b.label = label ? label : key;
    b.startDate = startDate ? startDate : "";
    b.income = income;
    b.spend = spend;
    b.netIncome = net;
    return b;
}

inline CashFlowCategorySlice slice(std::optional<const char *> id, const char *name, double amount,
                                   bool isOther = false, const char *icon = "🛒", const char *color = "#22c55e")
{
    CashFlowCategorySlice s;
    // Without an id the field stays unset, which is different from an empty id.
    if (id)
        s.categoryId = records::Text(*id);
    s.categoryName = name;
    s.categoryIcon = records::Text(icon);
    s.categoryColor = records::Text(color);
    s.amount = amount;
    s.isOther = isOther;
    return s;
}

} // namespace fenlark::insights::testing
