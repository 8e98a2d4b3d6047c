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

struct Quantity {
    QDate day;
    double quantity;
};

// The brokerage's activity, rows of the ledger. A buy or a sale names the security it traded.
struct Activity {
    QDate day;
    const char *kind;
    double amount;
    QString description;
    const char *security = nullptr;
};

// The household's investments, over its brokerage account: securities with their closes, the
// brokerage's activity and positions, and the other investment accounts. Each step reads what
// the earlier ones made, so the order is the story's.
class InvestmentsStory
{
public:
    InvestmentsStory(LocalDocumentStore &db, const QString &householdId, const QDateTime &now, QJsonObject brokerage)
        : m_db(db)
        , m_householdId(householdId)
        , m_now(now)
        , m_today(now.date())
        , m_items(db.select(DocumentQuery::from(kBankLinks).inHousehold(householdId)))
        , m_brokerage(std::move(brokerage))
        , m_start(dayOfKey(m_brokerage.value(u"openingBalanceDate"_s).toString()))
    {
    }

    void write()
    {
        securities();
        brokerageActivity();
        brokerageHoldings();
        retirementAccount();
        accountsKeptByBank();
        activityInLedger();
        stockPlan();
    }

private:
    QJsonObject inHousehold(QJsonObject doc) const { return withHousehold(std::move(doc), m_householdId); }
    QString itemOf(const QString &institutionId) const { return idOf(firstWith(m_items, u"institutionId"_s, institutionId)); }
    double msBefore(qint64 minutes) const { return double(m_now.toMSecsSinceEpoch() - minutes * 60'000); }

    // Securities in every class: an option that expired last month, a private note the bank
    // prices nowhere, bonds known only by name.
    void securities()
    {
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
        for (const auto &s : securities) {
            QJsonObject doc{{u"name"_s, QString::fromUtf8(s.name)}, {u"assetClass"_s, QString::fromLatin1(s.assetClass)}};
            if (s.ticker)
                doc.insert(u"tickerSymbol"_s, QString::fromLatin1(s.ticker));
            const QDate expiry = s.expiresInDays ? m_today.addDays(s.expiresInDays) : QDate();
            if (expiry.isValid())
                doc.insert(u"optionExpiresOn"_s, dayKey(expiry));
            const QString id = m_db.insert(kInvestmentSecurities, inHousehold(doc));
            m_securityIds.insert(QString::fromLatin1(s.key), id);
            if (s.price <= 0)
                continue;
            closes(s, id, expiry.isValid() && expiry < m_today ? expiry : m_today);
        }
    }

    // A close each market day over the whole history, ending on `last` (an option's on its last
    // day), growing by its drift with a wave on top.
    void closes(const SecuritySeed &s, const QString &id, const QDate &last)
    {
        const double span = std::max<qint64>(1, m_start.daysTo(last));
        for (QDate d = m_start; d <= last; d = d.addDays(1)) {
            if (d.dayOfWeek() > 5)
                continue;
            const double t = double(m_start.daysTo(d)) / span;
            const double wave = 1.0 + 0.025 * std::sin(t * 19.0 + double(s.price)) * (1.0 - t);
            const double close = roundCents(s.price / (1.0 + s.drift) * (1.0 + s.drift * t) * wave);
            m_db.insert(kSecurityCloses, inHousehold({{u"securityId"_s, id}, {u"date"_s, dayKey(d)}, {u"close"_s, std::max(0.01, close)}}));
            m_closesOf[QString::fromLatin1(s.key)][d] = std::max(0.01, close);
        }
    }

    // A position held since `since`, its quantity changed on the days of `earlier` (ascending:
    // each the quantity held from its day on), today's quantity from the last of them.
    QString hold(const QString &accountId, const HoldingSeed &h, const QDate &since,
                 const std::optional<QDate> &pricedThrough = std::nullopt, const std::vector<Quantity> &earlier = {})
    {
        QJsonObject doc{{u"accountId"_s, accountId}, {u"securityId"_s, m_securityIds.value(QString::fromLatin1(h.security))},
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
        return m_db.insert(kInvestmentHoldings, inHousehold(doc));
    }

    // Each month a contribution spent on the total-market fund and an advisory fee, each quarter
    // a dividend reinvested; last month a large purchase, a large sale and the money taken out;
    // this month a fee never charged before, so fees went up. Money is spent or taken out on the
    // day it came in or was freed: the account's value follows its rows, which do not see the
    // position a buy makes, so a day between would show as a one-day spike.
    void brokerageActivity()
    {
        const QDate thisMonth(m_today.year(), m_today.month(), 1);
        for (QDate month(m_start.year(), m_start.month(), 1); month <= thisMonth; month = month.addMonths(1)) {
            const auto on = [&](int day) {
                return month.addDays(std::min(day, month == thisMonth ? m_today.day() : month.daysInMonth()) - 1);
            };
            if (on(3) < m_start)
                continue;
            m_activities.push_back({on(3), "contribution", 500, u"Contribution from checking"_s});
            m_activities.push_back({on(3), "buy", -500, u"Bought VTI"_s, "vti"});
            if (month.month() % 3 == 0 && on(20) <= m_today) {
                m_activities.push_back({on(20), "dividend", 38.4, u"Dividend VTI"_s});
                m_activities.push_back({on(20), "buy", -38.4, u"Reinvested dividend VTI"_s, "vti"});
            }
            if (on(28) <= m_today)
                m_activities.push_back({on(28), "fee", -2.5, u"Advisory fee"_s});
        }
        const QDate lastMonth = thisMonth.addMonths(-1);
        m_activities.push_back({lastMonth.addDays(9), "contribution", 1200, u"Contribution from checking"_s});
        m_largePurchaseAt = m_activities.size();
        m_activities.push_back({lastMonth.addDays(9), "buy", -1200, u"Bought VXUS"_s, "vxus"});
        m_activities.push_back({lastMonth.addDays(14), "sell", 1500, u"Sold NVDA"_s, "nvda"});
        m_activities.push_back({lastMonth.addDays(14), "withdrawal", -1500, u"Withdrawal to checking"_s});
        m_activities.push_back({thisMonth.addDays(std::min(m_today.day(), 5) - 1), "fee", -25, u"Wire transfer fee"_s});
    }

    // The brokerage: fourteen positions, some bought before the bank kept their cost, at today's
    // quantities. The trades changed them on their days: walking back from today, each quantity
    // before a trade is the one after it less what the trade bought at that day's close. A
    // position first bought within the history starts on that day.
    void brokerageHoldings()
    {
        const HoldingSeed brokerageHoldings[] = {
            {"vti", 36, 7420.00},  {"vxus", 30, 1710.00}, {"vnq", 10, -1},       {"aapl", 12, 1890.00}, {"msft", 4, 1210.50},
            {"nvda", 10, 420.00},  {"bnd", 20, 1512.00},  {"note", 10, 990.00},  {"spaxx", 800, 800.00}, {"ibit", 25, 710.00},
            {"gld", 2, -1},        {"reit", 1, -1},       {"private", 50, 500.00}, {"call", 100, 240.00},
        };
        for (const auto &h : brokerageHoldings) {
            std::vector<Quantity> held = heldOverTime(h);
            const Quantity now = held.back();
            held.pop_back();
            hold(idOf(m_brokerage), {h.security, now.quantity, h.costBasis}, now.day, std::nullopt, held);
        }
        m_db.patch(kAccounts, idOf(m_brokerage), {{u"holdingsStatus"_s, u"ready"_s}, {u"holdingsUpdatedAt"_s, msBefore(50)}});
    }

    // The quantities of a brokerage position from each trade's day on, oldest first; the last is today's.
    std::vector<Quantity> heldOverTime(const HoldingSeed &h)
    {
        const QString key = QString::fromLatin1(h.security);
        const auto &closes = m_closesOf[key];
        std::vector<Quantity> held; // from each trade's day, newest first
        double quantity = h.quantity;
        QDate since = m_start;
        for (auto a = m_activities.rbegin(); a != m_activities.rend(); ++a) {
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
        return held;
    }

    QString add(const QString &name, const QString &last4, double opening, QJsonObject extra)
    {
        extra.insert(u"name"_s, name);
        extra.insert(u"type"_s, u"Investment"_s);
        extra.insert(u"last4"_s, last4);
        extra.insert(u"openingBalance"_s, opening);
        extra.insert(u"openingBalanceDate"_s, dayKey(m_start));
        extra.insert(u"isActive"_s, true);
        extra.insert(u"visibility"_s, u"shared"_s);
        return m_db.insert(kAccounts, inHousehold(extra));
    }

    QJsonObject linked(const char *institutionId, const char *institution, const char *external, const char *status,
                       const char *subtype, double balance) const
    {
        const QString iid = QString::fromLatin1(institutionId);
        return {{u"syncProvider"_s, u"plaid"_s},
                {u"externalConnectionId"_s, itemOf(iid)},
                {u"externalAccountId"_s, QString::fromLatin1(external)},
                {u"externalInstitutionId"_s, iid},
                {u"externalInstitutionName"_s, QString::fromLatin1(institution)},
                {u"issuer"_s, QString::fromLatin1(institution)},
                {u"subtype"_s, QString::fromLatin1(subtype)},
                {u"providerBalance"_s, balance},
                {u"providerUpdatedAt"_s, msBefore(50)},
                {u"holdingsStatus"_s, QString::fromLatin1(status)}};
    }

    // The retirement account on the same link shares two funds with the brokerage; the bank last
    // priced it ten days ago and its positions add up to more than its balance.
    void retirementAccount()
    {
        QJsonObject retirement = linked("ins_evergreen", "Evergreen Invest", "eg-401k", "ready", "401k", 41000);
        retirement.insert(u"holdingsUpdatedAt"_s, msBefore(10 * 24 * 60));
        const QString retirementId = add(u"Evergreen 401(k)"_s, u"4012"_s, 41000, retirement);
        const QDate tenDaysAgo = m_today.addDays(-10);
        for (const HoldingSeed &h : {HoldingSeed{"vti", 60, 12100.00}, HoldingSeed{"bnd", 100, 7400.00}, HoldingSeed{"tdf", 420, -1}})
            hold(retirementId, h, m_start, tenDaysAgo);
    }

    // `account` with the positions the bank keeps for it.
    QJsonObject withBankHoldings(QJsonObject account, std::initializer_list<HoldingSeed> positions) const
    {
        QJsonArray list;
        for (const auto &h : positions) {
            QJsonObject p{{u"securityId"_s, m_securityIds.value(QString::fromLatin1(h.security))}, {u"quantity"_s, h.quantity}};
            if (h.costBasis >= 0)
                p.insert(u"costBasis"_s, h.costBasis);
            list.append(p);
        }
        account.insert(u"bankHoldings"_s, list);
        return account;
    }

    // Accounts whose links do not share holdings yet: the Harbor one is the claimant's to allow,
    // the Evergreen one the partner's. The bank keeps their positions until then. And one for
    // every other status: holdings on their way, none reported, none shared.
    void accountsKeptByBank()
    {
        add(u"Harbor Self-Directed"_s, u"3390"_s, 6200,
            withBankHoldings(linked("ins_harbor", "Harbor Bank", "hb-brokerage", "needs_consent", "brokerage", 6200),
                             {{"vti", 10, 2210.00}, {"aapl", 8, 1180.00}, {"spaxx", 1500, 1500.00}}));
        add(u"Evergreen Roth IRA"_s, u"7716"_s, 12800,
            withBankHoldings(linked("ins_evergreen", "Evergreen Invest", "eg-roth", "needs_consent", "roth", 12800),
                             {{"vxus", 80, 4400.00}, {"msft", 10, -1}, {"bnd", 40, 2950.00}}));
        add(u"Evergreen HSA Invest"_s, u"5081"_s, 3100, linked("ins_evergreen", "Evergreen Invest", "eg-hsa", "pending", "hsa", 3100));
        add(u"Harbor College 529"_s, u"5290"_s, 2400, linked("ins_harbor", "Harbor Bank", "hb-529", "empty", "529", 2400));
        add(u"Northwind Stock Rewards"_s, u"8807"_s, 350,
            linked("ins_northwind", "Northwind Card Services", "nw-rewards", "unavailable", "brokerage", 350));
    }

    // The activity reaches the ledger. The large purchase was seen already.
    void activityInLedger()
    {
        QString largePurchase;
        for (std::size_t i = 0; i < m_activities.size(); ++i) {
            const Activity &a = m_activities[i];
            const QString id = m_db.insert(kTransactions, inHousehold({{u"accountId"_s, idOf(m_brokerage)}, {u"type"_s, u"Investment"_s},
                                                                     {u"investmentKind"_s, QString::fromLatin1(a.kind)}, {u"amount"_s, a.amount},
                                                                     {u"description"_s, a.description}, {u"date"_s, dayKey(a.day)},
                                                                     {u"month"_s, monthKey(a.day)}, {u"categoryId"_s, u""_s}, {u"isPending"_s, false},
                                                                     {u"reviewStatus"_s, u"reviewed"_s}}));
            if (i == m_largePurchaseAt)
                largePurchase = id;
        }
        m_db.insert(kInvestingEventMarks,
                    inHousehold({{u"key"_s, u"large_purchase:"_s + largePurchase}, {u"markedAt"_s, msBefore(3 * 24 * 60)}}));
    }

    // Kept by hand: the value recorded at each month's end.
    void stockPlan()
    {
        const QString plan = add(u"Company Stock Plan"_s, u"0418"_s, 7600, {{u"issuer"_s, u"Manual"_s}});
        for (int k = 11; k >= 0; --k) {
            const QDate day = m_today.addMonths(-k);
            if (day >= m_start)
                m_db.insert(kAccountValues, inHousehold({{u"accountId"_s, plan}, {u"date"_s, dayKey(day)},
                                                         {u"value"_s, 7600.0 + 70.0 * (11 - k)}, {u"source"_s, u"manual"_s}}));
        }
    }

    LocalDocumentStore &m_db;
    const QString m_householdId;
    const QDateTime m_now;
    const QDate m_today;
    const QList<QJsonObject> m_items;
    const QJsonObject m_brokerage;
    const QDate m_start;
    QHash<QString, QString> m_securityIds;
    QHash<QString, std::map<QDate, double>> m_closesOf; // by the demo's key, for the trades' prices
    std::vector<Activity> m_activities;
    std::size_t m_largePurchaseAt = 0;
};

} // namespace

void seedInvestmentsDemo(LocalDocumentStore &db, const QString &householdId, const QDateTime &now)
{
    QJsonObject brokerage = firstNamed(db.select(DocumentQuery::from(kAccounts).inHousehold(householdId)), u"Index Fund Brokerage"_s);
    if (brokerage.isEmpty())
        return;
    InvestmentsStory(db, householdId, now, std::move(brokerage)).write();
}

} // namespace fenlark::localbackend::demo
