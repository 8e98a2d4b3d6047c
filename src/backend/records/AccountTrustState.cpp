#include "backend/records/AccountTrustState.h"

#include "backend/records/PosixDateFormatter.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace fenlark::records {

namespace {

struct TrustBadgeTr
{
    Q_DECLARE_TR_FUNCTIONS(AccountTrustBadge)
};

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
    QString text;
    if (state == "matches")
        text = TrustBadgeTr::tr("Matches bank");
    else if (state == "reconciled" && lastReconciledMonth)
        text = TrustBadgeTr::tr("Reconciled \u00B7 %1", "a month").arg(QString::fromStdString(monthAbbreviation(*lastReconciledMonth)));
    else if (state == "reconciled")
        text = TrustBadgeTr::tr("Reconciled");
    else if (state == "bank_balance")
        text = TrustBadgeTr::tr("Lender balance");
    else if (state == "statement_balance")
        text = TrustBadgeTr::tr("Statement balance");
    else if (state == "needs_confirmation")
        text = TrustBadgeTr::tr("Confirm balance");
    else if (state == "drifted")
        text = TrustBadgeTr::tr("Off by %1", "an amount").arg(QString::fromStdString(moneyText(std::fabs(driftAmount.value_or(0)))));
    else if (state == "connection_issue")
        text = canReconnect.value_or(true) ? TrustBadgeTr::tr("Reconnect bank") : TrustBadgeTr::tr("Reconnect needed");
    else if (state == "syncing")
        text = TrustBadgeTr::tr("Syncing");
    else
        return std::nullopt;
    return text.toStdString();
}

} // namespace fenlark::records
