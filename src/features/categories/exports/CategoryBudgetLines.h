#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fenlark::categories {

// One category's budget of the month in one scope. `budget` is `baseBudget` plus `rollover`.
struct BudgetLine
{
    double budget = 0;
    double baseBudget = 0;
    double rollover = 0;
    double spent = 0;

    bool operator==(const BudgetLine &) const = default;
};

using BudgetLineMap = std::unordered_map<std::string, BudgetLine>;

// The month's lines by category id, household ("joint") and the member's own ("personal"), and
// whether the month keeps personal budgets at all.
struct BudgetLines
{
    BudgetLineMap joint;
    BudgetLineMap personal;
    bool hasPersonalBudgets = false;

    bool operator==(const BudgetLines &) const = default;
};

// One place a category shows a line: "joint", "personal" or none (one line for the whole
// category); no line when the category has none there.
struct ScopedLine
{
    std::optional<std::string> scope;
    std::optional<BudgetLine> line;

    bool operator==(const ScopedLine &) const = default;
};

// "personal" stays personal; every other scope, none included, is "joint".
inline std::string_view scopeKey(std::string_view scope)
{
    return scope == "personal" ? "personal" : "joint";
}

// A category's lines: with personal budgets its joint entry (maybe without a line) and, when it
// has one, its personal line; without them one unscoped entry, both scopes added together.
std::vector<ScopedLine> scopedLines(const std::string &categoryId, const BudgetLines &lines);

// The active, non-system categories of exactly `type` that sit in an active, non-system group of
// that type (the group's type compared ignoring case), in input order.
std::vector<records::BudgetCategory> activeCategoriesOfType(std::string_view type,
                                                            const std::vector<records::BudgetCategory> &categories,
                                                            const std::vector<records::BudgetCategoryGroup> &groups);

} // namespace fenlark::categories
