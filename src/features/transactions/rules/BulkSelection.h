#pragma once

#include "backend/records/BudgetCategory.h"

#include <QString>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The rules of the ledger's bulk selection and of the categories its pickers offer.
namespace fenlark::transactions::bulk {

using IdSet = std::set<std::string>;

// Transfer, card and loan payments keep their category in bulk updates.
bool isFixedCategoryType(const std::string &type);

// Selects or unselects every selectable row of the feed; ids selected outside it stay.
IdSet toggledVisible(const IdSet &selected, const IdSet &selectable);
// True when the feed has selectable rows and every one is selected.
bool allSelected(const IdSet &selected, const IdSet &selectable);

// Which categories fit a set of transaction types: only income ones for income alone, only
// expense ones for expenses or refunds alone, every one otherwise.
enum class CategoryScope { All, Income, Expense };
CategoryScope scopeForTypes(const std::set<std::string> &types);
// Active categories that are not system ones, in the given order.
std::vector<records::BudgetCategory> assignableCategories(const std::vector<records::BudgetCategory> &categories);
std::vector<records::BudgetCategory> categoriesInScope(const std::vector<records::BudgetCategory> &categories,
                                                       CategoryScope scope);

// The bar's two guarded buttons.
bool canUpdateCategory(bool hasCategory, bool isUpdating, bool isMarkingTransfer);
bool canMarkTransfers(std::int64_t selectedCount, bool isUpdating, bool isMarkingTransfer);

} // namespace fenlark::transactions::bulk
