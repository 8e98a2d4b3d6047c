#include "localbackend/functions/accounts/AccountFunctions.h"

#include "localbackend/functions/accounts/NetWorthCents.h"

#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/savings/AllocationFunctions.h"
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
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

constexpr int kMaxValuesPerAccount = 2000;
constexpr double kLargestValue = 1e12;
// A recorded value older than this no longer vouches for the balance.
constexpr qint64 kValueFreshDays = 90;

double round2(double v) { return std::round(v * 100.0) / 100.0; }
QString dayKey(const QDate &d) { return d.toString(u"yyyy-MM-dd"_s); }

// A real "yyyy-MM-dd" day, written exactly so.
QDate parseDay(const QString &text)
{
    const qint64 julian = julianOf(text.toLatin1());
    return julian ? QDate::fromJulianDay(julian) : QDate();
}

QDate clockDay(const CallContext &ctx) { return QDateTime::fromMSecsSinceEpoch(ctx.now()).date(); }

QString idOf(const QJsonObject &doc) { return doc.value(u"_id"_s).toString(); }

// ---- balances over time ----

// A recorded value of one account at the end of its day.
struct ValueMark {
    QString day;
    QString account;
    double value = 0;
};

// The household's recorded values through `through` ("" : all), oldest first.
std::vector<ValueMark> valueMarks(const CallContext &ctx, const QString &account, const QString &through)
{
    DocumentQuery query = ctx.inHousehold(kAccountValues).days({}, through);
    if (!account.isEmpty())
        query.where(DocumentKey::Account, account);
    std::vector<ValueMark> out;
    for (const auto &v : ctx.db.select(query))
        out.push_back({v.value(u"date"_s).toString(), v.value(u"accountId"_s).toString(), v.value(u"value"_s).toDouble()});
    std::stable_sort(out.begin(), out.end(), [](const ValueMark &a, const ValueMark &b) { return a.day < b.day; });
    return out;
}

// Each account's balance as days go by: its opening balance plus its transactions, or, once a
// value is recorded, that value plus the transactions after its day. Days are fed in order.
class BalanceFold
{
public:
    explicit BalanceFold(const QList<QJsonObject> &accounts)
    {
        m_state.resize(std::size_t(accounts.size()));
        for (qsizetype i = 0; i < accounts.size(); ++i) {
            m_index.insert(idOf(accounts[i]), int(i));
            m_state[std::size_t(i)].opening = accounts[i].value(u"openingBalance"_s).toDouble();
        }
    }

    int indexOf(const QString &account) const { return m_index.value(account, -1); }

    // Takes in the changes and values of every day through `day`.
    void advance(const QString &day)
    {
        for (;;) {
            const bool change = m_change != m_changes.size() && m_changes[m_change].key <= day;
            const bool mark = m_mark != m_marks.size() && m_marks[m_mark].day <= day;
            if (!change && !mark)
                return;
            // Days in order; a day's value stands after the day's transactions.
            if (change && (!mark || m_changes[m_change].key <= m_marks[m_mark].day)) {
                const auto &c = m_changes[m_change++];
                if (const int i = indexOf(c.thenKey); i >= 0)
                    m_state[std::size_t(i)].sum += c.amount;
                continue;
            }
            const auto &m = m_marks[m_mark++];
            if (const int i = indexOf(m.account); i >= 0) {
                auto &s = m_state[std::size_t(i)];
                s.anchored = true;
                s.anchor = m.value;
                s.anchorSum = s.sum;
            }
        }
    }

    double balance(int i) const
    {
        const auto &s = m_state[std::size_t(i)];
        return s.anchored ? s.anchor + (s.sum - s.anchorSum) : s.opening + s.sum;
    }

    // Changes per (day, account) and values, both oldest first.
    void feed(std::vector<sums::Total> changes, std::vector<ValueMark> marks)
    {
        m_changes = std::move(changes);
        m_marks = std::move(marks);
        m_change = m_mark = 0;
    }

    const std::vector<sums::Total> &changes() const { return m_changes; }
    const std::vector<ValueMark> &marks() const { return m_marks; }

private:
    struct State {
        double opening = 0, sum = 0, anchor = 0, anchorSum = 0;
        bool anchored = false;
    };
    QHash<QString, int> m_index;
    std::vector<State> m_state;
    std::vector<sums::Total> m_changes;
    std::vector<ValueMark> m_marks;
    std::size_t m_change = 0, m_mark = 0;
};

// The day from which an account has a balance: its opening day, else its first transaction or
// recorded value. "" when it has none of them.
QHash<QString, QString> startDays(const QList<QJsonObject> &accounts, const BalanceFold &fold)
{
    QHash<QString, QString> first;
    const auto note = [&](const QString &account, const QString &day) {
        auto it = first.find(account);
        if (it == first.end())
            first.insert(account, day);
        else if (day < *it)
            *it = day;
    };
    for (const auto &c : fold.changes())
        note(c.thenKey, c.key);
    for (const auto &m : fold.marks())
        note(m.account, m.day);
    QHash<QString, QString> out;
    for (const auto &a : accounts) {
        const QString opening = a.value(u"openingBalanceDate"_s).toString();
        out.insert(idOf(a), parseDay(opening).isValid() ? opening : first.value(idOf(a)));
    }
    return out;
}

// Current balances of `accounts`: the opening balance plus the sum kept per account, and for
// those with recorded values the latest value plus what came after it. Sums of whole cents are
// exact, so they round as the added-up amounts do; an account with any other amount is summed
// from its transactions.
QHash<QString, double> currentBalances(const CallContext &ctx, const QList<QJsonObject> &accounts)
{
    QHash<QString, double> out;
    for (const auto &a : accounts)
        out.insert(idOf(a), a.value(u"openingBalance"_s).toDouble());
    const DocumentQuery transactions = ctx.inHousehold(kTransactions);
    const auto ofAccount = [&](const QString &id) { return DocumentQuery(transactions).where(DocumentKey::Account, id); };
    const auto summed = [&](const DocumentQuery &query) {
        double sum = 0;
        for (const auto &t : sums::totals(ctx.db, query, DocumentKey::Account))
            sum += t.amount;
        return sum;
    };
    QHash<QString, double> all;
    QSet<QString> odd;
    for (const auto &s : AccountSums::read(ctx.db, transactions)) {
        if (!out.contains(s.account))
            continue;
        if (s.odd > 0) {
            odd.insert(s.account);
            all.insert(s.account, summed(ofAccount(s.account)));
        } else {
            all.insert(s.account, double(s.cents) / 100.0);
        }
    }
    for (auto it = out.begin(); it != out.end(); ++it)
        *it += all.value(it.key());
    QHash<QString, ValueMark> latest;
    for (const auto &m : valueMarks(ctx, {}, {}))
        latest.insert(m.account, m);
    for (auto it = latest.cbegin(); it != latest.cend(); ++it) {
        auto balance = out.find(it.key());
        if (balance == out.end())
            continue;
        if (odd.contains(it.key()))
            *balance = it->value + (all.value(it.key()) - summed(ofAccount(it.key()).days({}, it->day)));
        else
            *balance = it->value + sums::amountAfter(ctx.db, ofAccount(it.key()), it->day);
    }
    return out;
}

// ---- buckets of a range ----

struct Buckets {
    std::vector<QDate> days;
    QDate start; // the start the range asks for
    bool monthly = false;
};

QDate endOfMonth(const QDate &d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

// Daily, weekly (counted back from `asOf`) or month ends from `start` through `asOf`; the first
// bucket is always `start` and the last `asOf`.
Buckets spaced(const QDate &start, const QDate &asOf, int stepDays, bool monthly)
{
    Buckets b{{}, start, monthly};
    if (monthly) {
        b.days.push_back(start);
        for (QDate end = endOfMonth(start); end < asOf; end = endOfMonth(end.addDays(1)))
            if (end > start)
                b.days.push_back(end);
        if (asOf > start)
            b.days.push_back(asOf);
        return b;
    }
    for (QDate d = asOf; d >= start; d = d.addDays(-stepDays))
        b.days.push_back(d);
    std::reverse(b.days.begin(), b.days.end());
    if (b.days.empty() || b.days.front() > start)
        b.days.insert(b.days.begin(), start);
    return b;
}

std::optional<Buckets> rangeBuckets(const QString &range, const QDate &asOf, const QDate &earliest, bool allowYearToDate)
{
    if (range == u"1W"_s)
        return spaced(asOf.addDays(-6), asOf, 1, false);
    if (range == u"1M"_s)
        return spaced(asOf.addMonths(-1), asOf, 1, false);
    if (range == u"3M"_s)
        return spaced(asOf.addMonths(-3), asOf, 7, false);
    if (range == u"6M"_s)
        return spaced(asOf.addMonths(-6), asOf, 7, false);
    if (range == u"YTD"_s && allowYearToDate)
        return spaced(QDate(asOf.year(), 1, 1), asOf, 7, false);
    if (range == u"1Y"_s)
        return spaced(asOf.addYears(-1), asOf, 0, true);
    if (range == u"ALL"_s) {
        const QDate start = earliest.isValid() && earliest < asOf ? earliest : asOf;
        const qint64 span = start.daysTo(asOf);
        return span <= 31 ? spaced(start, asOf, 1, false) : span <= 183 ? spaced(start, asOf, 7, false) : spaced(start, asOf, 0, true);
    }
    return std::nullopt;
}

// The ranges the app offers; "YTD" only for one account's trend. `earliest` starts "ALL", and no
// range has buckets before it: there is nothing to draw there.
std::optional<Buckets> bucketsOf(const QString &range, const QDate &asOf, const QDate &earliest, bool allowYearToDate)
{
    auto b = rangeBuckets(range, asOf, earliest, allowYearToDate);
    if (!b || !earliest.isValid() || earliest <= b->start || earliest > asOf)
        return b;
    const QDate asked = b->start;
    const qint64 step = b->days.size() > 2 ? b->days[1].daysTo(b->days[2]) : 1;
    b = b->monthly ? spaced(earliest, asOf, 0, true) : spaced(earliest, asOf, int(std::clamp<qint64>(step, 1, 7)), false);
    b->start = asked;
    return b;
}

// "Mar 2025" or "Mar 5", in English whatever the locale, as the client reads them. Written by
// hand: a long history has a label for each of its months.
QString bucketLabel(const QDate &d, bool monthly)
{
    static const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return monthly ? QString::asprintf("%s %04d", kMonths[d.month() - 1], d.year())
                   : QString::asprintf("%s %d", kMonths[d.month() - 1], d.day());
}

Unexpected<FunctionFailure> unknownRange()
{
    return Unexpected(refuse(u"INVALID_RANGE"_s, u"That range is not one the app offers."_s));
}

// How the accounts page totals an account's balance.
enum class TotalsKind { Card, SyncedCard, Loan, Other };

TotalsKind totalsKindOf(const QJsonObject &account)
{
    const QString type = account.value(u"type"_s).toString();
    if (type == u"Credit Card"_s)
        return isProviderSynced(account) ? TotalsKind::SyncedCard : TotalsKind::Card;
    return type == u"Loan"_s ? TotalsKind::Loan : TotalsKind::Other;
}

// Adds one account's balance to assets or debts as the accounts page totals them.
void addToTotals(TotalsKind kind, double balance, double &assets, double &debts)
{
    switch (kind) {
    case TotalsKind::Card:
    case TotalsKind::SyncedCard: {
        const double owed = kind == TotalsKind::SyncedCard ? -balance : std::abs(balance);
        (owed >= 0 ? debts : assets) += std::abs(owed);
        break;
    }
    case TotalsKind::Loan:
        debts += std::abs(balance);
        break;
    case TotalsKind::Other:
        if (balance >= 0)
            assets += balance;
        break;
    }
}

} // namespace

double owedOn(const QJsonObject &account, double balance)
{
    double assets = 0, debts = 0;
    addToTotals(totalsKindOf(account), balance, assets, debts);
    return debts;
}

namespace {

// ---- queries ----

FunctionResult getAccounts(CallContext &ctx, const QJsonObject &)
{
    const AccountAccess access(ctx);
    const auto accounts = access.accounts();
    const auto balance = currentBalances(ctx, accounts);
    QJsonArray out;
    for (const auto &a : accounts) {
        QJsonObject doc = publicDoc(a);
        doc.insert(u"currentBalance"_s, round2(balance.value(idOf(a))));
        if (const QString owner = access.ownerOf(a); !owner.isEmpty())
            doc.insert(u"ownerUserId"_s, owner);
        out.append(doc);
    }
    return QJsonValue(out);
}

TextResult getNetWorthHistory(CallContext &ctx, const QJsonObject &args)
{
    const QString range = args.value(u"range"_s).toString();
    const QDate asOf = parseDay(args.value(u"asOf"_s).toString());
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
        if (!parseDay(start).isValid())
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
    const Buckets buckets = *bucketsOf(range, asOf, parseDay(earliest), false);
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
            const double b = round2(balance);
            addToTotals(side.kind, b, assets, debts);
            shown[i * bucketCount + j] = b;
            has[i * bucketCount + j] = 1;
        }
        missing += missing.empty() ? "[]" : "]";
        points += points.empty() ? '[' : ',';
        points += '{';
        if (covered > 0) {
            field(points, "\"assets\":", round2(assets));
            field(points, ",\"availableNetWorth\":", round2(assets - debts));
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
            field(points, ",\"debts\":", round2(debts));
        points += ",\"label\":";
        appendJsonString(points, label);
        points += ",\"missingAccountNames\":";
        points += missing;
        if (missing == "[]")
            field(points, ",\"netWorth\":", round2(assets - debts));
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

FunctionResult getAccountDetailTrend(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    const QString range = args.value(u"range"_s).toString();
    const QDate asOf = clockDay(ctx);
    if (!bucketsOf(range, asOf, asOf, true))
        return unknownRange();
    const QString id = idOf(*account);
    BalanceFold fold({*account});
    fold.feed(sums::dayTotals(ctx.db, ctx.inHousehold(kTransactions).where(DocumentKey::Account, id), dayKey(asOf)),
              valueMarks(ctx, id, dayKey(asOf)));
    const QString start = startDays({*account}, fold).value(id);
    const Buckets buckets = *bucketsOf(range, asOf, parseDay(start), true);
    QJsonArray points;
    double first = 0, last = 0;
    for (const QDate &d : buckets.days) {
        const QString key = dayKey(d);
        fold.advance(key);
        if (start.isEmpty() || start > key)
            continue;
        last = round2(fold.balance(0));
        if (points.isEmpty())
            first = last;
        points.append(QJsonObject{{u"bucketKey"_s, key}, {u"label"_s, bucketLabel(d, buckets.monthly)}, {u"balance"_s, last}});
    }
    const double delta = first != 0 ? round2((last - first) / std::abs(first) * 100.0) : 0.0;
    return QJsonValue(QJsonObject{{u"points"_s, points}, {u"deltaPercent"_s, delta}});
}

FunctionResult getAccountTransactionCount(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    return QJsonValue(double(ctx.db.count(ctx.inHousehold(kTransactions).where(DocumentKey::Account, idOf(*account)))));
}

// How far each visible account's balance can be trusted.
FunctionResult getAccountTrustStates(CallContext &ctx, const QJsonObject &)
{
    const auto accounts = AccountAccess(ctx).accounts();
    const auto balance = currentBalances(ctx, accounts);
    const auto settings = ctx.householdDocs(u"householdSettings"_s);
    const bool automatic = !settings.isEmpty() && settings.first().value(u"accountChecksAutomatic"_s).toBool();
    const QString caller = ctx.identity ? ctx.identity->userId : QString();
    const QDate today = clockDay(ctx);
    QHash<QString, QString> latestValue;
    for (const auto &m : valueMarks(ctx, {}, {}))
        latestValue.insert(m.account, m.day);
    QHash<QString, std::optional<QJsonObject>> items;
    QJsonArray out;
    for (const auto &a : accounts) {
        const QString id = idOf(a);
        QJsonObject state{{u"accountId"_s, id}, {u"automatic"_s, automatic}};
        const QString type = a.value(u"type"_s).toString();
        const double b = round2(balance.value(id));
        QString key;
        if (isProviderSynced(a)) {
            const QString itemId = a.value(u"externalConnectionId"_s).toString();
            if (!itemId.isEmpty() && !items.contains(itemId))
                items.insert(itemId, ctx.owned(kBankLinks, itemId));
            const auto item = itemId.isEmpty() ? std::nullopt : items.value(itemId);
            const QString status = item ? item->value(u"status"_s).toString() : QString();
            if (item && status != u"active"_s && status != u"disconnected"_s) {
                key = u"connection_issue"_s;
                state.insert(u"connectionItemId"_s, itemId);
                state.insert(u"canReconnect"_s, !caller.isEmpty() && bankLinkOwner(ctx, *item) == caller);
            } else if (!a.contains(u"providerBalance"_s)) {
                key = u"syncing"_s;
            } else if (type == u"Loan"_s && a.value(u"loanBalanceSource"_s).toString() == u"bank"_s) {
                key = u"bank_balance"_s;
            } else if (const double drift = round2(b - a.value(u"providerBalance"_s).toDouble()); std::abs(drift) >= 0.005) {
                key = u"drifted"_s;
                state.insert(u"driftAmount"_s, drift);
            } else {
                key = u"matches"_s;
            }
        } else if (type == u"Loan"_s && a.value(u"loanBalanceSource"_s).toString() == u"statement"_s) {
            key = u"statement_balance"_s;
        } else if (const QString month = a.value(u"reconciledThrough"_s).toString(); !month.isEmpty()) {
            key = u"reconciled"_s;
            state.insert(u"lastReconciledMonth"_s, month);
        } else if (const QDate valued = parseDay(latestValue.value(id)); valued.isValid() && valued.daysTo(today) <= kValueFreshDays) {
            key = u"matches"_s;
        } else {
            key = u"needs_confirmation"_s;
        }
        state.insert(u"state"_s, key);
        out.append(state);
    }
    return QJsonValue(out);
}

// ---- institution branding ----

struct Brand {
    const char *name;
    const char *color;
    const char *logo; // Base64 of a 16 by 16 PNG drawn for the demo's institutions
};

const Brand kBrands[] = {
    {"Harbor Bank", "#1F4E79",
     "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAP0lEQVR42mNgoDaQ96v8jw9TpBmvIcRqxmoIqZoxDBkGBvwHApggDBDDRzGAHEA9AygOA4oTElWSMlUyEzkAAF4SjxH4amJSAAAAAElFTkSuQmCC"},
    {"Northwind Card Services", "#0E7C86",
     "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAV0lEQVR42mNgoDbgq2n7jw/j1fwfCAgZgNOQ/0iAZENggmQbgixIiiE4A45YQ/CGPDGGEIw6QoYQFff4DCE68eAyhGgDcBlCUhJGN4SsfAAzhHaZiRwAANKnn8TFyV5zAAAAAElFTkSuQmCC"},
    {"Evergreen Invest", "#2E7D32",
     "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAPUlEQVR42mNgoDbQqzX6jw9TpBmvIcRqxmoILkUwQNAQmhiADuhrAC5AHwMIAdoYADOEWEBxaqRdZiIHAABEZaoglkiZUQAAAABJRU5ErkJggg=="},
    {"Summit Auto Finance", "#8A5A00", nullptr},
};

// A stable id for an institution no link names: its name in lower case, letters and digits.
QString institutionIdFor(const QString &name)
{
    QString slug;
    for (const QChar c : name.toLower())
        if (c.isLetterOrNumber() && c.unicode() < 128)
            slug += c;
        else if (!slug.isEmpty() && !slug.endsWith(u'_'))
            slug += u'_';
    while (slug.endsWith(u'_'))
        slug.chop(1);
    return u"ins_"_s + (slug.isEmpty() ? u"other"_s : slug);
}

FunctionResult listInstitutions(CallContext &ctx, const QJsonObject &)
{
    // One id per institution: the one its bank links carry, which synced accounts repeat.
    QHash<QString, QString> ids;
    QStringList names;
    const auto note = [&](const QString &rawName, const QString &id) {
        const QString name = rawName.trimmed();
        if (name.isEmpty() || name == u"Manual"_s)
            return;
        if (!ids.contains(name)) {
            names.append(name);
            ids.insert(name, id);
        } else if (ids.value(name).isEmpty()) {
            ids.insert(name, id);
        }
    };
    for (const auto &item : ctx.householdDocs(kBankLinks))
        note(item.value(u"institutionName"_s).toString(), item.value(u"institutionId"_s).toString());
    for (const auto &a : AccountAccess(ctx).accounts()) {
        const QString external = a.value(u"externalInstitutionName"_s).toString();
        note(external.isEmpty() ? a.value(u"issuer"_s).toString() : external, a.value(u"externalInstitutionId"_s).toString());
    }
    QJsonArray out;
    for (const auto &name : names) {
        const QString id = ids.value(name);
        QJsonObject entry{{u"institutionId"_s, id.isEmpty() ? institutionIdFor(name) : id}, {u"institutionName"_s, name}};
        for (const auto &brand : kBrands) {
            if (name != QLatin1String(brand.name))
                continue;
            entry.insert(u"primaryColor"_s, QLatin1String(brand.color));
            if (brand.logo)
                entry.insert(u"logo"_s, QLatin1String(brand.logo));
        }
        out.append(entry);
    }
    return QJsonValue(out);
}

// ---- card statements and investment questions ----

FunctionResult getCardStatement(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    const QDate closed = parseDay(account->value(u"providerStatementDate"_s).toString());
    if (account->value(u"type"_s).toString() != u"Credit Card"_s || !account->value(u"providerStatementBalance"_s).isDouble()
        || !closed.isValid())
        return QJsonValue(QJsonValue::Null);
    const double balance = account->value(u"providerStatementBalance"_s).toDouble();
    double paid = 0;
    for (const auto &t : ctx.db.select(ctx.inHousehold(kTransactions).where(DocumentKey::Account, idOf(*account)).days(dayKey(closed.addDays(1)), {}))) {
        const double amount = t.value(u"amount"_s).toDouble();
        if (amount > 0 && (t.value(u"type"_s).toString() == u"Credit Card Payment"_s || t.value(u"isTransfer"_s).toBool()))
            paid += amount;
    }
    const double syncedAt = account->value(u"providerLiabilitiesSyncedAt"_s).toDouble();
    const bool stale = syncedAt <= 0 || double(ctx.now()) - syncedAt > 7.0 * 24 * 3600 * 1000 || closed.daysTo(clockDay(ctx)) > 45;
    const double remaining = std::max(0.0, round2(balance - paid));
    // The card's own payments since the statement closed fall short of it and its due day has gone.
    const QDate due = parseDay(account->value(u"providerNextPaymentDueDate"_s).toString().left(10));
    const bool overdue = due.isValid() && due < clockDay(ctx) && remaining >= 0.01;
    QString notice;
    if (overdue)
        notice = u"The payment was due %1 and %2 of this statement is still unpaid."_s.arg(
            wording::date(due, u"MMM d, yyyy"_s), wording::money(remaining));
    else if (stale)
        notice = u"The bank has not updated this statement lately, so these figures may be out of date."_s;
    QJsonObject out{{u"statementBalance"_s, balance},
                    {u"statementDate"_s, dayKey(closed)},
                    {u"postedPayments"_s, round2(paid)},
                    {u"estimatedRemaining"_s, remaining},
                    {u"stale"_s, stale},
                    {u"explanation"_s, u"Posted payments are the card payments recorded since the statement closed; the remaining "
                                       "amount is the statement balance less those payments."_s},
                    {u"availability"_s, overdue ? u"overdue"_s : stale ? u"stale"_s : u"available"_s},
                    {u"availabilityMessage"_s, notice}};
    for (const auto &[from, to] : {std::pair{u"providerNextPaymentDueDate"_s, u"dueDate"_s},
                                   std::pair{u"providerMinimumPayment"_s, u"minimumPayment"_s}})
        if (account->contains(from))
            out.insert(to, account->value(from));
    return QJsonValue(out);
}

// A bank reported the account as cash management: it may hold investments, and nobody has
// said yet whether it does.
bool asksAboutInvestments(const QJsonObject &account)
{
    return account.value(u"cashManagement"_s).toBool() && !account.contains(u"investmentAnswer"_s);
}

FunctionResult getInvestmentQuestions(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    for (const auto &a : AccountAccess(ctx).accounts()) {
        if (!asksAboutInvestments(a))
            continue;
        QJsonObject q{{u"accountId"_s, idOf(a)}, {u"name"_s, a.value(u"name"_s)}};
        const QString institution = a.value(u"externalInstitutionName"_s).toString(a.value(u"issuer"_s).toString());
        if (!institution.isEmpty())
            q.insert(u"institution"_s, institution);
        if (!a.value(u"last4"_s).toString().isEmpty())
            q.insert(u"last4"_s, a.value(u"last4"_s));
        out.append(q);
    }
    return QJsonValue(out);
}

FunctionResult answerInvestmentQuestion(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account || !asksAboutInvestments(*account))
        return Unexpected(FunctionFailure::notFound(u"There is no open question about this account."_s));
    const bool investment = args.value(u"isInvestment"_s).toBool();
    QJsonObject patch{{u"investmentAnswer"_s, investment ? u"investment"_s : u"bank"_s}};
    if (investment)
        patch.insert(u"type"_s, u"Investment"_s);
    ctx.db.patch(kAccounts, idOf(*account), patch);
    return QJsonValue(QJsonValue::Null);
}

// ---- recorded values ----

QJsonObject publicValue(const QJsonObject &v)
{
    return {{u"_id"_s, v.value(u"_id"_s)}, {u"date"_s, v.value(u"date"_s)}, {u"value"_s, v.value(u"value"_s)},
            {u"source"_s, v.value(u"source"_s)}};
}

// Only an account valued as a whole keeps recorded values.
bool takesValues(const QJsonObject &account)
{
    const QString type = account.value(u"type"_s).toString();
    return type == u"Asset"_s || type == u"Investment"_s || type == u"Loan"_s;
}

FunctionResult listAccountValues(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    const auto page = ctx.db.page(ctx.inHousehold(kAccountValues).where(DocumentKey::Account, idOf(*account)), kMaxValuesPerAccount);
    QJsonArray out;
    for (const auto &v : page.rows)
        out.append(publicValue(v));
    return QJsonValue(out);
}

FunctionResult recordAccountValue(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    if (!takesValues(*account))
        return Unexpected(refuse(u"NOT_VALUED"_s, u"Only assets, investments and loans keep recorded values."_s));
    const double value = args.value(u"value"_s).toDouble();
    if (!std::isfinite(value) || std::abs(value) > kLargestValue)
        return Unexpected(refuse(u"INVALID_VALUE"_s, u"Enter a value of at most a trillion."_s));
    const QDate day = parseDay(args.value(u"date"_s).toString());
    if (!day.isValid())
        return Unexpected(refuse(u"INVALID_DATE"_s, u"Pick a real day for this value."_s));
    if (day > clockDay(ctx))
        return Unexpected(refuse(u"FUTURE_DATE"_s, u"A value can't be recorded for a day that hasn't come yet."_s));
    const QString id = idOf(*account);
    const QString key = dayKey(day);
    if (const auto refused = ctx.sealedMonths().refuseDay(id, key, u"its values stay as they were"_s))
        return Unexpected(*refused);
    // One value a day: a second one for the same day replaces it.
    const auto sameDay = ctx.db.select(ctx.inHousehold(kAccountValues).where(DocumentKey::Account, id).days(key, key));
    const double cents = std::round(value * 100.0) / 100.0;
    if (!sameDay.isEmpty()) {
        ctx.db.patch(kAccountValues, idOf(sameDay.first()), {{u"value"_s, cents == 0 ? 0.0 : cents}, {u"source"_s, u"manual"_s}});
        return QJsonValue(QJsonValue::Null);
    }
    if (ctx.db.count(ctx.inHousehold(kAccountValues).where(DocumentKey::Account, id)) >= kMaxValuesPerAccount)
        return Unexpected(refuse(u"TOO_MANY_VALUES"_s, u"This account already keeps 2,000 values; delete old ones first."_s));
    ctx.db.insert(kAccountValues, {{u"householdId"_s, ctx.householdId}, {u"accountId"_s, id}, {u"date"_s, key},
                            {u"value"_s, cents == 0 ? 0.0 : cents}, {u"source"_s, u"manual"_s}});
    return QJsonValue(QJsonValue::Null);
}

FunctionResult deleteAccountValue(CallContext &ctx, const QJsonObject &args)
{
    const auto value = ctx.owned(kAccountValues, args.value(u"valueId"_s).toString());
    const auto account = value ? AccountAccess(ctx).account(value->value(u"accountId"_s).toString()) : std::nullopt;
    if (!value || !account)
        return Unexpected(FunctionFailure::notFound(u"This value does not exist."_s));
    if (account->value(u"type"_s).toString() == u"Asset"_s
        && ctx.db.count(ctx.inHousehold(kAccountValues).where(DocumentKey::Account, idOf(*account))) <= 1)
        return Unexpected(refuse(u"LAST_VALUE"_s, u"An asset keeps at least one value; record a new one before deleting this."_s));
    if (const auto refused = ctx.sealedMonths().refuseDay(idOf(*account), value->value(u"date"_s).toString(), u"its values stay as they were"_s))
        return Unexpected(*refused);
    ctx.db.remove(kAccountValues, idOf(*value));
    return QJsonValue(QJsonValue::Null);
}

// ---- removing an account or its sync ----

FunctionResult deleteAccountAndHistory(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    const QString id = idOf(*account);
    const auto history = ctx.db.select(ctx.inHousehold(kTransactions).where(DocumentKey::Account, id));
    QSet<QString> removed;
    for (const auto &t : history)
        removed.insert(idOf(t));
    // The other side of a transfer stays in its account, unlinked, even in an account the caller
    // does not see: it must name neither the account nor a row that is gone. Neither
    // link is indexed; deleting an account is rare enough to read the household's rows once.
    const auto allRows = DocumentQuery::from(kTransactions).inHousehold(ctx.householdId);
    QList<QJsonObject> naming; // rows of other accounts that name it or a row of it
    for (const auto &t : ctx.db.select(allRows))
        if (removed.contains(t.value(u"linkedTransactionId"_s).toString()) || t.value(u"transferAccountId"_s).toString() == id)
            if (!removed.contains(idOf(t)))
                naming.append(t);
    // All or nothing: a closed month keeps its rows, those of the account and those naming it.
    const SealedMonths sealed = ctx.sealedMonths();
    QString closed;
    const auto notice = [&](const QJsonObject &t) {
        if (const QString month = t.value(u"month"_s).toString(); sealed.contains(t) && (closed.isEmpty() || month < closed))
            closed = month;
    };
    std::for_each(history.begin(), history.end(), notice);
    std::for_each(naming.begin(), naming.end(), notice);
    // A private account's debts go with it, and their payments: one in a closed month stays.
    if (!AccountAccess(ctx).ownerOf(*account).isEmpty())
        for (const auto &debt : ctx.db.select(ctx.inHousehold(kDebts).where(DocumentKey::Account, id)))
            for (const auto &p : ctx.children(kDebtPayments, idOf(debt)))
                if (const QString month = p.value(u"date"_s).toString().left(7); sealed.contains(id, month) && (closed.isEmpty() || month < closed))
                    closed = month;
    if (!closed.isEmpty())
        return Unexpected(FunctionFailure::monthClosed(closed, u"this account and its history stay"_s));
    for (const auto &t : history) {
        for (const auto &q : ctx.children(u"transactionQuestions"_s, idOf(t)))
            ctx.db.remove(u"transactionQuestions"_s, idOf(q));
        ctx.db.remove(kTransactions, idOf(t));
    }
    removeAllocationsOnAccount(ctx, id);
    for (const auto &t : naming) {
        QJsonObject unlinked{{u"transferAccountId"_s, QJsonValue::Null}};
        if (removed.contains(t.value(u"linkedTransactionId"_s).toString()))
            unlinked.insert(u"linkedTransactionId"_s, QJsonValue::Null);
        ctx.db.patch(kTransactions, idOf(t), unlinked);
    }
    for (const auto &v : ctx.db.select(ctx.inHousehold(kAccountValues).where(DocumentKey::Account, id)))
        ctx.db.remove(kAccountValues, idOf(v));
    // A series paid from this account goes with its history. One that rows on other accounts
    // still belong to (any member's) stays for them, ended: no bill is due from a missing account.
    for (const auto &series : ctx.db.select(ctx.inHousehold(kRecurringSeries).where(DocumentKey::Account, id))) {
        if (ctx.db.count(DocumentQuery(allRows).where(DocumentKey::Parent, idOf(series))) > 0)
            ctx.db.patch(kRecurringSeries, idOf(series), {{u"status"_s, u"ended"_s}, {u"accountId"_s, QJsonValue::Null}});
        else
            ctx.db.remove(kRecurringSeries, idOf(series));
    }
    // A debt on the account ends with it and names it no more. A private account's debts go with
    // it: no longer tied to a hidden account, they would show to every member.
    const bool isPrivate = !AccountAccess(ctx).ownerOf(*account).isEmpty();
    for (const auto &debt : ctx.db.select(ctx.inHousehold(kDebts).where(DocumentKey::Account, id))) {
        if (!isPrivate) {
            ctx.db.patch(kDebts, idOf(debt), {{u"isActive"_s, false}, {u"accountId"_s, QJsonValue::Null}});
            continue;
        }
        for (const auto &p : ctx.children(kDebtPayments, idOf(debt)))
            ctx.db.remove(kDebtPayments, idOf(p));
        ctx.db.remove(kDebts, idOf(debt));
    }
    // Notices only who sees the account may read go with it.
    for (const auto &n : ctx.db.select(ctx.inHousehold(u"notifications"_s).where(DocumentKey::Account, id)))
        ctx.db.remove(u"notifications"_s, idOf(n));
    ctx.db.remove(kAccounts, id);
    return QJsonValue(QJsonValue::Null);
}

FunctionResult unlinkAccountSync(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    if (!isProviderSynced(*account))
        return Unexpected(refuse(u"NOT_SYNCED"_s, u"This account is already kept by hand."_s));
    // Later syncs of the link pass over the bank's account instead of making it again.
    const QString itemId = account->value(u"externalConnectionId"_s).toString();
    const QString external = account->value(u"externalAccountId"_s).toString();
    if (const auto item = ctx.owned(kBankLinks, itemId); item && !external.isEmpty()) {
        QJsonArray ignored = item->value(u"ignoredExternalAccountIds"_s).toArray();
        if (!ignored.contains(external))
            ignored.append(external);
        ctx.db.patch(kBankLinks, itemId, {{u"ignoredExternalAccountIds"_s, ignored}});
    }
    QJsonObject patch;
    for (const auto &key : {u"syncProvider"_s, u"externalConnectionId"_s, u"providerBalance"_s, u"providerUpdatedAt"_s})
        patch.insert(key, QJsonValue::Null);
    ctx.db.patch(kAccounts, idOf(*account), patch);
    return QJsonValue(QJsonValue::Null);
}

FunctionResult getAccountCheckMode(CallContext &ctx, const QJsonObject &)
{
    const auto settings = ctx.householdDocs(u"householdSettings"_s);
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

QHash<QString, double> accountBalances(const CallContext &ctx, const QList<QJsonObject> &accounts) { return currentBalances(ctx, accounts); }

// Named: in a unity build the anonymous namespaces of several files are one.
namespace balanceat {

qint64 wholeCents(double amount) { return std::llround(amount * 100.0); }

// What the account's rows through `day` come to, in whole cents: its kept sum less what came
// after; an account with an amount that is not whole cents adds its rows' own cents.
qint64 centsThrough(const CallContext &ctx, const QString &account, const QString &day)
{
    const DocumentQuery rows = ctx.inHousehold(kTransactions).where(DocumentKey::Account, account);
    qint64 cents = 0;
    for (const auto &sum : AccountSums::read(ctx.db, ctx.inHousehold(kTransactions))) {
        if (sum.account != account)
            continue;
        if (sum.odd > 0) {
            cents = 0;
            for (const auto &t : ctx.db.select(DocumentQuery(rows).days({}, day)))
                cents += wholeCents(t.value(u"amount"_s).toDouble());
            return cents;
        }
        cents = sum.cents;
    }
    for (const auto &after : sums::centsAfterByAccount(ctx.db, rows, day))
        if (after.key == account)
            cents -= qint64(after.amount);
    return cents;
}

// What the account's rows after `from` through `to` come to, in whole cents.
qint64 centsBetween(const CallContext &ctx, const QString &account, const QString &from, const QString &to)
{
    const DocumentQuery rows = ctx.inHousehold(kTransactions).where(DocumentKey::Account, account);
    qint64 cents = 0;
    for (const auto &after : sums::centsAfterByAccount(ctx.db, rows, from))
        if (after.key == account)
            cents += qint64(after.amount);
    for (const auto &after : sums::centsAfterByAccount(ctx.db, rows, to))
        if (after.key == account)
            cents -= qint64(after.amount);
    return cents;
}

} // namespace balanceat

qint64 balanceCentsAt(const CallContext &ctx, const QJsonObject &account, const QString &day)
{
    using namespace balanceat;
    const QString id = idOf(account);
    const auto marks = valueMarks(ctx, id, day);
    if (!marks.empty())
        return wholeCents(marks.back().value) + centsBetween(ctx, id, marks.back().day, day);
    return wholeCents(account.value(u"openingBalance"_s).toDouble()) + centsThrough(ctx, id, day);
}

std::optional<qint64> begunBalanceCentsAt(const CallContext &ctx, const QJsonObject &account, const QString &day)
{
    const QString id = idOf(account);
    const QString opening = account.value(u"openingBalanceDate"_s).toString();
    const bool begun = parseDay(opening).isValid()
        ? opening <= day
        : !ctx.db.select(ctx.inHousehold(kTransactions).where(DocumentKey::Account, id).days({}, day).take(1)).isEmpty()
            || !valueMarks(ctx, id, day).empty();
    if (!begun)
        return std::nullopt;
    return balanceCentsAt(ctx, account, day);
}

std::vector<std::pair<QString, qint64>> balanceCentsByDay(const CallContext &ctx, const QJsonObject &account, const QString &through)
{
    using balanceat::wholeCents;
    const QString id = idOf(account);
    const auto days = sums::dayTotals(ctx.db, ctx.inHousehold(kTransactions).where(DocumentKey::Account, id), through);
    const auto marks = valueMarks(ctx, id, through);
    QString start = account.value(u"openingBalanceDate"_s).toString();
    if (!parseDay(start).isValid()) {
        start.clear();
        if (!days.empty())
            start = days.front().key;
        if (!marks.empty() && (start.isEmpty() || marks.front().day < start))
            start = marks.front().day;
    }
    std::vector<std::pair<QString, qint64>> out;
    if (start.isEmpty() || start > through)
        return out;
    // Days in order; a day's value stands after the day's rows, and the latest of a day counts.
    const qint64 opening = wholeCents(account.value(u"openingBalance"_s).toDouble());
    qint64 sum = 0, anchor = 0, anchorSum = 0;
    bool anchored = false;
    const auto balance = [&] { return anchored ? anchor + (sum - anchorSum) : opening + sum; };
    std::size_t d = 0, m = 0;
    while (d < days.size() || m < marks.size()) {
        const QString day = d < days.size() && (m == marks.size() || days[d].key <= marks[m].day) ? days[d].key : marks[m].day;
        if (out.empty() && day > start)
            out.emplace_back(start, balance());
        for (; d < days.size() && days[d].key == day; ++d)
            sum += wholeCents(days[d].amount);
        for (; m < marks.size() && marks[m].day == day; ++m) {
            anchored = true;
            anchor = wholeCents(marks[m].value);
            anchorSum = sum;
        }
        if (day >= start)
            out.emplace_back(day, balance());
    }
    if (out.empty())
        out.emplace_back(start, balance());
    return out;
}

void registerAccountFunctions(FunctionTable &t)
{
    const ArgSpec accountId{u"accountId"_s, ArgKind::String};
    t.add(u"accounts:getAccounts"_s, query({}, getAccounts));
    t.add(u"accounts:getAccountDetailTrend"_s, query({accountId, {u"range"_s, ArgKind::String}}, getAccountDetailTrend));
    t.add(u"accounts:getAccountTransactionCount"_s, query({accountId}, getAccountTransactionCount));
    t.add(u"accounts:deleteAccountAndHistory"_s, writeMutation({accountId}, deleteAccountAndHistory));
    t.add(u"accounts:unlinkAccountSync"_s, writeMutation({accountId}, unlinkAccountSync));
    t.add(u"accounts:getInvestmentQuestions"_s, query({}, getInvestmentQuestions));
    t.add(u"accounts:answerInvestmentQuestion"_s,
          writeMutation({accountId, {u"isInvestment"_s, ArgKind::Boolean}}, answerInvestmentQuestion));
    t.add(u"cardStatements:getCardStatement"_s, query({accountId}, getCardStatement));
    t.add(u"accountValues:listAccountValues"_s, query({accountId}, listAccountValues));
    t.add(u"accountValues:recordAccountValue"_s,
          writeMutation({accountId, {u"value"_s, ArgKind::Number}, {u"date"_s, ArgKind::String}}, recordAccountValue));
    t.add(u"accountValues:deleteAccountValue"_s, writeMutation({{u"valueId"_s, ArgKind::String}}, deleteAccountValue));
    t.add(u"accountTrust:getAccountTrustStates"_s, query({}, getAccountTrustStates));
    t.add(u"institutionBranding:listForViewer"_s, query({}, listInstitutions));
    t.add(u"netWorthHistory:getNetWorthHistory"_s,
          textQuery({{u"range"_s, ArgKind::String}, {u"asOf"_s, ArgKind::String}}, getNetWorthHistory));
    t.add(u"accountChecks:getMode"_s, query({}, getAccountCheckMode));
    t.add(u"accountChecks:listIssues"_s, query({}, listAccountIssues));
}

} // namespace fenlark::localbackend
