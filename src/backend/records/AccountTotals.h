#pragma once

#include "backend/records/BudgetAccount.h"

#include <span>

namespace fenlark::records {

// What the household owns and owes across its accounts, both never negative.
struct AccountTotals
{
    double assets = 0;
    double debts = 0;

    double netWorth() const { return assets - debts; }

    bool operator==(const AccountTotals &) const = default;
};

// Every account counts, active or not. A card owes what a provider stores as negative (a credit
// is an asset), or the magnitude of a balance kept by hand; a loan owes its magnitude; any other
// account adds a balance of zero or more to the assets and nothing when it is below zero.
AccountTotals accountTotals(std::span<const BudgetAccount> accounts);

} // namespace fenlark::records
