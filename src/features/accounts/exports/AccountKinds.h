#pragma once

#include "backend/records/BudgetAccount.h"

#include <QString>

#include <optional>
#include <string>

namespace fenlark::accounts {

// What other features read of accounts: the kind an account's type makes it, the figure a
// debt is shown as, and the symbol and label of a kind. Pure; any thread.

// The six groups of the accounts page, in display order.
enum class AccountGroup { CashAndBank, Investments, Assets, OtherAccounts, CreditCards, Loans };

// What an account's type makes it.
AccountGroup groupOf(records::AccountType type);
bool isDebtType(records::AccountType type);

// What a debt account owes, shown positive: a provider-synced card's balance negated, any
// other card's and every loan's magnitude; other types keep `balance` as stored. Never -0.
double owedFigure(const records::BudgetAccount &account, double balance);
// The figure a row shows: a card's credit when it holds one, else its owed figure; a loan's
// magnitude; any other balance as stored.
double displayBalance(const records::BudgetAccount &account);

// The Lucide icon of a type and asset kind.
QString typeIcon(records::AccountType type, const std::optional<records::Text> &subtype);
// "Home", "Vehicle" or "Asset".
QString assetKindLabel(const std::optional<records::Text> &subtype);

} // namespace fenlark::accounts
