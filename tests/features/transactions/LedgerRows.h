/*
 * Builds ledger records for tests, with fixed defaults so that a test spells out just the fields
 * it checks. row() takes its category from category(), so a transaction comes complete with an
 * account, a month and a colored category.
 */
#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTransaction.h"

#include <string>
#include <vector>

namespace fenlark::transactions::testing {

// A category of the test household.
inline records::BudgetCategory category(std::string id, std::string name, std::optional<std::string> color = std::nullopt)
{
    records::BudgetCategory c;
    c.id = std::move(id);
    c.name = std::move(name);
    c.type = "Expense";
    c.isActive = true;
    if (color)
        c.color = records::Text(*color);
    return c;
}

// A transaction on account "acc_1" in category "cat_food", made in the order of `creation`.
inline records::BudgetTransaction row(std::string id, std::string date, double amount, std::string type = "Expense",
                                      std::optional<double> creation = std::nullopt)
{
    records::BudgetTransaction t;
    t.id = std::move(id);
    t.accountId = "acc_1";
    t.account.edit().id = "acc_1";
    t.account.edit().name = "Everyday Checking";
    t.type = std::move(type);
    t.amount = amount;
    t.description = "Row " + t.id.str();
    // Cut before the date is moved on the next line, or it would read a moved-from string.
    // "2026-03-05" gives "2026-03"; an empty or short date is taken as it is.
    t.month = date.substr(0, 7);
    t.date = std::move(date);
    t.category = category("cat_food", "Groceries", "#16A34A");
    t.creationTime = creation;
    return t;
}

inline records::BudgetTag tag(std::string id, std::string name)
{
    return records::BudgetTag{records::Text(id), records::Text(name), records::Text("#3B82F6")};
}

} // namespace fenlark::transactions::testing
