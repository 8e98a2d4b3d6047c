/*
 * Decides what the investments page shows and writes its texts, from the overview records and the
 * day or time the caller passes in. No function keeps state, so they can be called in any order.
 * pageHoldings and isInTopSet both rest on topKeys and so agree on which securities are the ten
 * largest, and the change text and its tone share one half-cent threshold. Where a result is
 * optional, none means the page has nothing to say there.
 */
#include "features/investments/rules/InvestmentsPageRules.h"

#include "features/investments/rules/InvestmentDates.h"
#include "ui/MoneyText.h"
#include "ui/kit/FigureFormat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace fenlark::investments {

namespace {

// Supplies tr() to the free functions; its context name is part of every translation lookup made
// through it.
struct PageTr
{
    Q_DECLARE_TR_FUNCTIONS(InvestmentsPage)
};

constexpr double kSidePaddings = 48;
// Compared with the width after the paddings are taken off, so a page turns Large at 784 and
// ExtraLarge at 1040.
constexpr double kLarge = 736;
constexpr double kExtraLarge = 992;
constexpr std::size_t kTopHoldings = 10;
constexpr double kHalfCent = 0.005;

// The ten largest keys, equal values in the given order.
std::unordered_set<std::string_view> topKeys(const std::vector<InvestmentSecurity> &securities)
{
    // Sorts pointers, which leaves the caller's order alone and copies no security.
    std::vector<const InvestmentSecurity *> byValue;
    byValue.reserve(securities.size());
    for (const InvestmentSecurity &security : securities)
        byValue.push_back(&security);
    std::stable_sort(byValue.begin(), byValue.end(),
                     [](const InvestmentSecurity *a, const InvestmentSecurity *b) { return a->value > b->value; });
    // The set holds views into the securities' keys, so it must not outlive the vector it was made
    // from.
    std::unordered_set<std::string_view> keys;
    for (std::size_t i = 0; i < byValue.size() && i < kTopHoldings; ++i)
        keys.insert(byValue[i]->key.view());
    return keys;
}

} // namespace

InvestmentsWidthBucket investmentsWidthBucket(double width)
{
    const double w = width - kSidePaddings;
    if (w >= kExtraLarge)
        return InvestmentsWidthBucket::ExtraLarge;
    if (w >= kLarge)
        return InvestmentsWidthBucket::Large;
    return InvestmentsWidthBucket::Compact;
}

// A load error counts only while there is no overview, so a failed reload leaves the loaded page
// standing.
InvestmentsPresentation investmentsPresentation(bool hasOverview, bool hasAccounts, bool hasLoadError)
{
    if (hasOverview)
        return hasAccounts ? InvestmentsPresentation::Loaded : InvestmentsPresentation::Empty;
    return hasLoadError ? InvestmentsPresentation::Failure : InvestmentsPresentation::Skeleton;
}

InvestmentsHoldingsState investmentsHoldingsState(bool hasSecurities, std::optional<bool> monthHasInvestments)
{
    if (hasSecurities)
        return InvestmentsHoldingsState::HoldingsPresent;
    // While it is unknown whether the month has investments, the page acts as if it had; Nothing
    // needs a definite no.
    if (!monthHasInvestments || *monthHasInvestments)
        return InvestmentsHoldingsState::InvestingOnly;
    return InvestmentsHoldingsState::Nothing;
}

std::optional<QString> allocationCoverageNote(const InvestmentsOverview &overview)
{
    const int covered = overview.allocationCoverage.accountCount();
    const int accounts = int(overview.accounts.size());
    // Also ends here when there are no accounts at all, as 0 covers 0.
    if (covered >= accounts)
        return std::nullopt;
    // Each single arg() fills the lowest placeholder left, so the counts must come before the
    // amounts. The last call fills both amounts at once, so neither text is searched for
    // placeholders.
    return PageTr::tr("Allocation covers %1 of %2 accounts (%3 of %4). Accounts without reported holdings aren't included.")
        .arg(covered)
        .arg(accounts)
        .arg(ui::MoneyText::full(overview.allocationCoverage.value), ui::MoneyText::full(overview.totalValue));
}

QString holdingsNote(int securities, int accounts)
{
    // The count goes to tr() as %n so that a translation can choose its plural form; the finished
    // phrases are then put into the sentence.
    const QString securitiesText = PageTr::tr("%n security(s)", nullptr, securities);
    const QString accountsText = PageTr::tr("%n account(s)", nullptr, accounts);
    return PageTr::tr("%1 across %2. A security held in more than one account counts once here, so the accounts' position "
                      "counts can add up to more. Gain is against cost basis, as your bank reports it.")
        .arg(securitiesText, accountsText);
}

// The ten are chosen by value before the chosen order is applied: sorting by name arranges the ten
// largest, not the first ten names. With 12 securities of distinct keys, restCount is 2 whether
// visible has 10 or 12.
PageHoldings pageHoldings(const std::vector<InvestmentSecurity> &securities, InvestmentPageSort sort, bool showsAll)
{
    const auto top = topKeys(securities);
    PageHoldings out;
    std::vector<InvestmentSecurity> shown;
    for (const InvestmentSecurity &security : securities) {
        const bool inTop = top.contains(security.key.view());
        // Counted even when everything is shown, since the toggle needs the same figures in both
        // states.
        if (!inTop) {
            ++out.restCount;
            out.restValue += security.value;
        }
        if (inTop || showsAll)
            shown.push_back(security);
    }
    out.visible = orderedSecurities(std::move(shown), sort);
    return out;
}

bool isInTopSet(const std::vector<InvestmentSecurity> &securities, std::string_view key)
{
    return topKeys(securities).contains(key);
}

QString rangeLongLabel(InvestmentRange range)
{
    switch (range) {
    case InvestmentRange::OneMonth:
        return PageTr::tr("1 month");
    case InvestmentRange::ThreeMonths:
        return PageTr::tr("3 months");
    case InvestmentRange::SixMonths:
        return PageTr::tr("6 months");
    case InvestmentRange::OneYear:
        return PageTr::tr("1 year");
    case InvestmentRange::All:
        return PageTr::tr("all time");
    }
    // Reached only by a value outside the enum. Leaving out a default case lets compilers warn
    // when a new range has no label.
    return {};
}

QString rangeShortLabel(InvestmentRange range)
{
    switch (range) {
    // The second argument is a note that tells translators apart such short texts; it is not
    // displayed.
    case InvestmentRange::OneMonth: return PageTr::tr("1M", "one month, on the range toggle");
    case InvestmentRange::ThreeMonths: return PageTr::tr("3M", "three months, on the range toggle");
    case InvestmentRange::SixMonths: return PageTr::tr("6M", "six months, on the range toggle");
    case InvestmentRange::OneYear: return PageTr::tr("1Y", "one year, on the range toggle");
    case InvestmentRange::All: return PageTr::tr("All", "all time, on the range toggle");
    }
    return {};
}

// Expects the whole series in date order, not the points already cut to the range, because the
// first point stands for the start of the history.
QString rangeCaption(InvestmentRange range, const std::vector<InvestmentValuePoint> &allSeries, std::string_view todayKey)
{
    if (range == InvestmentRange::All)
        return PageTr::tr("since history began");
    if (!allSeries.empty()) {
        // A today key that is no date yields an empty start, which sorts before any real day and
        // gives the history caption. Otherwise, for a start of 2025-02-20, a history from
        // 2025-03-01 gets that caption and one from 2025-02-20 gets the range's label.
        const std::string start = rangeStartDay(range, todayKey).value_or(std::string());
        if (std::string_view(start) < allSeries.front().date.view())
            return PageTr::tr("since history began");
    }
    return rangeLongLabel(range);
}

QString heroStatusLine(const InvestmentsOverview &overview)
{
    std::optional<double> oldest;
    // Stays true with no accounts, so an empty overview reads as waiting for the bank.
    bool allSynced = true;
    for (const InvestmentAccountSummary &account : overview.accounts) {
        allSynced = allSynced && account.synced;
        // The oldest valuation is taken so that the total isn't presented as newer than its
        // stalest dated part. Accounts without a date are passed over.
        if (account.valueAsOf && (!oldest || *account.valueAsOf < *oldest))
            oldest = account.valueAsOf;
    }
    if (!oldest)
        return allSynced ? PageTr::tr("Waiting for your bank to report a value") : PageTr::tr("From the values you recorded");
    const QString when = ui::kit::timestampText(*oldest);
    return allSynced ? PageTr::tr("Value as of %1").arg(when) : PageTr::tr("Value as of %1 · includes values you recorded").arg(when);
}

std::optional<QString> estimateLine(const InvestmentsOverview &overview)
{
    if (!overview.estimatedTotal)
        return std::nullopt;
    return PageTr::tr("Estimated %1 at the %2 market close")
        .arg(ui::MoneyText::full(overview.estimatedTotal->value), formatPriceDate(overview.estimatedTotal->asOf.view()));
}

bool hasPricedHoldings(const InvestmentsOverview &overview)
{
    return std::any_of(overview.allocation.begin(), overview.allocation.end(), [](const InvestmentAllocationSlice &slice) {
        // Classes are excluded by name, so one not listed here counts as priced.
        return slice.value > 0 && slice.assetClass != "cash" && slice.assetClass != "unpriced";
    });
}

QString changeAmountText(double amount)
{
    // Also catches negative zero, which seriesChange can produce by rounding a tiny loss, and
    // passes a plain 0 on instead.
    if (amount == 0)
        return ui::MoneyText::full(0);
    // The plus starts where the tone turns positive, so sign and colour agree: 0.005 gets both,
    // 0.004 neither.
    if (amount >= kHalfCent)
        return QLatin1Char('+') + ui::MoneyText::full(amount);
    return ui::MoneyText::full(amount);
}

ChangeTone changeTone(double amount)
{
    if (amount >= kHalfCent)
        return ChangeTone::Positive;
    if (amount <= -kHalfCent)
        return ChangeTone::Negative;
    return ChangeTone::Neutral;
}

QString accountCaption(const InvestmentAccountSummary &account)
{
    // An institution that is present but empty is treated like an absent one.
    if (account.institution && !account.institution->empty())
        return QString::fromUtf8(account.institution->data(), qsizetype(account.institution->size()));
    return account.synced ? PageTr::tr("Investment account") : PageTr::tr("Manual account");
}

// Type and last digits form one group joined by a space, and the holdings part follows after a
// dot. With no known type, digits 4821 and three holdings, it reads "··4821 · 3 positions".
std::optional<QString> accountSubtitle(const InvestmentAccountSummary &account)
{
    QStringList first;
    if (account.subtype) {
        if (auto label = ui::kit::investmentAccountTypeLabel(QString::fromUtf8(account.subtype->data(), qsizetype(account.subtype->size()))))
            first << *label;
    }
    if (account.last4)
        first << QStringLiteral("\u00B7\u00B7") + QString::fromUtf8(account.last4->data(), qsizetype(account.last4->size()));
    QStringList parts;
    if (const QString joined = first.join(QLatin1Char(' ')); !joined.isEmpty())
        parts << joined;
    // Manual status is tested first, so such an account shows no position count even if it has
    // holdings. Other accounts without holdings get no such part; accountChip covers several of
    // those states.
    if (account.holdingsStatus() == InvestmentAccountStatus::Manual)
        parts << PageTr::tr("Manual value");
    else if (!account.holdings.empty())
        parts << PageTr::tr("%n position(s)", nullptr, int(account.holdings.size()));
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" \u00B7 "));
}

// The status picks the chip, and none means the row needs no remark. Only the consent chip can be
// clicked.
std::optional<AccountChip> accountChip(const InvestmentAccountSummary &account, bool canManageConnections, bool consentBusy,
                                       const QDateTime &now)
{
    using T = AccountChipTone;
    switch (account.holdingsStatus()) {
    case InvestmentAccountStatus::Ready: {
        // Ready accounts get a chip just for stale prices; an account with no price date is not
        // called stale.
        if (!account.pricesAsOf || !isPriceDateStale(account.pricesAsOf->view(), now))
            return std::nullopt;
        return AccountChip{PageTr::tr("Prices out of date"), T::Warning,
                           PageTr::tr("Your bank last priced these positions on %1").arg(formatPriceDate(account.pricesAsOf->view())),
                           false, false, QStringLiteral("triangle-alert")};
    }
    case InvestmentAccountStatus::Empty:
        return AccountChip{PageTr::tr("No positions"), T::Muted, {}, false, false, {}};
    case InvestmentAccountStatus::NeedsConsent:
        // Without an item id there is no chip, neither the offer nor the explanation.
        if (!account.itemId)
            return std::nullopt;
        if (account.mayShowHoldings() && canManageConnections) {
            // While the consent is opening, the chip stays in place but no longer acts, so a
            // second click can't start it again.
            return AccountChip{consentBusy ? PageTr::tr("Opening…") : PageTr::tr("Show holdings"), T::Accent,
                               PageTr::tr("Allow your bank to share this account's holdings"), !consentBusy, consentBusy, {}};
        }
        return AccountChip{PageTr::tr("Holdings off"), T::Muted, PageTr::tr("The person who connected this bank can turn on holdings."),
                           false, false, {}};
    case InvestmentAccountStatus::Pending:
        return AccountChip{PageTr::tr("Holdings on the way"), T::Muted, {}, false, false, QStringLiteral("clock")};
    case InvestmentAccountStatus::Unavailable:
        return AccountChip{PageTr::tr("No holdings from bank"), T::Muted, {}, false, false, {}};
    // Manual accounts are already named as such by accountSubtitle.
    case InvestmentAccountStatus::Manual:
    case InvestmentAccountStatus::Unrecognized:
        break;
    }
    return std::nullopt;
}

double weightBarFill(double weight, double width)
{
    // Written as negated comparisons so that NaN also gives 0.
    if (!(weight > 0) || !(width > 0))
        return 0;
    // On a bar 100 wide, 0.005 is raised to 2 and 1.3 is held to 100. The outer min matters for
    // bars narrower than 2, where the minimum would stick out.
    return std::min(width, std::max(2.0, std::min(weight, 1.0) * width));
}

} // namespace fenlark::investments
