#pragma once

#include "backend/records/AccountTrustState.h"
#include "features/accounts/rules/AccountTone.h"

#include <QString>

#include <optional>

namespace fenlark::accounts {

// How a row's balance-trust capsule looks and whether it is a button.
struct TrustBadgeModel
{
    QString label;
    QString icon; // Lucide
    AccountTone::Value tone = AccountTone::Neutral; // Positive, Warning, Negative or Neutral
    bool spin = false;
    bool actionable = false;
    QString tooltip;        // empty for none
    QString accessibleName; // the label, and what a click does when it is a button
    bool operator==(const TrustBadgeModel &) const = default;
};

// No badge for an unknown state, nor for the healthy states of an automatically checked
// account. `hasAction`: the row handles the badge's click.
std::optional<TrustBadgeModel> trustBadgeModel(const records::AccountTrustState &trust, bool hasAction = true);
// "Feb" for "2024-02" or "2024-2", in the user's language; the key unchanged otherwise.
QString reconciledMonthLabel(const QString &monthKey);

// What a click on an actionable badge asks for: a reconnect of a bank link, or a review link.
struct TrustAction
{
    enum class Kind { None, Reconnect, OpenLink };
    Kind kind = Kind::None;
    QString value; // the item id, or the link path
    bool operator==(const TrustAction &) const = default;
};
TrustAction trustAction(const records::AccountTrustState &trust);

} // namespace fenlark::accounts
