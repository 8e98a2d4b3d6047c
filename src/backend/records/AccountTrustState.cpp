#include "backend/records/AccountTrustState.h"

#include "backend/records/PosixDateFormatter.h"

#include <array>
#include <cmath>

namespace fenlark::records {

namespace {

// "Jan" to "Dec" for a "yyyy-MM" key; the text itself for anything else.
std::string monthAbbreviation(const std::string &monthKey)
{
    static constexpr std::array<const char *, 12> names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto dash = monthKey.rfind('-');
    if (dash == std::string::npos || !monthKeyFormatter().parse(monthKey))
        return monthKey;
    const int month = std::stoi(monthKey.substr(dash + 1));
    return names[static_cast<std::size_t>(month - 1)];
}

} // namespace

std::optional<std::string> AccountTrustState::badgeText(MoneyText moneyText) const
{
    const bool healthy = state == "matches" || state == "syncing" || state == "reconciled";
    if (automatic == true && healthy)
        return std::nullopt;
    if (state == "matches")
        return "Matches bank";
    if (state == "reconciled") {
        if (lastReconciledMonth)
            return "Reconciled \u00B7 " + monthAbbreviation(*lastReconciledMonth);
        return "Reconciled";
    }
    if (state == "bank_balance")
        return "Lender balance";
    if (state == "statement_balance")
        return "Statement balance";
    if (state == "needs_confirmation")
        return "Confirm balance";
    if (state == "drifted")
        return "Off by " + moneyText(std::fabs(driftAmount.value_or(0)));
    if (state == "connection_issue")
        return canReconnect.value_or(true) ? "Reconnect bank" : "Reconnect needed";
    if (state == "syncing")
        return "Syncing";
    return std::nullopt;
}

} // namespace fenlark::records
