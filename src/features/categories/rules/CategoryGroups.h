#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "features/categories/exports/CategoryBudgetLines.h"
#include "features/categories/rules/CategoryLine.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::backend {
class LocalizedNameCollator;
}

namespace fenlark::categories {

// One category group of a type section with its lines, in display order.
struct CategoryGroup
{
    std::string id;
    std::string name;
    std::vector<CategoryLine> lines;
};

// What a type section is built from: the facade's lists and maps and the store's lines.
struct CategorySources
{
    const std::vector<records::BudgetCategoryGroup> &groups;
    const std::vector<records::BudgetCategory> &categories;
    const BudgetLines &lines;
    const std::map<std::string, records::CategoryRecurringLoad> &recurringLoad;
    const std::map<std::string, records::CategoryAnnualBill> &annualBills;
};

// The groups of the section of `type` ("Expense", "Income"): eligible groups and categories,
// one line per scoped entry, searched by `query` (trimmed and lower-cased already; a group whose
// name matches keeps all its lines), lines by name, groups by name with "other" last.
std::vector<CategoryGroup> makeCategoryGroups(std::string_view type, const CategorySources &sources, const QString &query,
                                              const backend::LocalizedNameCollator &collator);

// How tall a row is likely to be, to balance two columns without measuring.
double estimatedRowHeight(const CategoryLine &line);
double estimatedGroupHeight(const CategoryGroup &group);

// Where two columns split `heights` most evenly: the first column takes that many entries.
std::size_t balancedSplitIndex(const std::vector<double> &heights);

} // namespace fenlark::categories
