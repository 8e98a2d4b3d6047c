/*
 * Builds account records for the page tests: one function makes a record from an id, a type name
 * and a signed balance, and the other takes a record by value and returns it with a visibility
 * set, so the calls nest inside an account list.
 */
#pragma once

#include "backend/records/BudgetAccount.h"

#include <optional>
#include <string>

namespace fenlark::accounts::testing {

// An account of `type` with `balance`; the rest as a hand-kept account has it.
inline records::BudgetAccount account(const std::string &id, const std::string &type, double balance,
                                      std::optional<std::string> provider = std::nullopt)
{
    records::BudgetAccount a;
    a.id = id;
    a.name = "Account " + id;
    a.type = records::Spelled<records::AccountType>::read(type);
    a.currentBalance = balance;
    a.last4 = "1234";
    a.isActive = true;
    // Without a provider the field stays unset, which makes the account a hand-kept one.
    if (provider)
        a.syncProvider = records::Text(*provider);
    return a;
}

inline records::BudgetAccount withVisibility(records::BudgetAccount a, const std::string &visibility)
{
    a.visibility = records::Text(visibility);
    return a;
}

} // namespace fenlark::accounts::testing
