#pragma once

#include "features/accounts/exports/AccountKinds.h"
#include "features/accounts/rules/AccountTone.h"

#include <QString>

#include <optional>
#include <string>

// The page's own kind rules; what other features read of kinds is in exports/AccountKinds.h.
namespace fenlark::accounts {

// The tint of a type; an asset's is the savings green mixed toward the investment tint.
enum class KindTint { Accent, Positive, Investment, Warning, Asset, Neutral };
KindTint typeTint(records::AccountType type);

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
