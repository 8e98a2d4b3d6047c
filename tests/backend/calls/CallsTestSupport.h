#pragma once

#include "backend/records/BudgetTransaction.h"

#include <string>
#include <vector>

namespace fenlark::backend::testing {

inline records::BudgetTransaction row(std::string id, std::string date, double amount = -10)
{
    records::BudgetTransaction value;
    value.id = std::move(id);
    value.accountId = "acc_1";
    value.type = "Expense";
    value.amount = amount;
    value.description = "Shop";
    value.month = date.substr(0, 7);
    value.date = std::move(date);
    return value;
}

inline std::vector<std::string> ids(const std::vector<records::BudgetTransaction> &rows)
{
    std::vector<std::string> out;
    for (const auto &r : rows)
        out.push_back(r.id);
    return out;
}

} // namespace fenlark::backend::testing
