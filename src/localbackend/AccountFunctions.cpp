/*
 * Answers the account reads from the household's stored documents, building the JSON anew on each
 * call. `registerAccountFunctions` ties names to the handlers, which reach the documents through
 * the `CallContext` and keep nothing between calls. Balances are derived: `balances` adds
 * transactions to opening balances, both for `getAccounts` and for the starting point of
 * `getNetWorthHistory`, which then walks forward by daily changes.
 */
#include "localbackend/AccountFunctions.h"

#include "localbackend/FunctionTable.h"
#include "localbackend/LocalDocumentStore.h"
#include "localbackend/TransactionRecords.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// Sums of doubles drift off whole cents: 0.1 + 0.2 gives 0.30000000000000004, which times 100
// rounds to 30 and comes back as 0.3. Halves round away from zero, whatever the sign.
double round2(double v) { return std::round(v * 100.0) / 100.0; }

// Opening balances plus every transaction of each account (through `day` when given).
QHash<QString, double> balances(const CallContext &ctx, const QString &day = {})
{
    QHash<QString, double> out;
    // Accounts go in first, so that the `contains` test below can leave out totals of accounts not
    // listed here; `+=` alone would create entries for them.
    for (const auto &a : ctx.householdDocs(u"accounts"_s))
        out.insert(a.value(u"_id"_s).toString(), a.value(u"openingBalance"_s).toDouble());
    for (const auto &total : ctx.db.totals(ctx.inHousehold(u"transactions"_s).days({}, day), DocumentKey::Account))
        if (out.contains(total.key))
            out[total.key] += total.amount;
    return out;
}

// The names must match exactly, letter case included; any other type counts as an asset in the net
// worth.
bool isDebt(const QString &type) { return type == u"Credit Card"_s || type == u"Loan"_s; }

FunctionResult getAccounts(CallContext &ctx, const QJsonObject &)
{
    const auto balance = balances(ctx);
    QJsonArray out;
    for (const auto &a : ctx.householdDocs(u"accounts"_s)) {
        QJsonObject doc = publicDoc(a);
        doc.insert(u"currentBalance"_s, round2(balance.value(a.value(u"_id"_s).toString())));
        out.append(doc);
    }
    return QJsonValue(out);
}

// Each account gets the same fixed state; only its id is read from the document.
FunctionResult getAccountTrustStates(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    for (const auto &a : ctx.householdDocs(u"accounts"_s))
        out.append(QJsonObject{{u"accountId"_s, a.value(u"_id"_s)}, {u"state"_s, u"matches"_s}, {u"automatic"_s, false}});
    return QJsonValue(out);
}

FunctionResult listInstitutions(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    QSet<QString> seen;
    for (const auto &a : ctx.householdDocs(u"accounts"_s)) {
        const QString issuer = a.value(u"issuer"_s).toString();
        // Accounts with the same issuer text yield one entry, placed where the first of them
        // stands. The comparison is exact, so another letter case makes another entry.
        if (issuer.isEmpty() || issuer == u"Manual"_s || seen.contains(issuer))
            continue;
        seen.insert(issuer);
        out.append(QJsonObject{{u"institutionId"_s, u"ins_"_s + QString::number(qHash(issuer) % 100000)},
                               {u"institutionName"_s, issuer},
                               {u"primaryColor"_s, u"#2C4D75"_s}});
    }
    return QJsonValue(out);
}

FunctionResult getNetWorthHistory(CallContext &ctx, const QJsonObject &args)
{
    const QString range = args.value(u"range"_s).toString();
    const QDate asOf = QDate::fromString(args.value(u"asOf"_s).toString(), u"yyyy-MM-dd"_s);
    if (!asOf.isValid())
        return Unexpected(FunctionFailure::refusal(u"INVALID_DATE"_s, u"asOf must be a yyyy-MM-dd date"_s));
    // These defaults, 13 weekly points, serve any range not named below; "ALL" gets the same 12
    // points as "1Y".
    int buckets = 13, stepDays = 7;
    if (range == u"1W"_s) { buckets = 7; stepDays = 1; }
    else if (range == u"1M"_s) { buckets = 5; stepDays = 7; }
    else if (range == u"6M"_s) { buckets = 6; stepDays = 30; }
    else if (range == u"1Y"_s || range == u"ALL"_s) { buckets = 12; stepDays = 30; }
    const auto accounts = ctx.householdDocs(u"accounts"_s);
    QJsonArray points;
    QHash<QString, QJsonArray> series;
    // One step fewer than there are buckets, so that the last point falls on `asOf`: "1W" as of
    // 2024-03-10 starts six days earlier, at 2024-03-04.
    const QDate first = asOf.addDays(-qint64(stepDays) * (buckets - 1));
    // Balances at the first bucket, then each account's changes per day up to the last.
    QHash<QString, double> balance = balances(ctx, first.toString(u"yyyy-MM-dd"_s));
    // Starts the day after `first`, whose own transactions are already in `balance` and would
    // otherwise count twice.
    const auto changes = ctx.db.totals(ctx.inHousehold(u"transactions"_s)
                                           .days(first.addDays(1).toString(u"yyyy-MM-dd"_s), asOf.toString(u"yyyy-MM-dd"_s)),
                                       DocumentKey::Day, DocumentKey::Account);
    // One cursor runs on through all buckets, so each change is added once. This relies on
    // `changes` being in day order; yyyy-MM-dd keys compare as text just as their dates do.
    auto change = changes.begin();
    for (int i = 0; i < buckets; ++i) {
        const QDate d = first.addDays(qint64(stepDays) * i);
        const QString key = d.toString(u"yyyy-MM-dd"_s);
        for (; change != changes.end() && change->key <= key; ++change)
            if (balance.contains(change->thenKey))
                balance[change->thenKey] += change->amount;
        double assets = 0, debts = 0;
        for (const auto &a : accounts) {
            const double b = round2(balance.value(a.value(u"_id"_s).toString()));
            // Money owed is a negative balance, so the sign flips: 1000 in checking and -200 on a
            // card give assets 1000, debts 200 and net worth 800. A card overpaid by 20 lowers the
            // debts by 20.
            if (isDebt(a.value(u"type"_s).toString()))
                debts += -b;
            else
                assets += b;
            series[a.value(u"_id"_s).toString()].append(
                QJsonObject{{u"bucketKey"_s, key}, {u"label"_s, d.toString(u"MMM d"_s)}, {u"balance"_s, b}});
        }
        points.append(QJsonObject{{u"bucketKey"_s, key}, {u"label"_s, QLocale(QLocale::English).toString(d, u"MMM d"_s)},
                                  {u"assets"_s, round2(assets)}, {u"debts"_s, round2(debts)},
                                  {u"netWorth"_s, round2(assets - debts)}, {u"availableNetWorth"_s, round2(assets - debts)},
                                  {u"coverage"_s, u"complete"_s}, {u"missingAccountNames"_s, QJsonArray()}});
    }
    QJsonArray accountSeries;
    // Walks `accounts` rather than `series` to keep the accounts' order, as a QHash has none.
    for (const auto &a : accounts)
        accountSeries.append(QJsonObject{{u"accountId"_s, a.value(u"_id"_s)}, {u"points"_s, series.value(a.value(u"_id"_s).toString())}});
    return QJsonValue(QJsonObject{{u"range"_s, range}, {u"asOf"_s, args.value(u"asOf"_s)},
                                  {u"requestedStart"_s, first.toString(u"yyyy-MM-dd"_s)},
                                  {u"excludedAccountNames"_s, QJsonArray()}, {u"points"_s, points},
                                  {u"accountSeries"_s, accountSeries}});
}

FunctionResult getImportHistory(CallContext &ctx, const QJsonObject &args)
{
    auto imports = ctx.householdDocs(u"imports"_s);
    // Newest first, so that the cut below keeps the latest imports; equal times have no defined
    // order among them.
    std::sort(imports.begin(), imports.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"_creationTime"_s).toDouble() > b.value(u"_creationTime"_s).toDouble();
    });
    // A negative limit becomes 0 and a fraction is cut, 2.7 to 2; a limit past the end yields the
    // whole list.
    const qsizetype limit = args.contains(u"limit"_s) ? qsizetype(std::max(0.0, args.value(u"limit"_s).toDouble())) : 20;
    return QJsonValue(publicList(imports.mid(0, limit)));
}

FunctionResult getAccountCheckMode(CallContext &ctx, const QJsonObject &)
{
    const auto settings = ctx.householdDocs(u"householdSettings"_s);
    // No settings document, or a value that is not a boolean, reads as false.
    const bool automatic = !settings.isEmpty() && settings.first().value(u"accountChecksAutomatic"_s).toBool();
    return QJsonValue(QJsonObject{{u"automatic"_s, automatic}});
}

FunctionResult listAccountIssues(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    for (const auto &i : ctx.householdDocs(u"accountIssues"_s)) {
        QJsonObject issue = publicDoc(i);
        issue.insert(u"id"_s, i.value(u"_id"_s));
        out.append(issue);
    }
    return QJsonValue(out);
}

} // namespace

void registerAccountFunctions(FunctionTable &t)
{
    t.add(u"accounts:getAccounts"_s, query({}, getAccounts));
    t.add(u"accountTrust:getAccountTrustStates"_s, query({}, getAccountTrustStates));
    t.add(u"institutionBranding:listForViewer"_s, query({}, listInstitutions));
    t.add(u"netWorthHistory:getNetWorthHistory"_s,
          query({{u"range"_s, ArgKind::String}, {u"asOf"_s, ArgKind::String}}, getNetWorthHistory));
    // `limit` may be left out; the handler then uses 20.
    t.add(u"imports:getImportHistory"_s, query({{u"limit"_s, ArgKind::Number, true}}, getImportHistory));
    t.add(u"accountChecks:getMode"_s, query({}, getAccountCheckMode));
    t.add(u"accountChecks:listIssues"_s, query({}, listAccountIssues));
}

} // namespace fenlark::localbackend
