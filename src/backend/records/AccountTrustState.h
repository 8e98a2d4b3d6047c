#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::records {

// The current trust verdict of one account's balance; identity `accountId`.
struct AccountTrustState
{
    std::optional<bool> automatic;
    Text accountId;
    Text state; // "matches", "reconciled", "bank_balance", "statement_balance",
                       // "needs_confirmation", "drifted", "connection_issue", "syncing", ...
    std::optional<double> driftAmount;
    std::optional<Text> lastReconciledMonth; // "yyyy-MM"
    std::optional<Text> connectionItemId;
    std::optional<bool> canReconnect; // absent counts as true

    const Text &id() const { return accountId; }

    // The money text of an amount and the month text of a month key, as the view formats them.
    using MoneyText = std::string (*)(double amount);
    using MonthText = std::string (*)(const std::string &monthKey);

    // The accounts page's badge; no value for an unknown state, and none for the healthy
    // states ("matches", "syncing", "reconciled") of an automatically checked account. The drift
    // reads as `moneyText` of its size, the last reconciled month as `monthText` of its key.
    std::optional<std::string> badgeText(MoneyText moneyText, MonthText monthText) const;

    bool operator==(const AccountTrustState &) const = default;

    template<class R = AccountTrustState>
    static constexpr auto jsonFields()
    {
        return fieldList(optional("automatic", &R::automatic),
                         required("accountId", &R::accountId),
                         required("state", &R::state),
                         optional("driftAmount", &R::driftAmount),
                         optional("lastReconciledMonth", &R::lastReconciledMonth),
                         optional("connectionItemId", &R::connectionItemId),
                         optional("canReconnect", &R::canReconnect));
    }
};

} // namespace fenlark::records
