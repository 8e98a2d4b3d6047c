/*
 * Folds budget rows that share a category id into one row each, in a single pass, using a map from
 * id to the row's index in the result.
 */
#include "backend/records/CategoryBudgetBreakdownItem.h"

#include <unordered_map>

namespace fenlark::records {

std::vector<CategoryBudgetBreakdownItem> CategoryBudgetBreakdownItem::mergedByCategory(
    const std::vector<CategoryBudgetBreakdownItem> &items)
{
    std::vector<CategoryBudgetBreakdownItem> merged;
    // The keys are views of the ids held in `items`, which must stay unchanged while the map is in
    // use.
    std::unordered_map<std::string_view, std::size_t> positions;
    merged.reserve(items.size());
    positions.reserve(items.size());
    for (const CategoryBudgetBreakdownItem &item : items) {
        const auto [it, inserted] = positions.try_emplace(item.categoryId, merged.size());
        if (inserted) {
            merged.push_back(item);
            continue;
        }
        // Name, type, colour and icon stay those of the category's first row.
        CategoryBudgetBreakdownItem &row = merged[it->second];
        row.budgeted += item.budgeted;
        row.actual += item.actual;
        row.difference = row.budgeted - row.actual;
        row.percentUsed = row.budgeted > 0 ? row.actual / row.budgeted * 100 : 0;
        // Exactly 100 is still "on-track": 60 of 80 merged with 40 of 20 gives 100 of 100.
        row.status = row.percentUsed > 100 ? "over-budget" : row.percentUsed >= 80 ? "on-track" : "under-budget";
    }
    return merged;
}

} // namespace fenlark::records
