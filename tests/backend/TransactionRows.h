#pragma once

#include "backend/records/BudgetTransaction.h"

#include <string>

namespace fenlark::testing {

// An expense row on account "acc_1", in the month of `date` ("yyyy-MM-dd").
inline records::BudgetTransaction expenseRow(std::string id, std::string date, double amount, std::string description)
{
    records::BudgetTransaction row;
    row.id = std::move(id);
    row.accountId = "acc_1";
    row.type = "Expense";
    row.amount = amount;
    row.description = std::move(description);
    row.month = date.substr(0, 7);
    row.date = std::move(date);
    return row;
}

} // namespace fenlark::testing
