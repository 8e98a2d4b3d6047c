/*
 * Pure rules for selecting rows in bulk and for narrowing the categories offered for them. The
 * selection functions work on sorted id sets and return new ones. A set of transaction types gives
 * a scope, which then filters a category list by type, and the two button guards combine the
 * running operations with the selection's state.
 */
#include "features/transactions/rules/BulkSelection.h"

#include "features/transactions/rules/BulkTexts.h"

#include <algorithm>

namespace fenlark::transactions::bulk {

bool isFixedCategoryType(const std::string &type)
{
    return type == "Transfer" || type == "Credit Card Payment" || type == "Loan Payment";
}

IdSet toggledVisible(const IdSet &selected, const IdSet &selectable)
{
    IdSet result = selected;
    // A partly selected feed is completed first; only a fully selected one is cleared. An empty
    // feed takes the other branch, which then inserts nothing.
    if (allSelected(selected, selectable)) {
        for (const std::string &id : selectable)
            result.erase(id);
    } else {
        result.insert(selectable.begin(), selectable.end());
    }
    return result;
}

bool allSelected(const IdSet &selected, const IdSet &selectable)
{
    // std::includes needs both ranges sorted alike, which std::set gives. It is true for an empty
    // second range, so without the first test an empty feed would read as fully selected.
    return !selectable.empty() && std::includes(selected.begin(), selected.end(), selectable.begin(), selectable.end());
}

CategoryScope scopeForTypes(const std::set<std::string> &types)
{
    // The whole set must match: an empty set, or Income together with Expense, falls through to
    // All.
    if (types == std::set<std::string>{"Income"})
        return CategoryScope::Income;
    if (types == std::set<std::string>{"Expense"} || types == std::set<std::string>{"Refund/Return"})
        return CategoryScope::Expense;
    return CategoryScope::All;
}

std::vector<records::BudgetCategory> assignableCategories(const std::vector<records::BudgetCategory> &categories)
{
    std::vector<records::BudgetCategory> result;
    for (const records::BudgetCategory &category : categories)
        if (category.isActive && !category.isSystem.value_or(false))
            result.push_back(category);
    return result;
}

std::vector<records::BudgetCategory> categoriesInScope(const std::vector<records::BudgetCategory> &categories,
                                                       CategoryScope scope)
{
    if (scope == CategoryScope::All)
        return categories;
    const std::string wanted = scope == CategoryScope::Income ? "Income" : "Expense";
    std::vector<records::BudgetCategory> result;
    for (const records::BudgetCategory &category : categories)
        if (category.type == wanted)
            result.push_back(category);
    return result;
}

bool canUpdateCategory(bool hasCategory, bool isUpdating, bool isMarkingTransfer)
{
    return hasCategory && !isUpdating && !isMarkingTransfer;
}

bool canMarkTransfers(std::int64_t selectedCount, bool isUpdating, bool isMarkingTransfer)
{
    // The limit itself still passes: 100 rows can be marked, 101 cannot.
    return !isUpdating && !isMarkingTransfer && selectedCount <= kTransferLimit;
}

} // namespace fenlark::transactions::bulk
