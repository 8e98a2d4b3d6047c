#include "localbackend/functions/accounts/AccountFunctions.h"

#include "localbackend/functions/accounts/AccountBalances.h"
#include "localbackend/functions/accounts/AccountFunctionGroups.h"
#include "localbackend/functions/accounts/BalanceBuckets.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/transactions/TransactionRecords.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/projections/AccountSums.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace accounts {

namespace {

FunctionResult getAccounts(CallContext &ctx, const QJsonObject &)
{
    const AccountAccess access(ctx);
    const auto accounts = access.accounts();
    const auto balance = currentBalances(ctx, accounts);
    QJsonArray out;
    for (const auto &a : accounts) {
        QJsonObject doc = publicDoc(a);
        doc.insert(u"currentBalance"_s, roundCents(balance.value(idOf(a))));
        if (const QString owner = access.ownerOf(a); !owner.isEmpty())
            doc.insert(u"ownerUserId"_s, owner);
        out.append(doc);
    }
    return QJsonValue(out);
}

TextResult getNetWorthHistory(CallContext &ctx, const QJsonObject &args)
{
    const QString range = args.value(u"range"_s).toString();
    const QDate asOf = dayOfKey(args.value(u"asOf"_s).toString());
    if (!asOf.isValid())
        return Unexpected(refuse(u"INVALID_DATE"_s, u"asOf must be a yyyy-MM-dd date"_s));
    if (!bucketsOf(range, asOf, asOf, false))
        return unknownRange();

    const auto accounts = AccountAccess(ctx).accounts();
    const std::size_t count = std::size_t(accounts.size());
    const QString asOfKey = dayKey(asOf);
    const auto marks = valueMarks(ctx, {}, asOfKey);
    // Accounts with recorded values, or without an opening day, are followed day by day, each in
    // a fold of its own: a value anchors the balance on its day, and the first activity starts
    // the account. The others are summed per bucket, so each transaction is read once and the
    // sums stay few however long the history.
    QSet<QString> withValues;
    for (const auto &m : marks)
        withValues.insert(m.account);
    std::vector<std::unique_ptr<BalanceFold>> daily(count);
    std::vector<QString> ids(count), starts(count);
    QHash<QString, std::size_t> indexOf;
    QString earliest;
    for (std::size_t i = 0; i < count; ++i) {
        const QJsonObject &a = accounts[qsizetype(i)];
        const QString &id = ids[i] = idOf(a);
        indexOf.insert(id, i);
        QString start = a.value(u"openingBalanceDate"_s).toString();
        if (!dayOfKey(start).isValid())
            start.clear();
        if (start.isEmpty() || withValues.contains(id)) {
            std::vector<sums::Total> changes; // day, account
            for (const auto &t : sums::dayTotals(ctx.db, ctx.inHousehold(kTransactions).where(DocumentKey::Account, id), asOfKey))
                changes.push_back({t.key, id, t.amount});
            std::vector<ValueMark> own;
            for (const auto &m : marks)
                if (m.account == id)
                    own.push_back(m);
            if (start.isEmpty()) {
                if (!own.empty())
                    start = own.front().day;
                if (!changes.empty() && (start.isEmpty() || changes.front().key < start))
                    start = changes.front().key;
            }
            daily[i] = std::make_unique<BalanceFold>(QList<QJsonObject>{a});
            daily[i]->feed(std::move(changes), std::move(own));
        }
        starts[i] = start;
        if (!start.isEmpty() && (earliest.isEmpty() || start < earliest))
            earliest = start;
    }
    const Buckets buckets = *bucketsOf(range, asOf, dayOfKey(earliest), false);
    const std::size_t bucketCount = buckets.days.size();
    // The other accounts' transactions summed per bucket in one pass: everything through the
    // first bucket's day, then each bucket's days. They come per account, in bucket order.
    QStringList ends;
    for (const QDate &d : buckets.days)
        ends.append(dayKey(d));
    std::vector<double> sums(count * bucketCount);
    std::vector<char> summed(count * bucketCount);
    // When every amount of those accounts is whole cents, the first bucket is what their kept
    // sums leave once the other buckets and what came after the last are taken away, and only
    // the range's own days are read: sums of whole cents are exact, so the balances round as the
    // added-up amounts do.
    const DocumentQuery transactions = ctx.inHousehold(kTransactions);
    std::vector<qint64> cents(count * bucketCount);
    bool inCents = bucketCount > 1;
    if (inCents) {
        for (const auto &sum : AccountSums::read(ctx.db, transactions)) {
            const std::size_t i = indexOf.value(sum.account, count);
            if (i == count || daily[i])
                continue;
            if (sum.odd > 0) {
                inCents = false;
                break;
            }
            cents[i * bucketCount] = sum.cents;
        }
    }
    if (inCents) {
        for (const auto &t : sums::centsAfterByAccount(ctx.db, transactions, ends.last()))
            if (const std::size_t i = indexOf.value(t.key, count); i != count && !daily[i])
                cents[i * bucketCount] -= qint64(t.amount);
        QHash<QString, std::size_t> bucketOf;
        for (std::size_t b = 0; b < bucketCount; ++b)
            bucketOf.insert(ends[qsizetype(b)], b);
        // They come mostly by account, bucket after bucket: the last account and the bucket after
        // the last are tried before a look-up.
        QString lastAccount;
        std::size_t i = count, b = bucketCount;
        for (const auto &t : sums::bucketCentsByAccount(ctx.db, transactions, ends)) {
            if (i == count || t.key != lastAccount) {
                lastAccount = t.key;
                i = indexOf.value(t.key, count);
            }
            if (i == count || daily[i])
                continue;
            if (b + 1 < bucketCount && ends[qsizetype(b + 1)] == t.thenKey)
                ++b;
            else
                b = bucketOf.value(t.thenKey, bucketCount);
            if (b == bucketCount)
                continue;
            cents[i * bucketCount + b] += qint64(t.amount);
            cents[i * bucketCount] -= qint64(t.amount);
        }
    }
    std::size_t account = count, bucket = 0;
    for (const auto &t : inCents ? std::vector<sums::Total>() : sums::bucketTotalsByAccount(ctx.db, transactions, ends)) {
        if (account == count || t.key != ids[account]) {
            account = indexOf.value(t.key, count);
            bucket = 0;
        }
        if (account == count || daily[account])
            continue;
        while (bucket < bucketCount && ends[qsizetype(bucket)] != t.thenKey)
            ++bucket;
        if (bucket == bucketCount)
            continue;
        sums[account * bucketCount + bucket] = t.amount;
        summed[account * bucketCount + bucket] = 1;
    }

    // Written straight as text, keys in the order a QJsonObject keeps them: thousands of small
    // objects built only to be written out cost more than everything else here but the sums.
    std::string points;
    std::vector<std::string> series(count);
    std::vector<double> running(count);
    std::vector<qint64> runningCents(count);
    QStringList excluded;
    QSet<QString> excludedSet;
    QString firstComplete;
    bool anyPartial = false;
    // What each bucket needs of an account, read once.
    struct Side {
        QString name;
        double opening;
        TotalsKind kind;
    };
    std::vector<Side> sides;
    for (const auto &a : accounts)
        sides.push_back({a.value(u"name"_s).toString(), a.value(u"openingBalance"_s).toDouble(), totalsKindOf(a)});
    const auto field = [](std::string &out, const char *key, double value) {
        out += key;
        appendJsonDouble(out, value);
    };
    std::string tail, missing;
    for (std::size_t j = 0; j < bucketCount; ++j) {
        const QDate &d = buckets.days[j];
        const QString &key = ends[qsizetype(j)];
        const QString label = bucketLabel(d, buckets.monthly);
        // What follows the balance in each account's point of this bucket.
        tail = ",\"bucketKey\":";
        appendJsonString(tail, key);
        tail += ",\"label\":";
        appendJsonString(tail, label);
        tail += '}';
        double assets = 0, debts = 0;
        int covered = 0;
        missing.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const Side &side = sides[i];
            double balance;
            if (daily[i]) {
                daily[i]->advance(key);
                balance = daily[i]->balance(0);
            } else if (inCents) {
                runningCents[i] += cents[i * bucketCount + j];
                balance = side.opening + double(runningCents[i]) / 100.0;
            } else {
                if (summed[i * bucketCount + j])
                    running[i] += sums[i * bucketCount + j];
                balance = side.opening + running[i];
            }
            if (starts[i].isEmpty() || starts[i] > key) {
                const QString &name = side.name;
                missing += missing.empty() ? '[' : ',';
                appendJsonString(missing, name);
                if (!excludedSet.contains(name)) {
                    excludedSet.insert(name);
                    excluded.append(name);
                }
                continue;
            }
            ++covered;
            const double b = roundCents(balance);
            addToTotals(side.kind, b, assets, debts);
            std::string &line = series[i];
            line += line.empty() ? "[{\"balance\":" : ",{\"balance\":";
            appendJsonDouble(line, b);
            line += tail;
        }
        missing += missing.empty() ? "[]" : "]";
        points += points.empty() ? '[' : ',';
        points += '{';
        if (covered > 0) {
            field(points, "\"assets\":", roundCents(assets));
            field(points, ",\"availableNetWorth\":", roundCents(assets - debts));
            points += ',';
        }
        points += "\"bucketKey\":";
        appendJsonString(points, key);
        points += ",\"coverage\":";
        if (missing == "[]") {
            points += "\"complete\"";
            if (firstComplete.isEmpty())
                firstComplete = key;
        } else {
            anyPartial = true;
            points += covered > 0 ? "\"partial\"" : "\"none\"";
        }
        if (covered > 0)
            field(points, ",\"debts\":", roundCents(debts));
        points += ",\"label\":";
        appendJsonString(points, label);
        points += ",\"missingAccountNames\":";
        points += missing;
        if (missing == "[]")
            field(points, ",\"netWorth\":", roundCents(assets - debts));
        points += '}';
    }
    points += points.empty() ? "[]" : "]";

    std::size_t size = points.size() + 512;
    for (const auto &line : series)
        size += line.size() + 64;
    std::string out;
    out.reserve(size);
    out += "{\"accountSeries\":[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += ',';
        out += "{\"accountId\":";
        appendJsonString(out, ids[i]);
        out += ",\"points\":";
        out += series[i].empty() ? "[" : series[i];
        out += "]}";
    }
    out += "],\"asOf\":";
    appendJsonString(out, dayKey(asOf));
    if (!earliest.isEmpty()) {
        out += ",\"earliestEvidence\":";
        appendJsonString(out, earliest);
    }
    out += ",\"excludedAccountNames\":[";
    for (qsizetype i = 0; i < excluded.size(); ++i) {
        if (i > 0)
            out += ',';
        appendJsonString(out, excluded[i]);
    }
    out += ']';
    if (anyPartial && !firstComplete.isEmpty()) {
        out += ",\"firstCompleteBucketKey\":";
        appendJsonString(out, firstComplete);
    }
    out += ",\"historyPending\":false,\"points\":";
    out += points;
    out += ",\"range\":";
    appendJsonString(out, range);
    out += ",\"requestedStart\":";
    appendJsonString(out, dayKey(buckets.start));
    out += '}';
    return out;
}

} // namespace

} // namespace accounts

void registerAccountFunctions(FunctionTable &t)
{
    t.add(u"accounts:getAccounts"_s, query({}, accounts::getAccounts));
    t.add(u"netWorthHistory:getNetWorthHistory"_s,
          textQuery({{u"range"_s, ArgKind::String}, {u"asOf"_s, ArgKind::String}}, accounts::getNetWorthHistory));
    for (auto group : {accounts::registerAccountValueFunctions, accounts::registerCardStatementFunctions,
                       accounts::registerInvestmentQuestionFunctions, accounts::registerAccountTrustFunctions,
                       accounts::registerInstitutionBranding, accounts::registerAccountRemovalFunctions})
        group(t);
}

} // namespace fenlark::localbackend
