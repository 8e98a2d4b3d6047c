/*
 * Turns an account's trust state into a short translated badge, or into no value when there is
 * nothing to show. Healthy states of automatically checked accounts return early, and the rest go
 * through a chain of exact text matches. Amounts and months are formatted by the function pointers
 * passed in.
 */
#include "backend/records/AccountTrustState.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::records {

namespace {

struct TrustBadgeTr
{
    Q_DECLARE_TR_FUNCTIONS(AccountTrustBadge)
};

} // namespace

std::optional<std::string> AccountTrustState::badgeText(MoneyText moneyText, MonthText monthText) const
{
    const bool healthy = state == "matches" || state == "syncing" || state == "reconciled";
    // An absent `automatic` does not equal true, so such an account still shows its healthy
    // badges.
    if (automatic == true && healthy)
        return std::nullopt;
    QString text;
    // "reconciled" with a month must be tested before the plain one, which would match both. A
    // drift of -12.5 reaches `moneyText` as 12.5, a missing one as 0.
    if (state == "matches")
        text = TrustBadgeTr::tr("Matches bank");
    else if (state == "reconciled" && lastReconciledMonth)
        text = TrustBadgeTr::tr("Reconciled \u00B7 %1", "a month").arg(QString::fromStdString(monthText(*lastReconciledMonth)));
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
