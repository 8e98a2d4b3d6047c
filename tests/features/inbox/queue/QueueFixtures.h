/*
 * Builds the review items and budget categories that the queue tests feed to the code under test.
 * Each helper returns a fresh value, so a test can change its copy without touching another's. Ids
 * such as cat_food link the two kinds of record.
 */
#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/ReviewQueueItem.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::inbox::testing {

using records::BudgetCategory;
using records::ReviewCategorySummary;
using records::ReviewQueueItem;

// A posted expense of the checking account with a suggested category: ready to approve.
inline ReviewQueueItem queueItem(const std::string &id, double amount = -42.5, const std::string &suggestion = "cat_food")
{
    ReviewQueueItem item;
    item.id = id;
    // Only an amount above zero is income; zero counts as an expense.
    item.type = amount > 0 ? "Income" : "Expense";
    item.amount = amount;
    item.description = "POS " + id;
    item.date = "2025-03-04";
    item.month = "2025-03";
    item.account = {"acc_chk", "Everyday Checking", "Checking", "1234"};
    item.category = ReviewCategorySummary{"cat_unc", "Uncategorized", "Expense", {}, {}};
    // An empty suggestion leaves the optional unset. Any other id still gets the name Groceries.
    if (!suggestion.empty())
        item.suggestedCategory = ReviewCategorySummary{suggestion, "Groceries", "Expense", {}, {}};
    return item;
}

inline BudgetCategory budgetCategory(const std::string &id, const std::string &name, const std::string &type = "Expense",
                                     bool active = true, std::optional<std::string> icon = std::nullopt)
{
    BudgetCategory category;
    category.id = id;
    category.name = name;
    category.type = type;
    category.isActive = active;
    // Every type other than Income lands in grp_living.
    category.categoryGroupId = type == "Income" ? "grp_income" : "grp_living";
    if (icon)
        category.icon = *icon;
    category.color = "#16a34a";
    return category;
}

// Tests compare lists in this order, so a new or moved entry changes their expectations.
inline std::vector<BudgetCategory> householdCategories()
{
    return {budgetCategory("cat_food", "Groceries", "Expense", true, "🛒"), budgetCategory("cat_fuel", "Fuel"),
            budgetCategory("cat_old", "Old hobby", "Expense", false), budgetCategory("cat_pay", "Salary", "Income"),
            budgetCategory("cat_side", "Side gigs", "Income")};
}

} // namespace fenlark::inbox::testing
