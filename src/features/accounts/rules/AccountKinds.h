#pragma once

#include "backend/records/BudgetAccount.h"
#include "features/accounts/rules/AccountTone.h"

#include <QString>

#include <optional>
#include <string>

namespace fenlark::accounts {

// The six groups of the accounts page, in display order.
enum class AccountGroup { CashAndBank, Investments, Assets, OtherAccounts, CreditCards, Loans };

// What an account's type text (compared exactly, case included) makes it.
AccountGroup groupOf(const std::string &type);
bool isDebtType(const std::string &type);

// What a debt account owes, shown positive: a provider-synced card's balance negated, any
// other card's and every loan's magnitude; other types keep `balance` as stored. Never -0.
double owedFigure(const records::BudgetAccount &account, double balance);
// The figure a row shows: a card's credit when it holds one, else its owed figure; a loan's
// magnitude; any other balance as stored.
double displayBalance(const records::BudgetAccount &account);

// The Lucide icon of a type and asset kind.
QString typeIcon(const std::string &type, const std::optional<records::Text> &subtype);
// "Home", "Vehicle" or "Asset".
QString assetKindLabel(const std::optional<records::Text> &subtype);

// The tint of a type; an asset's is the savings green mixed toward the investment tint.
enum class KindTint { Accent, Positive, Investment, Warning, Asset, Neutral };
KindTint typeTint(const std::string &type);

// A card's used share of its limit, as a text and a tier.
struct Utilisation
{
    QString text;
    AccountTone::Value tone = AccountTone::Positive;
    bool operator==(const Utilisation &) const = default;
};
Utilisation creditUtilisation(double balance, double limit);

// "Mar 7" or "Mar 7, 2025" for a text that begins with a "yyyy-MM-dd" day; any other text
// unchanged.
QString accountsDateLabel(const QString &text, bool withYear);

} // namespace fenlark::accounts
