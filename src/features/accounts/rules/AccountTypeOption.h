#pragma once

#include "backend/records/BudgetAccount.h"

#include <QString>

namespace fenlark::accounts {

// The kinds of account a person creates by hand, in the order the forms list them.
using AccountTypeOption = records::AccountType;
inline constexpr const auto &kAccountTypeOptions = records::kAccountTypes;

// What the forms show ("Credit Card", translated); the type goes to the backend as its spelling.
inline QString typeOptionLabel(AccountTypeOption option) { return records::label(option); }
// The option's Lucide icon.
QString typeOptionIcon(AccountTypeOption option);

} // namespace fenlark::accounts
