#pragma once

#include <QString>

#include <array>
#include <string_view>

namespace fenlark::accounts {

// The kinds of account a person creates by hand, in the order the forms list them. A stored
// account keeps its type as free text; `fromAccountType` finds the kind any text stands for.
enum class AccountTypeOption { Checking, Savings, CreditCard, Investment, Loan, Asset, Other };

inline constexpr std::array kAccountTypeOptions{AccountTypeOption::Checking,   AccountTypeOption::Savings,
                                                AccountTypeOption::CreditCard, AccountTypeOption::Investment,
                                                AccountTypeOption::Loan,       AccountTypeOption::Asset,
                                                AccountTypeOption::Other};

// What the forms show and what a new account's type is sent as ("Credit Card").
QString typeOptionLabel(AccountTypeOption option);
// The option's Lucide icon.
QString typeOptionIcon(AccountTypeOption option);
// Trimmed and lower-cased: exactly "asset" is an asset; otherwise the first of "credit",
// "checking", "saving", "invest", "loan" the text contains; anything else is other.
AccountTypeOption typeOptionOf(std::string_view type);

} // namespace fenlark::accounts
