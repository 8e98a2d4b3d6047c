/*
 * Builds transaction rows from little more than an id and a date, and reduces lists to their ids,
 * so tests can state an expected order briefly.
 */
#pragma once

#include "../TransactionRows.h"

#include "backend/records/BudgetTransaction.h"

#include <string>
#include <vector>

namespace fenlark::backend::testing {

inline records::BudgetTransaction row(std::string id, std::string date, double amount = -10)
{
    return fenlark::testing::expenseRow(std::move(id), std::move(date), amount, "Shop");
}

inline std::vector<std::string> ids(const std::vector<records::BudgetTransaction> &rows)
{
    std::vector<std::string> out;
    for (const auto &r : rows)
        out.push_back(r.id);
    return out;
}

} // namespace fenlark::backend::testing
