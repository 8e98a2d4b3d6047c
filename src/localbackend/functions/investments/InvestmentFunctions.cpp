#include "localbackend/functions/investments/InvestmentFunctions.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/functions/investments/InvestmentPositions.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

using investments::PricedPosition;

constexpr const char *kClasses[] = {"stocks", "funds", "bonds", "cash", "crypto", "other", "unpriced"};
constexpr qint64 kMismatchCents = 100; // positions this far above the balance are worth a look

QString todayKey(const CallContext &ctx) { return dayKey(QDateTime::fromMSecsSinceEpoch(ctx.now()).date()); }

// The class a position counts under: one of the known texts, else "other".
int classIndex(const QString &assetClass)
{
    for (int i = 0; i < 6; ++i)
        if (assetClass == QLatin1String(kClasses[i]))
            return i;
    return 5;
}

double fraction(qint64 part, qint64 whole) { return whole > 0 ? double(part) / double(whole) : 0.0; }

void writeSlices(std::string &out, const std::array<qint64, 7> &byClass)
{
    qint64 whole = 0;
    for (qint64 c : byClass)
        whole += std::max<qint64>(c, 0);
    out += '[';
    bool first = true;
    for (int i = 0; i < 7; ++i) {
        if (byClass[std::size_t(i)] <= 0)
            continue;
        if (!first)
            out += ',';
        first = false;
        JsonObjectText(out).ascii("assetClass", kClasses[i]).money("value", byClass[std::size_t(i)]).number("weight", fraction(byClass[std::size_t(i)], whole));
    }
    out += ']';
}

void writeTexts(std::string &out, const QStringList &texts)
{
    out += '[';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i)
            out += ',';
        appendJsonString(out, texts[i]);
    }
    out += ']';
}

QString labelOf(const QJsonObject &security)
{
    const QString ticker = security.value(u"tickerSymbol"_s).toString();
    return ticker.isEmpty() ? security.value(u"name"_s).toString() : ticker;
}

// One investment account with its positions priced today.
struct AccountFigures {
    QJsonObject account;
    QString id, status, itemId;
    bool synced = false;
    qint64 valueCents = 0;
    std::vector<PricedPosition> positions;
    qint64 holdingsCents = 0;
    qint64 unpricedCents = 0; // value − positions: negative when the positions exceed the balance
    QString newestPrice, oldestPrice;
    QString oldestTrading; // the oldest price of a position still trading: an expired option has no new ones
    int priced = 0;
    std::array<qint64, 7> byClass{};
    bool stale = false;
    std::optional<bool> canShow;

    // What the positions and a positive rest add up to: the weights' whole.
    qint64 whole() const { return holdingsCents + std::max<qint64>(0, unpricedCents); }
};

// Whether the caller linked each bank link asked about, asked once a link: the accounts of one
// link share it.
struct LinkOwners {
    const CallContext &ctx;
    QHash<QString, bool> known;

    bool linkedByCaller(const QString &itemId)
    {
        if (const auto found = known.constFind(itemId); found != known.cend())
            return *found;
        const auto item = itemId.isEmpty() ? std::nullopt : ctx.owned(kBankLinks, itemId);
        return known[itemId] = item && ctx.identity && bankLinkOwner(ctx, *item) == ctx.identity->userId;
    }
};

AccountFigures figuresOf(const CallContext &ctx, const QJsonObject &account, double balance, const QString &today,
                         const QList<QJsonObject> &positions, const QHash<QString, QJsonObject> &securities,
                         const QHash<QString, investments::Close> &newest, LinkOwners &owners)
{
    AccountFigures f;
    f.account = account;
    f.id = account.value(u"_id"_s).toString();
    f.synced = isProviderSynced(account);
    f.status = investments::holdingsStatus(account);
    f.valueCents = investments::centsOf(balance);
    if (f.synced) {
        f.itemId = account.value(u"externalConnectionId"_s).toString();
        f.canShow = owners.linkedByCaller(f.itemId);
    }
    f.positions = investments::pricedPositions(ctx, positions, today, securities, newest);
    for (const auto &p : f.positions) {
        f.holdingsCents += p.cents;
        if (p.price) {
            ++f.priced;
            if (f.newestPrice.isEmpty() || p.priceAsOf > f.newestPrice)
                f.newestPrice = p.priceAsOf;
            if (f.oldestPrice.isEmpty() || p.priceAsOf < f.oldestPrice)
                f.oldestPrice = p.priceAsOf;
            f.byClass[std::size_t(classIndex(p.security.value(u"assetClass"_s).toString()))] += p.cents;
            const QString expires = p.security.value(u"optionExpiresOn"_s).toString();
            if ((expires.isEmpty() || expires >= today) && (f.oldestTrading.isEmpty() || p.priceAsOf < f.oldestTrading))
                f.oldestTrading = p.priceAsOf;
        }
    }
    // What the balance holds beyond the priced positions: cash the bank did not itemise, or
    // positions it gave no price for. Positions above the balance give a negative rest, which
    // the holdings show as such but no slice or weight counts.
    if (!f.positions.empty())
        f.unpricedCents = f.valueCents - f.holdingsCents;
    f.byClass[6] = std::max<qint64>(0, f.unpricedCents);
    f.stale = f.status == u"ready"_s && investments::isStalePriceDay(f.oldestTrading, today);
    return f;
}

void writeHolding(std::string &out, const PricedPosition &p, qint64 whole)
{
    JsonObjectText h(out);
    h.text("_id", p.id);
    if (const QString t = p.security.value(u"tickerSymbol"_s).toString(); !t.isEmpty())
        h.text("tickerSymbol", t);
    if (const QString n = p.security.value(u"name"_s).toString(); !n.isEmpty())
        h.text("securityName", n);
    h.text("assetClass", p.security.value(u"assetClass"_s).toString(u"other"_s));
    h.number("quantity", p.quantity);
    if (p.price) {
        h.number("price", *p.price);
        h.ascii("priceAsOf", p.priceAsOf.toStdString());
    }
    h.money("value", p.cents);
    if (p.costCents) {
        h.money("costBasis", *p.costCents);
        h.money("gain", p.cents - *p.costCents);
    }
    h.number("weight", fraction(p.cents, whole));
    if (p.costCents && *p.costCents > 0)
        h.number("gainPercent", double(p.cents - *p.costCents) / double(*p.costCents));
}

void writeAccount(std::string &out, const AccountFigures &f)
{
    const QJsonObject &a = f.account;
    JsonObjectText o(out);
    o.text("accountId", f.id).text("name", a.value(u"name"_s).toString());
    if (const QString i = a.value(u"externalInstitutionName"_s).toString(a.value(u"issuer"_s).toString()); !i.isEmpty())
        o.text("institution", i);
    for (const char *key : {"subtype", "last4"})
        if (const QString v = a.value(QLatin1String(key)).toString(); !v.isEmpty())
            o.text(key, v);
    o.field("synced") += f.synced ? "true" : "false";
    if (!f.itemId.isEmpty())
        o.text("itemId", f.itemId);
    o.text("visibility", a.value(u"visibility"_s).toString(u"shared"_s));
    o.money("value", f.valueCents);
    if (const QJsonValue asOf = a.value(u"providerUpdatedAt"_s); asOf.isDouble())
        o.number("valueAsOf", asOf.toDouble());
    o.text("status", f.status);
    o.field("holdingsStale") += f.stale ? "true" : "false";
    if (const QJsonValue at = a.value(u"holdingsUpdatedAt"_s); at.isDouble())
        o.number("holdingsUpdatedAt", at.toDouble());
    if (!f.newestPrice.isEmpty())
        o.ascii("pricesAsOf", f.newestPrice.toStdString()).ascii("oldestPriceAsOf", f.oldestPrice.toStdString());
    o.money("holdingsValue", f.holdingsCents).money("unpricedValue", f.unpricedCents);
    std::string &holdings = o.field("holdings");
    holdings += '[';
    for (std::size_t i = 0; i < f.positions.size(); ++i) {
        if (i)
            holdings += ',';
        writeHolding(holdings, f.positions[i], f.whole());
    }
    holdings += ']';
    writeSlices(o.field("allocation"), f.byClass);
    if (!f.newestPrice.isEmpty()) {
        JsonObjectText(o.field("estimate")).money("value", f.whole()).ascii("asOf", f.newestPrice.toStdString()).number("positions", f.priced);
    }
    if (f.canShow)
        o.field("canShowHoldings") += *f.canShow ? "true" : "false";
}

// The positions of one security across the accounts, under its key.
struct SecurityFigures {
    QString key;
    QJsonObject security;
    double quantity = 0;
    qint64 cents = 0;
    qint64 costCents = 0;
    bool allCosted = true;
    QSet<QString> accounts;
    std::optional<double> price;
    QString priceAsOf;
};

std::vector<SecurityFigures> combinedSecurities(const std::vector<AccountFigures> &accounts)
{
    std::vector<SecurityFigures> out;
    QHash<QString, std::size_t> at;
    QHash<QString, QString> keys; // by security id: its positions share one
    for (const auto &a : accounts)
        for (const auto &p : a.positions) {
            auto known = keys.constFind(p.securityId);
            if (known == keys.cend())
                known = keys.insert(p.securityId, investments::securityKey(p.security));
            const QString &key = *known;
            auto found = at.constFind(key);
            if (found == at.cend()) {
                found = at.insert(key, out.size());
                SecurityFigures first;
                first.key = key;
                first.security = p.security;
                out.push_back(std::move(first));
            }
            SecurityFigures &s = out[*found];
            s.quantity += p.quantity;
            s.cents += p.cents;
            if (p.costCents)
                s.costCents += *p.costCents;
            else
                s.allCosted = false;
            s.accounts.insert(a.id);
            if (p.price && (s.priceAsOf.isEmpty() || p.priceAsOf > s.priceAsOf)) {
                s.price = p.price;
                s.priceAsOf = p.priceAsOf;
            }
        }
    return out;
}

void writeSecurity(std::string &out, const SecurityFigures &s, qint64 whole)
{
    JsonObjectText o(out);
    o.text("key", s.key);
    if (const QString t = s.security.value(u"tickerSymbol"_s).toString(); !t.isEmpty())
        o.text("tickerSymbol", t);
    if (const QString n = s.security.value(u"name"_s).toString(); !n.isEmpty())
        o.text("securityName", n);
    o.text("assetClass", s.security.value(u"assetClass"_s).toString(u"other"_s));
    o.number("quantity", s.quantity).money("value", s.cents);
    if (s.allCosted)
        o.money("costBasis", s.costCents).money("gain", s.cents - s.costCents);
    o.number("weight", fraction(s.cents, whole)).number("accountCount", double(s.accounts.size()));
    if (s.price)
        o.number("price", *s.price).ascii("priceAsOf", s.priceAsOf.toStdString());
    if (s.allCosted && s.costCents > 0)
        o.number("gainPercent", double(s.cents - s.costCents) / double(s.costCents));
    if (const QString e = s.security.value(u"optionExpiresOn"_s).toString(); !e.isEmpty())
        o.text("optionExpiresOn", e);
}

void writeChecks(std::string &out, const std::vector<AccountFigures> &accounts, const std::vector<SecurityFigures> &securities,
                 qint64 securitiesWhole, const QString &today)
{
    out += '[';
    bool first = true;
    const auto next = [&]() -> std::string & {
        if (!first)
            out += ',';
        first = false;
        return out;
    };
    // Positions above the balance: one check over every such account, with its largest positions.
    qint64 positions = 0, balances = 0;
    QStringList names, mismatchItems;
    std::vector<const PricedPosition *> items;
    for (const auto &a : accounts)
        if (!a.positions.empty() && a.holdingsCents - a.valueCents >= kMismatchCents) {
            positions += a.holdingsCents;
            balances += a.valueCents;
            names.append(a.account.value(u"name"_s).toString());
            // New prices may settle it: the bank links to refresh.
            if (!a.itemId.isEmpty() && !mismatchItems.contains(a.itemId))
                mismatchItems.append(a.itemId);
            for (const auto &p : a.positions)
                items.push_back(&p);
        }
    if (!names.isEmpty()) {
        std::stable_sort(items.begin(), items.end(), [](const auto *l, const auto *r) { return l->cents > r->cents; });
        JsonObjectText c(next());
        c.ascii("kind", "positions_balance_mismatch")
            .text("title", u"Positions add up to more than the balance"_s)
            .text("message", u"The positions in %1 are worth more than the balance the bank reports. A sale or a price "
                             "may not have reached the balance yet."_s.arg(names.join(u", "_s)))
            .money("positionsTotal", positions)
            .money("balancesTotal", balances)
            .money("difference", positions - balances);
        std::string &list = c.field("positions");
        list += '[';
        for (std::size_t i = 0; i < items.size() && i < 5; ++i) {
            if (i)
                list += ',';
            JsonObjectText(list)
                .text("securityKey", investments::securityKey(items[i]->security))
                .text("label", labelOf(items[i]->security))
                .number("weight", fraction(items[i]->cents, positions));
        }
        list += ']';
        if (!mismatchItems.isEmpty())
            writeTexts(c.field("refreshItemIds"), mismatchItems);
    }
    for (const auto &s : securities) {
        const QString expires = s.security.value(u"optionExpiresOn"_s).toString();
        if (expires.isEmpty() || expires >= today)
            continue;
        JsonObjectText(next())
            .ascii("kind", "expired_option")
            .text("title", u"An option has expired"_s)
            .text("message", u"%1 expired on %2 and still shows among the holdings."_s.arg(labelOf(s.security), expires))
            .text("securityKey", s.key)
            .text("expiresOn", expires)
            .money("value", s.cents)
            .number("combinedWeight", fraction(s.cents, securitiesWhole));
    }
    QStringList stale, items2;
    for (const auto &a : accounts)
        if (a.stale) {
            stale.append(a.id);
            if (!a.itemId.isEmpty() && !items2.contains(a.itemId))
                items2.append(a.itemId);
        }
    if (!stale.isEmpty()) {
        JsonObjectText c(next());
        c.ascii("kind", "expired_prices")
            .text("title", u"Some prices are out of date"_s)
            .text("message", stale.size() == 1
                                 ? u"Prices in one account are several market days old: its value may have moved since."_s
                                 : u"Prices in %1 accounts are several market days old: their values may have moved since."_s.arg(stale.size()));
        writeTexts(c.field("staleAccountIds"), stale);
        writeTexts(c.field("refreshItemIds"), items2);
    }
    out += ']';
}

TextResult getInvestmentsOverview(CallContext &ctx, const QJsonObject &)
{
    const QString today = todayKey(ctx);
    const auto accounts = investments::investmentAccounts(ctx);
    const auto balances = accountBalances(ctx, accounts);
    const auto securities = investments::securities(ctx);
    const auto newest = investments::newestCloses(ctx, securities);
    const auto positions = investments::positionsByAccount(ctx);
    std::vector<AccountFigures> figures;
    figures.reserve(std::size_t(accounts.size()));
    LinkOwners owners{ctx, {}};
    for (const auto &a : accounts) {
        const QString id = a.value(u"_id"_s).toString();
        figures.push_back(figuresOf(ctx, a, balances.value(id), today, positions.value(id), securities, newest, owners));
    }

    qint64 total = 0, estimated = 0, coverage = 0;
    int covered = 0, estimatedPositions = 0;
    QString estimateAsOf;
    std::array<qint64, 7> byClass{};
    for (const auto &f : figures) {
        total += f.valueCents;
        estimated += f.newestPrice.isEmpty() ? f.valueCents : f.whole();
        if (!f.newestPrice.isEmpty()) {
            estimatedPositions += f.priced;
            estimateAsOf = std::max(estimateAsOf, f.newestPrice);
        }
        if (!f.positions.empty()) {
            ++covered;
            coverage += f.whole();
            for (std::size_t i = 0; i < byClass.size(); ++i)
                byClass[i] += f.byClass[i];
        }
    }
    const auto combined = combinedSecurities(figures);
    qint64 securitiesWhole = 0;
    for (const auto &s : combined)
        securitiesWhole += s.cents;

    std::string out;
    out.reserve(4096 + figures.size() * 2048);
    {
        JsonObjectText o(out);
        o.money("totalValue", total);
        if (!estimateAsOf.isEmpty())
            JsonObjectText(o.field("estimatedTotal")).money("value", estimated).ascii("asOf", estimateAsOf.toStdString()).number("positions", estimatedPositions);
        std::string &list = o.field("accounts");
        list += '[';
        for (std::size_t i = 0; i < figures.size(); ++i) {
            if (i)
                list += ',';
            writeAccount(list, figures[i]);
        }
        list += ']';
        writeSlices(o.field("allocation"), byClass);
        JsonObjectText(o.field("allocationCoverage")).money("value", coverage).number("accounts", covered);
        std::string &secs = o.field("securities");
        secs += '[';
        for (std::size_t i = 0; i < combined.size(); ++i) {
            if (i)
                secs += ',';
            writeSecurity(secs, combined[i], securitiesWhole);
        }
        secs += ']';
        writeChecks(o.field("checks"), figures, combined, securitiesWhole, today);
    }
    return out;
}

// ---- value history ----

// An account's value on each day it may change, as the accounts page values it: the latest value
// recorded by then and the rows after it, else its opening balance and its rows.
struct AccountSeries {
    QString id, name;
    bool observed = false; // valued from recorded values
    std::vector<std::pair<qint64, qint64>> points; // Julian day → cents, ascending
};

AccountSeries seriesOf(const CallContext &ctx, const QJsonObject &account, const QString &today)
{
    AccountSeries s;
    s.id = account.value(u"_id"_s).toString();
    s.name = account.value(u"name"_s).toString();
    s.observed = ctx.db.count(ctx.inHousehold(kAccountValues).where(DocumentKey::Account, s.id).days({}, today)) > 0;
    for (const auto &[day, cents] : balanceCentsByDay(ctx, account, today))
        if (const qint64 julian = julianOf(day.toLatin1()))
            s.points.emplace_back(julian, cents);
    return s;
}

void writePoints(std::string &out, const std::vector<std::pair<qint64, qint64>> &points)
{
    out += '[';
    bool first = true;
    for (const auto &[day, cents] : points) {
        if (!first)
            out += ',';
        first = false;
        const auto key = dayKeyOf(day);
        JsonObjectText(out).ascii("date", std::string_view(key.data(), key.size())).money("value", cents);
    }
    out += ']';
}

// The history of the total the overview shows: each day from the first on which an account has a
// value through today, every account with a value by then counting its latest one.
TextResult getInvestmentValueHistory(CallContext &ctx, const QJsonObject &)
{
    const QString today = todayKey(ctx);
    const qint64 last = julianOf(today.toLatin1());
    std::vector<AccountSeries> series;
    std::map<qint64, qint64> changes; // day → the change of the total on it
    for (const auto &a : investments::investmentAccounts(ctx)) {
        series.push_back(seriesOf(ctx, a, today));
        qint64 before = 0;
        for (const auto &[day, cents] : series.back().points) {
            changes[day] += cents - before;
            before = cents;
        }
    }
    std::vector<std::pair<qint64, qint64>> total;
    if (!changes.empty() && last >= changes.begin()->first) {
        total.reserve(std::size_t(last - changes.begin()->first + 1));
        qint64 running = 0;
        auto change = changes.cbegin();
        for (qint64 day = changes.begin()->first; day <= last; ++day) {
            for (; change != changes.cend() && change->first <= day; ++change)
                running += change->second;
            total.emplace_back(day, running);
        }
    }
    std::string out;
    std::size_t points = total.size();
    for (const auto &s : series)
        points += s.points.size();
    out.reserve(64 + points * 40 + series.size() * 96);
    {
        JsonObjectText o(out);
        writePoints(o.field("total"), total);
        std::string &list = o.field("accounts");
        list += '[';
        for (std::size_t i = 0; i < series.size(); ++i) {
            if (i)
                list += ',';
            JsonObjectText a(list);
            a.text("accountId", series[i].id).text("name", series[i].name);
            a.field("observed") += series[i].observed ? "true" : "false";
            writePoints(a.field("points"), series[i].points);
        }
        list += ']';
    }
    return out;
}

} // namespace

void registerInvestmentFunctions(FunctionTable &t)
{
    // {} → {totalValue, estimatedTotal?: {value, asOf, positions}, accounts: [{accountId, name,
    // institution?, subtype?, last4?, synced, itemId?, visibility, value, valueAsOf?, status,
    // holdingsStale, holdingsUpdatedAt?, pricesAsOf?, oldestPriceAsOf?, holdingsValue,
    // unpricedValue, holdings: [{_id, tickerSymbol?, securityName?, assetClass, quantity, price?,
    // priceAsOf?, value, costBasis?, gain?, weight, gainPercent?}], allocation, estimate?,
    // canShowHoldings?}], allocation: [{assetClass, value, weight}], allocationCoverage: {value,
    // accounts}, securities: [{key, tickerSymbol?, securityName?, assetClass, quantity, value,
    // costBasis?, gain?, weight, accountCount, price?, priceAsOf?, gainPercent?, optionExpiresOn?}],
    // checks: [{kind, title, message, positionsTotal?, balancesTotal?, difference?,
    // staleAccountIds?, refreshItemIds?, securityKey?, expiresOn?, value?, positions?: [{securityKey,
    // label, weight}], combinedWeight?}]}
    t.add(u"investments:getInvestmentsOverview"_s, textQuery({}, getInvestmentsOverview));
    // {} → {total: [{date, value}], accounts: [{accountId, name, observed, points: [{date, value}]}]},
    // days ascending: the total's every day through today, an account's each day its value may
    // change, each account valued as the accounts page values it on that day; observed: it has
    // recorded values.
    t.add(u"investments:getInvestmentValueHistory"_s, textQuery({}, getInvestmentValueHistory));
    registerMonthlyInvestingFunctions(t);
}

} // namespace fenlark::localbackend
