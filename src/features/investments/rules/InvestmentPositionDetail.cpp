/*
 * Builds what the position sheet shows, either from a combined security or from one account's
 * holding. Both entry points copy the fields the two records share through takePosition, then call
 * buildPlacements to find which accounts hold the same security. Matching goes by ticker, and by
 * name only where neither side has a ticker. Nothing is kept between calls, and the result owns
 * its texts as QString, so it doesn't point back into the records.
 */
#include "features/investments/rules/InvestmentPositionDetail.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace fenlark::investments {

namespace {

// Gives the free functions here a tr() of their own. The name in the macro is the context
// translations are looked up by, so changing it detaches the existing ones.
struct DetailTr
{
    Q_DECLARE_TR_FUNCTIONS(InvestmentPositionDetail)
};

// An absent text stays absent instead of becoming an empty string, so callers can still tell the
// two apart.
template<class T>
std::optional<QString> qtext(const std::optional<T> &text)
{
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(text->data(), qsizetype(text->size()));
}

QString qtext(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A requested ticker decides alone: names are not compared, and a holding without a ticker fails.
// Without one, a holding that has a ticker fails even when the names agree.
bool matches(const InvestmentHolding &holding, const std::optional<records::SharedText> &ticker,
             const std::optional<records::SharedText> &name)
{
    if (ticker)
        return holding.tickerSymbol && *holding.tickerSymbol == *ticker;
    if (holding.tickerSymbol)
        return false;
    // With a name absent on either side, the two match only if it is absent on both, so wholly
    // unnamed holdings are grouped together.
    if (!name || !holding.securityName)
        return !name && !holding.securityName;
    return *holding.securityName == *name;
}

// With neither institution nor last digits the joined text is empty and the result is none, so no
// blank detail is handed on.
std::optional<QString> accountDetail(const InvestmentAccountSummary &account)
{
    QStringList parts;
    if (account.institution)
        parts << qtext(account.institution->view());
    if (account.last4)
        parts << QStringLiteral("\u2022\u2022") + qtext(account.last4->view());
    const QString joined = parts.join(QStringLiteral(" \u00B7 "));
    if (joined.isEmpty())
        return std::nullopt;
    return joined;
}

} // namespace

std::vector<InvestmentPlacement> InvestmentPositionDetail::buildPlacements(const std::optional<records::SharedText> &ticker,
                                                                          const std::optional<records::SharedText> &name,
                                                                          const std::vector<InvestmentAccountSummary> &accounts,
                                                                          const std::optional<std::string_view> &currentAccountId)
{
    std::vector<InvestmentPlacement> placements;
    for (const InvestmentAccountSummary &account : accounts) {
        InvestmentPlacement placement;
        // Kept apart from the sums because a matching holding may have quantity and value 0; its
        // account is still listed.
        bool any = false;
        for (const InvestmentHolding &holding : account.holdings) {
            if (!matches(holding, ticker, name))
                continue;
            any = true;
            placement.quantity += holding.quantity;
            placement.value += holding.value;
        }
        if (!any)
            continue;
        placement.id = qtext(account.accountId.view());
        placement.accountName = qtext(account.name.view());
        placement.accountDetail = accountDetail(account);
        // Without a current account id no placement is marked.
        placement.isCurrent = currentAccountId && *currentAccountId == account.accountId.view();
        placements.push_back(std::move(placement));
    }
    // The sort must be stable: accounts with equal values would otherwise come out in an
    // unspecified order.
    std::stable_sort(placements.begin(), placements.end(),
                     [](const InvestmentPlacement &a, const InvestmentPlacement &b) { return a.value > b.value; });
    return placements;
}

namespace {

// What a combined security and one account's holding both carry.
template<class Position>
void takePosition(InvestmentPositionDetail &d, const Position &position, const QString &weightCaption)
{
    d.ticker = qtext(position.tickerSymbol);
    d.name = qtext(position.securityName);
    d.assetClass = assetClassOf(position.assetClass.view());
    d.quantity = position.quantity;
    d.price = position.price;
    d.priceAsOf = qtext(position.priceAsOf);
    d.value = position.value;
    // The share is copied as the record has it. What it is a share of differs between the two
    // kinds of record, hence the caption passed in by the caller.
    d.weight = position.weight;
    d.weightCaption = weightCaption;
    d.costBasis = position.costBasis;
    d.gain = position.gain;
    d.gainPercent = position.gainPercent;
}

} // namespace

InvestmentPositionDetail InvestmentPositionDetail::fromSecurity(const InvestmentSecurity &security,
                                                                const std::vector<InvestmentAccountSummary> &accounts)
{
    InvestmentPositionDetail d;
    d.id = qtext(security.key.view());
    takePosition(d, security, DetailTr::tr("of your holdings"));
    d.placements = buildPlacements(security.tickerSymbol, security.securityName, accounts, std::nullopt);
    d.isCombined = true;
    return d;
}

// Quantity, value and gain come from this one holding, while a placement sums the account's
// matching holdings: with lots of 3 and 2 shares, opening the first gives quantity 3 and a
// placement of 5.
InvestmentPositionDetail InvestmentPositionDetail::fromHolding(const InvestmentHolding &holding,
                                                               const InvestmentAccountSummary &account,
                                                               const std::vector<InvestmentAccountSummary> &accounts)
{
    InvestmentPositionDetail d;
    d.id = qtext(holding.id.view());
    takePosition(d, holding, DetailTr::tr("of this account"));
    // The opened account may not be in the list. It is then appended to a copy, so that its own
    // placement appears and can be marked current; being last, it follows accounts of equal value.
    const bool listed = std::any_of(accounts.begin(), accounts.end(),
                                    [&](const InvestmentAccountSummary &a) { return a.accountId == account.accountId; });
    if (listed) {
        d.placements = buildPlacements(holding.tickerSymbol, holding.securityName, accounts, account.accountId.view());
    } else {
        std::vector<InvestmentAccountSummary> withOwn = accounts;
        withOwn.push_back(account);
        d.placements = buildPlacements(holding.tickerSymbol, holding.securityName, withOwn, account.accountId.view());
    }
    d.isCombined = false;
    return d;
}

} // namespace fenlark::investments
