#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {

// Budgeted against actual spending of one category in one month; identity `categoryId`.
struct CategoryBudgetBreakdownItem
{
    Text categoryId;
    Text categoryName;
    Text categoryType;
    std::optional<Text> categoryColor;
    std::optional<Text> categoryIcon;
    double budgeted = 0;
    double actual = 0;
    double difference = 0;  // budgeted - actual
    double percentUsed = 0; // actual / budgeted * 100, not rounded
    Text status;     // "under-budget", "on-track", "over-budget"

    const Text &id() const { return categoryId; }

    // One row per category id, in order of first appearance: later rows of a category add
    // their budgeted and actual sums and the share and status are recomputed; a category
    // with a single row passes through unchanged.
    static std::vector<CategoryBudgetBreakdownItem> mergedByCategory(const std::vector<CategoryBudgetBreakdownItem> &items);

    bool operator==(const CategoryBudgetBreakdownItem &) const = default;

    template<class R = CategoryBudgetBreakdownItem>
    static constexpr auto jsonFields()
    {
        return fieldList(required("categoryId", &R::categoryId),
                         required("categoryName", &R::categoryName),
                         required("categoryType", &R::categoryType),
                         optional("categoryColor", &R::categoryColor),
                         optional("categoryIcon", &R::categoryIcon),
                         required("budgeted", &R::budgeted),
                         required("actual", &R::actual),
                         required("difference", &R::difference),
                         required("percentUsed", &R::percentUsed),
                         required("status", &R::status));
    }
};

} // namespace fenlark::records
