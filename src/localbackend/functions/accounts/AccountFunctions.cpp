#include "localbackend/functions/accounts/AccountFunctions.h"

#include "localbackend/functions/accounts/AccountBalances.h"
#include "localbackend/functions/accounts/AccountFunctionGroups.h"
#include "localbackend/functions/accounts/BalanceBuckets.h"
#include "localbackend/store/Money.h"
#include "localbackend/functions/accounts/NetWorthCents.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/transactions/TransactionRecords.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/projections/AccountSums.h"
#include "localbackend/store/projections/PeriodSums.h"
#include "localbackend/functions/Wording.h"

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
    std::vector<QString> ids(count), starts(count);
    QHash<QString, std::size_t> indexOf;
    for (std::size_t i = 0; i < count; ++i) {
        ids[i] = idOf(accounts[qsizetype(i)]);
        indexOf.insert(ids[i], i);
    }
    std::vector<std::vector<ValueMark>> ownMarks(count);
    for (const auto &m : marks)
        if (const auto it = indexOf.constFind(m.account); it != indexOf.constEnd())
            ownMarks[*it].push_back(m);
    // An account without an opening day is followed day by day, in a fold of its own: its first
    // activity starts it. One with recorded values is anchored at each value's day, from the kept
    // sums between those days and the buckets' where they are whole cents, else in a fold too.
    // The others are summed per bucket, so each transaction is read once and the sums stay few
    // however long the history.
    std::vector<std::unique_ptr<BalanceFold>> daily(count);
    const auto follow = [&](std::size_t i) {
        std::vector<sums::Total> changes; // day, account
        for (const auto &t : sums::dayTotals(ctx.db, ctx.inHousehold(kTransactions).where(DocumentKey::Account, ids[i]), asOfKey))
            changes.push_back({t.key, ids[i], t.amount});
        const QString first = changes.empty() ? QString() : changes.front().key;
        daily[i] = std::make_unique<BalanceFold>(QList<QJsonObject>{accounts[qsizetype(i)]});
        daily[i]->feed(std::move(changes), ownMarks[i]);
        return first;
    };
    QString earliest;
    for (std::size_t i = 0; i < count; ++i) {
        QString start = accounts[qsizetype(i)].value(u"openingBalanceDate"_s).toString();
        if (!dayOfKey(start).isValid())
            start.clear();
        if (start.isEmpty()) {
            const QString firstChange = follow(i);
            if (!ownMarks[i].empty())
                start = ownMarks[i].front().day;
            if (!firstChange.isEmpty() && (start.isEmpty() || firstChange < start))
                start = firstChange;
        }
        starts[i] = start;
        if (!start.isEmpty() && (earliest.isEmpty() || start < earliest))
            earliest = start;
    }
    const Buckets buckets = *bucketsOf(range, asOf, dayOfKey(earliest), false);
    const std::size_t bucketCount = buckets.days.size();
    QStringList ends;
    for (const QDate &d : buckets.days)
        ends.append(dayKey(d));
    // When every amount of the summed accounts is whole cents, their balances come from the kept
    // sums between the buckets' days: only the range's own days and whole months are read, and
    // sums of whole cents are exact, so the balances round as the added-up amounts do. An account
    // with recorded values also reads its days from each value to the end of the value's bucket,
    // so that a value anchors its balance without cutting any account's months into days.
    const DocumentQuery transactions = ctx.inHousehold(kTransactions);
    QHash<QString, std::size_t> summedRow;
    std::vector<std::size_t> rowOf(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        if (!daily[i]) {
            rowOf[i] = std::size_t(summedRow.size());
            summedRow.insert(ids[i], rowOf[i]);
        }
    // Row by row, what the account's transactions come to through each bucket's day.
    std::optional<std::vector<qint64>> through;
    if (bucketCount > 1 && !summedRow.isEmpty())
        through = centsBetweenEnds(ctx.db, transactions, summedRow, std::size_t(summedRow.size()), ends);
    if (through)
        for (std::size_t r = 0; r < through->size(); r += bucketCount)
            for (std::size_t j = 1; j < bucketCount; ++j)
                (*through)[r + j] += (*through)[r + j - 1];
    // The same through each recorded value's day: through its bucket's day, less the days after it.
    std::vector<std::vector<qint64>> throughMarks(count);
    for (std::size_t i = 0; through && i < count; ++i) {
        const auto &values = ownMarks[i];
        if (daily[i] || values.empty())
            continue;
        std::vector<std::size_t> bucketOf;
        auto &at = throughMarks[i];
        for (const auto &m : values) {
            bucketOf.push_back(std::size_t(std::lower_bound(ends.cbegin(), ends.cend(), m.day) - ends.cbegin()));
            at.push_back((*through)[rowOf[i] * bucketCount + std::min(bucketOf.back(), bucketCount - 1)]);
        }
        // Whole cents all through: the account's sums said so above.
        const QByteArray last = ends[qsizetype(std::min(bucketOf.back(), bucketCount - 1))].toLatin1();
        DaySums::each(ctx.db, DocumentQuery(transactions).where(DocumentKey::Account, ids[i]), values.front().day, QString::fromLatin1(last),
                      [&](const DaySums::SumView &sum) {
                          const QString day = QString::fromLatin1(sum.period);
                          const auto bucket = std::size_t(std::lower_bound(ends.cbegin(), ends.cend(), day) - ends.cbegin());
                          for (std::size_t k = 0; k < values.size(); ++k)
                              if (bucketOf[k] == bucket && values[k].day < day)
                                  at[k] -= sum.cents;
                      });
    }
    const bool inCents = through.has_value();
    if (!inCents) {
        for (std::size_t i = 0; i < count; ++i)
            if (!daily[i] && !ownMarks[i].empty())
                follow(i);
    }
    // Otherwise the summed accounts' transactions are added up per bucket in one pass: everything
    // through the first bucket's day, then each bucket's days. They come per account, in bucket
    // order.
    std::vector<double> sums(count * bucketCount);
    std::vector<char> summed(count * bucketCount);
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
    // The latest value each account's balance stands on, by its index in the account's values.
    std::vector<std::size_t> anchor(count, 0);

    // Written straight as text, keys in the order a QJsonObject keeps them: thousands of small
    // objects built only to be written out cost more than everything else here but the sums.
    std::string points;
    std::vector<double> running(count);
    // Each account's rounded balance by bucket, where it has one: the series are written from
    // them account by account, straight into the answer.
    std::vector<double> shown(count * bucketCount);
    std::vector<char> has(count * bucketCount);
    std::vector<std::string> tails(bucketCount);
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
    std::string missing;
    for (std::size_t j = 0; j < bucketCount; ++j) {
        const QDate &d = buckets.days[j];
        const QString &key = ends[qsizetype(j)];
        const QString label = bucketLabel(d, buckets.monthly);
        // What follows the balance in each account's point of this bucket.
        std::string &tail = tails[j];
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
                const auto &values = ownMarks[i];
                std::size_t &k = anchor[i];
                while (k < values.size() && values[k].day <= key)
                    ++k;
                // A value stands after its day's transactions.
                const qint64 now = (*through)[rowOf[i] * bucketCount + j];
                balance = k == 0 ? side.opening + double(now) / 100.0 : values[k - 1].value + double(now - throughMarks[i][k - 1]) / 100.0;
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
            shown[i * bucketCount + j] = b;
            has[i * bucketCount + j] = 1;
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

    std::size_t size = points.size() + 512 + count * 64;
    for (const auto &tail : tails)
        size += (tail.size() + 24) * count;
    std::string out;
    out.reserve(size);
    out += "{\"accountSeries\":[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += ',';
        out += "{\"accountId\":";
        appendJsonString(out, ids[i]);
        out += ",\"points\":[";
        bool first = true;
        for (std::size_t j = 0; j < bucketCount; ++j) {
            if (!has[i * bucketCount + j])
                continue;
            out += first ? "{\"balance\":" : ",{\"balance\":";
            first = false;
            appendJsonDouble(out, shown[i * bucketCount + j]);
            out += tails[j];
        }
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
