/*
 * Turns stored investment holdings into positions with a price and a value in whole cents.
 * Securities by id feed newestCloses, and both maps then go into pricedPositions with one
 * account's list from positionsByAccount. Damaged or absent numbers become zeros or empty
 * optionals on the way, so one bad record does not spoil a total.
 */
#include "localbackend/functions/investments/InvestmentPositions.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/store/projections/ChildCounts.h"
#include "localbackend/store/projections/InvestmentValues.h"

#include <QDate>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::investments {

QString securityKey(const QJsonObject &security)
{
    const QString ticker = security.value(u"tickerSymbol"_s).toString().trimmed();
    // The prefix keeps a ticker apart from a name spelt the same: " vti " becomes "ticker:VTI".
    // Securities with neither ticker nor name all share the key "name:".
    if (!ticker.isEmpty())
        return u"ticker:"_s + ticker.toUpper();
    return u"name:"_s + security.value(u"name"_s).toString().trimmed().toCaseFolded();
}

QList<QJsonObject> investmentAccounts(const CallContext &ctx)
{
    QList<QJsonObject> out;
    // An account without the isActive field counts as active.
    for (const auto &a : AccountAccess(ctx).accounts())
        if (a.value(u"type"_s).toString() == u"Investment"_s && a.value(u"isActive"_s).toBool(true))
            out.append(a);
    return out;
}

QHash<QString, QJsonObject> securities(const CallContext &ctx)
{
    QHash<QString, QJsonObject> out;
    for (const auto &s : ctx.householdDocs(kInvestmentSecurities))
        out.insert(s.value(u"_id"_s).toString(), s);
    return out;
}

qint64 centsOf(double amount)
{
    if (!std::isfinite(amount) || std::abs(amount) > 1e13)
        return 0;
    // The qualifier is needed: the plain name would find this function again and recurse without
    // end.
    return localbackend::centsOf(amount);
}

QHash<QString, Close> newestCloses(const CallContext &ctx, const QHash<QString, QJsonObject> &securities)
{
    QHash<QString, Close> out;
    const auto children = ChildCounts::read(ctx.db, ctx.inHousehold(kSecurityCloses), securities.keys());
    // A security without closes gets no entry, so pricedPositions asks the store for it instead.
    for (auto c = children.cbegin(); c != children.cend(); ++c)
        if (!c->lastDay.isEmpty())
            out.insert(c.key(), {c->lastDay, c->lastAmount});
    return out;
}

QHash<QString, QList<QJsonObject>> positionsByAccount(const CallContext &ctx)
{
    QHash<QString, QList<QJsonObject>> out;
    for (const auto &h : ctx.householdDocs(kInvestmentHoldings))
        out[h.value(u"accountId"_s).toString()].append(h);
    return out;
}

std::vector<PricedPosition> pricedPositions(const CallContext &ctx, const QList<QJsonObject> &positions, const QString &day,
                                            const QHash<QString, QJsonObject> &securities, const QHash<QString, Close> &newest)
{
    std::vector<PricedPosition> out;
    out.reserve(std::size_t(positions.size()));
    for (const auto &h : positions) {
        PricedPosition p;
        p.id = h.value(u"_id"_s).toString();
        p.accountId = h.value(u"accountId"_s).toString();
        p.securityId = h.value(u"securityId"_s).toString();
        p.security = securities.value(p.securityId);
        const double quantity = h.value(u"quantity"_s).toDouble();
        p.quantity = std::isfinite(quantity) ? quantity : 0;
        // The cost stays unset when no number is stored, which keeps an unknown cost apart from a
        // cost of 0.
        if (const QJsonValue cost = h.value(u"costBasis"_s); cost.isDouble() && std::isfinite(cost.toDouble()))
            p.costCents = centsOf(cost.toDouble());
        // The earlier of the two days wins; comparing text works because yyyy-MM-dd sorts by date.
        // Priced for the 31st with pricedThrough on the 15th, a newest close of the 20th is passed
        // over and the store is asked for the latest one up to the 15th.
        QString through = day;
        if (const QString own = h.value(u"pricedThrough"_s).toString(); !own.isEmpty() && own < through)
            through = own;
        std::optional<Close> close;
        if (const auto n = newest.constFind(p.securityId); n != newest.cend() && n->day <= through) {
            close = *n;
        } else {
            const auto closes = ctx.db.select(
                ctx.inHousehold(kSecurityCloses).where(DocumentKey::Parent, p.securityId).days({}, through).orderNewestFirst().take(1));
            if (!closes.isEmpty())
                close = Close{closes.first().value(u"date"_s).toString(), closes.first().value(u"close"_s).toDouble()};
        }
        // A position whose security is unknown stays unpriced even when a close was found; it is
        // still returned, with 0 cents.
        if (close && !p.security.isEmpty() && std::isfinite(close->close)) {
            p.price = close->close;
            p.priceAsOf = close->day;
            p.cents = InvestmentValues::positionCents(p.quantity, close->close);
        }
        out.push_back(std::move(p));
    }
    return out;
}

bool isStalePriceDay(const QString &priceDay, const QString &today)
{
    // A day that cannot be read, or a price from today or later, does not count as stale.
    const QDate price = dayOfKey(priceDay), now = dayOfKey(today);
    if (!price.isValid() || !now.isValid() || price >= now)
        return false;
    // Nine days in a row hold at least five weekdays, so this exit agrees with the count below and
    // keeps the loop to eight steps at most.
    if (price.daysTo(now) > 8)
        return true;
    // Weekdays after the price day, today included: a Friday price has three by Wednesday and
    // still holds, and four on Thursday, when it turns stale.
    int weekdays = 0;
    for (QDate d = price.addDays(1); d <= now; d = d.addDays(1))
        if (d.dayOfWeek() <= 5 && ++weekdays >= 4)
            return true;
    return false;
}

QString holdingsStatus(const QJsonObject &account)
{
    if (!isProviderSynced(account))
        return u"manual"_s;
    const QString status = account.value(u"holdingsStatus"_s).toString();
    return status.isEmpty() ? u"needs_consent"_s : status;
}

} // namespace fenlark::localbackend::investments
