#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <vector>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

namespace {

struct SecuritySeed {
    const char *key; // the demo's own name for it
    const char *ticker;
    const char *name;
    const char *assetClass;
    double price; // today's close; 0: the bank gives none
    double drift; // how much it grew over the history, as a fraction
    int expiresInDays = 0; // an option's expiry from today (negative: gone by)
};

// Positions: security, quantity, cost basis (negative: none known).
struct HoldingSeed {
    const char *security;
    double quantity;
    double costBasis;
};

} // namespace

void seedInvestmentsDemo(LocalDocumentStore &db, const QString &householdId, const QDateTime &now)
{
    const QDate today = now.date();
    const auto inHousehold = [&](QJsonObject doc) { return withHousehold(std::move(doc), householdId); };
    const auto accounts = db.select(DocumentQuery::from(kAccounts).inHousehold(householdId));
    const auto accountNamed = [&](const QString &name) { return firstNamed(accounts, name); };
    const auto items = db.select(DocumentQuery::from(kBankLinks).inHousehold(householdId));
    const auto itemOf = [&](const QString &institutionId) { return idOf(firstWith(items, u"institutionId"_s, institutionId)); };
    const QJsonObject brokerage = accountNamed(u"Index Fund Brokerage"_s);
    if (brokerage.isEmpty())
        return;
    const QDate start = QDate::fromString(brokerage.value(u"openingBalanceDate"_s).toString(), u"yyyy-MM-dd"_s);
    const auto msBefore = [&](qint64 minutes) { return double(now.toMSecsSinceEpoch() - minutes * 60'000); };

    // Securities in every class: an option that expired last month, a private note the bank
    // prices nowhere, bonds known only by name.
    const SecuritySeed securities[] = {
        {"vti", "VTI", "Vanguard Total Stock Market ETF", "funds", 251.40, 0.14},
        {"vxus", "VXUS", "Vanguard Total International Stock ETF", "funds", 61.25, 0.06},
        {"vnq", "VNQ", "Vanguard Real Estate ETF", "funds", 86.10, -0.03},
        {"aapl", "AAPL", "Apple Inc.", "stocks", 191.30, 0.22},
        {"msft", "MSFT", "Microsoft Corporation", "stocks", 408.75, 0.18},
        {"nvda", "NVDA", "NVIDIA Corporation", "stocks", 118.60, 0.65},
        {"bnd", "BND", "Vanguard Total Bond Market ETF", "bonds", 72.35, 0.01},
        {"note", nullptr, "US Treasury Note 4.25% 2027", "bonds", 98.40, 0.005},
        {"spaxx", "SPAXX", "Fidelity Government Money Market", "cash", 1.00, 0.0},
        {"ibit", "IBIT", "iShares Bitcoin Trust", "crypto", 38.20, 0.48},
        {"gld", "GLD", "SPDR Gold Shares", "other", 189.90, 0.11},
        {"reit", nullptr, "Evergreen Real Estate LP", "other", 812.00, 0.02},
        {"private", nullptr, "Harborview Private Placement Note", "other", 0, 0},
        {"call", "AAPL 200 CALL", "AAPL Call 200", "other", 0.05, -0.9, -24},
        {"tdf", "TDF55", "Evergreen Target Date 2055 Fund", "funds", 50.20, 0.12},
    };
    QHash<QString, QString> securityIds;
    QHash<QString, std::map<QDate, double>> closesOf; // by the demo's key, for the trades' prices
    for (const auto &s : securities) {
        QJsonObject doc{{u"name"_s, QString::fromUtf8(s.name)}, {u"assetClass"_s, QString::fromLatin1(s.assetClass)}};
        if (s.ticker)
            doc.insert(u"tickerSymbol"_s, QString::fromLatin1(s.ticker));
        const QDate expiry = s.expiresInDays ? today.addDays(s.expiresInDays) : QDate();
        if (expiry.isValid())
            doc.insert(u"optionExpiresOn"_s, dayKey(expiry));
        const QString id = db.insert(kInvestmentSecurities, inHousehold(doc));
        securityIds.insert(QString::fromLatin1(s.key), id);
        if (s.price <= 0)
            continue;
        // A close each market day over the whole history, ending on today's (an option's on
        // its last day), growing by its drift with a wave on top.
        const QDate last = expiry.isValid() && expiry < today ? expiry : today;
        const double span = std::max<qint64>(1, start.daysTo(last));
        for (QDate d = start; d <= last; d = d.addDays(1)) {
            if (d.dayOfWeek() > 5)
                continue;
            const double t = double(start.daysTo(d)) / span;
            const double wave = 1.0 + 0.025 * std::sin(t * 19.0 + double(s.price)) * (1.0 - t);
            const double close = round2(s.price / (1.0 + s.drift) * (1.0 + s.drift * t) * wave);
            db.insert(kSecurityCloses, inHousehold({{u"securityId"_s, id}, {u"date"_s, dayKey(d)}, {u"close"_s, std::max(0.01, close)}}));
            closesOf[QString::fromLatin1(s.key)][d] = std::max(0.01, close);
        }
    }
    struct Quantity {
        QDate day;
        double quantity;
    };
    // A position held since `since`, its quantity changed on the days of `earlier` (ascending:
    // each the quantity held from its day on), today's quantity from the last of them.
    const auto hold = [&](const QString &accountId, const HoldingSeed &h, const QDate &since,
                          const std::optional<QDate> &pricedThrough = std::nullopt, const std::vector<Quantity> &earlier = {}) {
        QJsonObject doc{{u"accountId"_s, accountId}, {u"securityId"_s, securityIds.value(QString::fromLatin1(h.security))},
                        {u"quantity"_s, h.quantity}, {u"asOf"_s, dayKey(since)}};
        if (!earlier.empty()) {
            QJsonArray list;
            for (const auto &q : earlier)
                list.append(QJsonObject{{u"asOf"_s, dayKey(q.day)}, {u"quantity"_s, q.quantity}});
            doc.insert(u"earlier"_s, list);
        }
        if (h.costBasis >= 0)
            doc.insert(u"costBasis"_s, h.costBasis);
        if (pricedThrough)
            doc.insert(u"pricedThrough"_s, dayKey(*pricedThrough));
        return db.insert(kInvestmentHoldings, inHousehold(doc));
    };

    // The brokerage's activity, rows of the ledger: each month a contribution spent on the
    // total-market fund and an advisory fee, each quarter a dividend reinvested; last month a
    // large purchase, a large sale and the money taken out; this month a fee never charged
    // before, so fees went up. A buy or a sale names the security it traded. Money is spent or
    // taken out on the day it came in or was freed: the account's value follows its rows, which
    // do not see the position a buy makes, so a day between would show as a one-day spike.
    struct Activity {
        QDate day;
        const char *kind;
        double amount;
        QString description;
        const char *security = nullptr;
    };
    std::vector<Activity> activities;
    const QDate thisMonth(today.year(), today.month(), 1);
    for (QDate month(start.year(), start.month(), 1); month <= thisMonth; month = month.addMonths(1)) {
        const auto on = [&](int day) { return month.addDays(std::min(day, month == thisMonth ? today.day() : month.daysInMonth()) - 1); };
        if (on(3) < start)
            continue;
        activities.push_back({on(3), "contribution", 500, u"Contribution from checking"_s});
        activities.push_back({on(3), "buy", -500, u"Bought VTI"_s, "vti"});
        if (month.month() % 3 == 0 && on(20) <= today) {
            activities.push_back({on(20), "dividend", 38.4, u"Dividend VTI"_s});
            activities.push_back({on(20), "buy", -38.4, u"Reinvested dividend VTI"_s, "vti"});
        }
        if (on(28) <= today)
            activities.push_back({on(28), "fee", -2.5, u"Advisory fee"_s});
    }
    const QDate lastMonth = thisMonth.addMonths(-1);
    activities.push_back({lastMonth.addDays(9), "contribution", 1200, u"Contribution from checking"_s});
    const std::size_t largePurchaseAt = activities.size();
    activities.push_back({lastMonth.addDays(9), "buy", -1200, u"Bought VXUS"_s, "vxus"});
    activities.push_back({lastMonth.addDays(14), "sell", 1500, u"Sold NVDA"_s, "nvda"});
    activities.push_back({lastMonth.addDays(14), "withdrawal", -1500, u"Withdrawal to checking"_s});
    activities.push_back({thisMonth.addDays(std::min(today.day(), 5) - 1), "fee", -25, u"Wire transfer fee"_s});

    // The brokerage: fourteen positions, some bought before the bank kept their cost, at today's
    // quantities. The trades changed them on their days: walking back from today, each quantity
    // before a trade is the one after it less what the trade bought at that day's close. A
    // position first bought within the history starts on that day.
    const HoldingSeed brokerageHoldings[] = {
        {"vti", 36, 7420.00},  {"vxus", 30, 1710.00}, {"vnq", 10, -1},       {"aapl", 12, 1890.00}, {"msft", 4, 1210.50},
        {"nvda", 10, 420.00},  {"bnd", 20, 1512.00},  {"note", 10, 990.00},  {"spaxx", 800, 800.00}, {"ibit", 25, 710.00},
        {"gld", 2, -1},        {"reit", 1, -1},       {"private", 50, 500.00}, {"call", 100, 240.00},
    };
    for (const auto &h : brokerageHoldings) {
        const QString key = QString::fromLatin1(h.security);
        const auto &closes = closesOf[key];
        std::vector<Quantity> held; // from each trade's day, newest first
        double quantity = h.quantity;
        QDate since = start;
        for (auto a = activities.rbegin(); a != activities.rend(); ++a) {
            if (!a->security || key != QString::fromLatin1(a->security))
                continue;
            const auto close = closes.upper_bound(a->day);
            if (close == closes.begin())
                continue;
            const double before = std::round((quantity + a->amount / std::prev(close)->second) * 1e4) / 1e4;
            if (before <= 0) {
                since = a->day; // the trade that opened it
                break;
            }
            held.push_back({a->day, quantity});
            quantity = before;
        }
        held.push_back({since, quantity});
        std::reverse(held.begin(), held.end());
        const Quantity now = held.back();
        held.pop_back();
        hold(idOf(brokerage), {h.security, now.quantity, h.costBasis}, now.day, std::nullopt, held);
    }
    db.patch(kAccounts, idOf(brokerage), {{u"holdingsStatus"_s, u"ready"_s}, {u"holdingsUpdatedAt"_s, msBefore(50)}});

    const auto add = [&](const QString &name, const QString &last4, double opening, QJsonObject extra) {
        extra.insert(u"name"_s, name);
        extra.insert(u"type"_s, u"Investment"_s);
        extra.insert(u"last4"_s, last4);
        extra.insert(u"openingBalance"_s, opening);
        extra.insert(u"openingBalanceDate"_s, dayKey(start));
        extra.insert(u"isActive"_s, true);
        extra.insert(u"visibility"_s, u"shared"_s);
        return db.insert(kAccounts, inHousehold(extra));
    };
    const auto linked = [&](const char *institutionId, const char *institution, const char *external, const char *status,
                            const char *subtype, double balance) {
        const QString iid = QString::fromLatin1(institutionId);
        QJsonObject doc{{u"syncProvider"_s, u"plaid"_s},
                        {u"externalConnectionId"_s, itemOf(iid)},
                        {u"externalAccountId"_s, QString::fromLatin1(external)},
                        {u"externalInstitutionId"_s, iid},
                        {u"externalInstitutionName"_s, QString::fromLatin1(institution)},
                        {u"issuer"_s, QString::fromLatin1(institution)},
                        {u"subtype"_s, QString::fromLatin1(subtype)},
                        {u"providerBalance"_s, balance},
                        {u"providerUpdatedAt"_s, msBefore(50)},
                        {u"holdingsStatus"_s, QString::fromLatin1(status)}};
        return doc;
    };

    // The retirement account on the same link shares two funds with the brokerage; the bank last
    // priced it ten days ago and its positions add up to more than its balance.
    QJsonObject retirement = linked("ins_evergreen", "Evergreen Invest", "eg-401k", "ready", "401k", 41000);
    retirement.insert(u"holdingsUpdatedAt"_s, msBefore(10 * 24 * 60));
    const QString retirementId = add(u"Evergreen 401(k)"_s, u"4012"_s, 41000, retirement);
    const QDate tenDaysAgo = today.addDays(-10);
    for (const HoldingSeed &h : {HoldingSeed{"vti", 60, 12100.00}, HoldingSeed{"bnd", 100, 7400.00}, HoldingSeed{"tdf", 420, -1}})
        hold(retirementId, h, start, tenDaysAgo);

    // Accounts whose links do not share holdings yet: the Harbor one is the claimant's to allow,
    // the Evergreen one the partner's. The bank keeps their positions until then.
    const auto keptByBank = [&](QJsonObject account, std::initializer_list<HoldingSeed> positions) {
        QJsonArray list;
        for (const auto &h : positions) {
            QJsonObject p{{u"securityId"_s, securityIds.value(QString::fromLatin1(h.security))}, {u"quantity"_s, h.quantity}};
            if (h.costBasis >= 0)
                p.insert(u"costBasis"_s, h.costBasis);
            list.append(p);
        }
        account.insert(u"bankHoldings"_s, list);
        return account;
    };
    add(u"Harbor Self-Directed"_s, u"3390"_s, 6200,
        keptByBank(linked("ins_harbor", "Harbor Bank", "hb-brokerage", "needs_consent", "brokerage", 6200),
                   {{"vti", 10, 2210.00}, {"aapl", 8, 1180.00}, {"spaxx", 1500, 1500.00}}));
    add(u"Evergreen Roth IRA"_s, u"7716"_s, 12800,
        keptByBank(linked("ins_evergreen", "Evergreen Invest", "eg-roth", "needs_consent", "roth", 12800),
                   {{"vxus", 80, 4400.00}, {"msft", 10, -1}, {"bnd", 40, 2950.00}}));
    // One for every other status: holdings on their way, none reported, none shared.
    add(u"Evergreen HSA Invest"_s, u"5081"_s, 3100, linked("ins_evergreen", "Evergreen Invest", "eg-hsa", "pending", "hsa", 3100));
    add(u"Harbor College 529"_s, u"5290"_s, 2400, linked("ins_harbor", "Harbor Bank", "hb-529", "empty", "529", 2400));
    add(u"Northwind Stock Rewards"_s, u"8807"_s, 350,
        linked("ins_northwind", "Northwind Card Services", "nw-rewards", "unavailable", "brokerage", 350));
    // The activity reaches the ledger. The large purchase was seen already.
    QString largePurchase;
    for (std::size_t i = 0; i < activities.size(); ++i) {
        const Activity &a = activities[i];
        const QString id = db.insert(kTransactions, inHousehold({{u"accountId"_s, idOf(brokerage)}, {u"type"_s, u"Investment"_s},
                                                               {u"investmentKind"_s, QString::fromLatin1(a.kind)}, {u"amount"_s, a.amount},
                                                               {u"description"_s, a.description}, {u"date"_s, dayKey(a.day)},
                                                               {u"month"_s, monthKey(a.day)}, {u"categoryId"_s, u""_s}, {u"isPending"_s, false},
                                                               {u"reviewStatus"_s, u"reviewed"_s}}));
        if (i == largePurchaseAt)
            largePurchase = id;
    }
    db.insert(kInvestingEventMarks, inHousehold({{u"key"_s, u"large_purchase:"_s + largePurchase}, {u"markedAt"_s, msBefore(3 * 24 * 60)}}));

    // Kept by hand: the value recorded at each month's end.
    const QString plan = add(u"Company Stock Plan"_s, u"0418"_s, 7600, {{u"issuer"_s, u"Manual"_s}});
    for (int k = 11; k >= 0; --k) {
        const QDate day = today.addMonths(-k);
        if (day >= start)
            db.insert(kAccountValues, inHousehold({{u"accountId"_s, plan}, {u"date"_s, dayKey(day)},
                                                   {u"value"_s, 7600.0 + 70.0 * (11 - k)}, {u"source"_s, u"manual"_s}}));
    }
}

} // namespace fenlark::localbackend::demo
