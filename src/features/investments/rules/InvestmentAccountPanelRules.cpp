/*
 * Words the panel of one investment account: subtitle, value source, price dates, estimate, status
 * note and the cut-off notice, plus the geometry of its allocation bar. The texts build on the
 * shared holdings and page rules, so both screens phrase the same facts alike. Each function works
 * from its arguments alone and can be called in any order.
 */
#include "features/investments/rules/InvestmentAccountPanelRules.h"

#include "backend/records/QtText.h"
#include "features/investments/rules/InvestmentDates.h"
#include "features/investments/rules/InvestmentsPageRules.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace fenlark::investments {

namespace {

struct AccountPanelTr
{
    Q_DECLARE_TR_FUNCTIONS(InvestmentAccountPanel)
};

QString dayOfMillis(double epochMs)
{
    // The day is taken in the user's time zone, so midnight UTC on Mar 13 reads as Mar 12 in New
    // York.
    return ui::DateText::dayWithYear(QDateTime::fromMSecsSinceEpoch(qint64(epochMs)).date());
}

} // namespace

QString accountPanelSubtitle(const InvestmentAccountSummary &account)
{
    const QString caption = accountCaption(account);
    if (!account.last4)
        return caption;
    return AccountPanelTr::tr("%1 ··%2").arg(caption, records::qstr(account.last4->view()));
}

QString accountValueSource(const InvestmentAccountSummary &account)
{
    // A dated value wins over the synced flag, so a bank-fed account with a date shows the date.
    if (account.valueAsOf)
        return AccountPanelTr::tr("As of %1").arg(dayOfMillis(*account.valueAsOf));
    return account.synced ? AccountPanelTr::tr("Reported by your bank") : AccountPanelTr::tr("Manual value");
}

QString accountPriceDatesLine(const InvestmentAccountSummary &account)
{
    const QString dates = priceDatesLine(account);
    if (!account.holdingsUpdatedAt)
        return dates;
    // Both texts go in through one arg call, so a percent sign inside the first is not taken for a
    // placeholder.
    return AccountPanelTr::tr("%1 · Holdings received %2").arg(dates, dayOfMillis(*account.holdingsUpdatedAt));
}

std::optional<QString> accountEstimateLine(const InvestmentAccountSummary &account)
{
    if (!account.estimate)
        return std::nullopt;
    return AccountPanelTr::tr("Estimated %1 at the %2 market close")
        .arg(ui::MoneyText::full(account.estimate->value), formatPriceDate(account.estimate->asOf.view()));
}

AccountStateNote accountStateNote(const InvestmentAccountSummary &account, bool canManageConnections)
{
    const InvestmentAccountStatus status = account.holdingsStatus();
    if (status == InvestmentAccountStatus::NeedsConsent) {
        // The button needs both the account's permission and the user's right to manage
        // connections; lacking either, the hint to the owner appears.
        const bool mayAsk = account.mayShowHoldings() && canManageConnections;
        return {consentPromptNote(), mayAsk ? AccountNoteAction::ShowHoldings : AccountNoteAction::OwnerHint};
    }
    if (status == InvestmentAccountStatus::Manual || status == InvestmentAccountStatus::Unrecognized)
        return {{AccountPanelTr::tr("Manual account — tracked by the value you record, without individual positions."),
                 QStringLiteral("info")},
                AccountNoteAction::UpdateValue};
    // Consent and manual statuses have to be handled above, since the shared note is empty for
    // them. Ready ends here with an empty note.
    return {holdingsStatusNote(status).value_or(HoldingsNote{}), AccountNoteAction::Nothing};
}

std::vector<double> allocationSegmentWidths(const std::vector<double> &weights, double width, double gap)
{
    const std::size_t n = weights.size();
    if (n == 0)
        return {};
    std::vector<double> cleaned(n);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        cleaned[i] = std::isfinite(weights[i]) && weights[i] > 0 ? weights[i] : 0;
        sum += cleaned[i];
    }
    const double available = std::max(0.0, width - gap * double(n - 1));
    // The minimum keeps tiny classes visible. Past 200 segments half a percent each would exceed
    // the bar, so the equal share takes over. Weights 3, 1 and 0 in width 102 with gap 1 leave
    // 100: the floor is 0.5, the rest 98.5, and the widths are 74.375, 25.125 and 0.5.
    const double floor = std::min(available / double(n), available * 0.005);
    const double rest = std::max(0.0, available - floor * double(n));
    std::vector<double> widths(n);
    for (std::size_t i = 0; i < n; ++i)
        widths[i] = floor + (sum > 0 ? rest * (cleaned[i] / sum) : rest / double(n));
    return widths;
}

std::optional<QString> holdingsCutNote(int listed, int total)
{
    if (listed >= total)
        return std::nullopt;
    return AccountPanelTr::tr("Showing the %1 largest of %2 holdings. Sort to see them all.").arg(listed).arg(total);
}

} // namespace fenlark::investments
