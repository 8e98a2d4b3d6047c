#include "localbackend/functions/accounts/NetWorthHistory.h"

#include "localbackend/functions/accounts/AccountBalances.h"
#include "localbackend/functions/accounts/BalanceBuckets.h"
#include "localbackend/functions/accounts/ChartAccounts.h"
#include "localbackend/functions/accounts/NetWorthCents.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/store/projections/PeriodSums.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::accounts {

namespace {

// One answer of the net-worth history, worked out in steps over the accounts and the buckets'
// days. An account without an opening day is followed day by day, in a fold of its own: its first
// activity starts it. One with recorded values is anchored at each value's day, from the kept
// sums between those days and the buckets' where they are whole cents, else in a fold too. The
// others are summed per bucket, so each transaction is read once and the sums stay few however
// long the history.
class NetWorthHistory
{
public:
    NetWorthHistory(CallContext &ctx, const QDate &asOf)
        : m_ctx(ctx)
        , m_asOf(asOf)
        , m_asOfKey(dayKey(asOf))
        , m_transactions(ctx.inHousehold(kTransactions))
    {
    }

    std::string answer(const QString &range)
    {
        readAccounts();
        findStarts();
        readBucketDays(range);
        readKeptCents();
        if (!m_through) {
            for (std::size_t i = 0; i < m_count; ++i)
                if (!m_daily[i] && !m_marks[i].empty())
                    followDaily(i);
            sumPerBucket();
        }
        m_shown.resize(m_count * m_bucketCount);
        m_has.resize(m_count * m_bucketCount);
        m_tails.resize(m_bucketCount);
        for (std::size_t j = 0; j < m_bucketCount; ++j)
            writePoint(j, totalsAt(j));
        m_points += m_points.empty() ? "[]" : "]";
        return writeAnswer(range);
    }

private:
    // One bucket over the accounts that have a balance by its day.
    struct Totals {
        double assets = 0, debts = 0;
        int covered = 0;
        std::string missing; // the names of those that have none yet, as a JSON list
    };

    void readAccounts();
    QString followDaily(std::size_t i);
    void findStarts();
    void readBucketDays(const QString &range);
    void readKeptCents();
    void readKeptCentsAtMarks(std::size_t i);
    void sumPerBucket();
    double balanceAt(std::size_t i, std::size_t j);
    Totals totalsAt(std::size_t j);
    void writePoint(std::size_t j, const Totals &totals);
    void writeSeries(std::string &out) const;
    std::string writeAnswer(const QString &range) const;

    // A balance rounded to cents as appendJsonDouble writes it, from its cents: below a trillion
    // they are exact, and a chart of every account writes thousands of them. Into a buffer of
    // kJsonCentsMost characters; returns the end written.
    static char *writeRounded(char *out, double balance)
    {
        if (std::abs(balance) < 1e12)
            return writeJsonCents(out, std::llround(balance * 100.0));
        std::string text;
        appendJsonDouble(text, balance);
        return std::copy(text.begin(), text.end(), out);
    }

    static void appendField(std::string &out, const char *key, double value)
    {
        out += key;
        appendJsonDouble(out, value);
    }

    CallContext &m_ctx;
    const QDate m_asOf;
    const QString m_asOfKey;
    const DocumentQuery m_transactions;

    // The accounts, by index.
    std::vector<ChartAccount> m_accounts;
    std::size_t m_count = 0;
    std::vector<QString> m_ids;
    QHash<QString, std::size_t> m_indexOf;
    std::vector<std::string> m_names; // each name as JSON text, for the points that miss it
    std::vector<std::vector<ValueMark>> m_marks; // each account's recorded values, oldest first
    std::vector<std::unique_ptr<BalanceFold>> m_daily; // the accounts followed day by day
    std::vector<QString> m_starts; // the day each has a balance from; "" for none
    std::vector<std::size_t> m_startBucket; // the first bucket each has a balance by
    std::vector<std::vector<std::size_t>> m_markBucket; // the first bucket each recorded value stands in
    QString m_earliest;

    Buckets m_buckets;
    std::size_t m_bucketCount = 0;
    QStringList m_ends;

    // With whole cents: the summed accounts' rows, and row by row what each account's
    // transactions come to through each bucket's day, and through each of its recorded values'.
    std::vector<std::size_t> m_rowOf;
    std::optional<std::vector<qint64>> m_through;
    std::vector<std::vector<qint64>> m_throughMarks;
    std::vector<std::size_t> m_anchor; // the latest value each balance stands on, by its index

    // Otherwise each summed account's transactions per bucket, and their running sum.
    std::vector<double> m_sums;
    std::vector<char> m_summed;
    std::vector<double> m_running;

    // Each account's rounded balance by bucket, where it has one: the series are written from
    // them account by account, straight into the answer.
    std::vector<double> m_shown;
    std::vector<char> m_has;
    std::vector<std::string> m_tails; // what follows the balance in each account's point of a bucket
    // Written straight as text, keys in the order a QJsonObject keeps them: thousands of small
    // objects built only to be written out cost more than everything else here but the sums.
    std::string m_points;
    QStringList m_excluded;
    QSet<QString> m_excludedSet;
    QString m_firstComplete;
    bool m_anyPartial = false;
};

void NetWorthHistory::readAccounts()
{
    m_accounts = chartAccounts(m_ctx);
    m_count = m_accounts.size();
    m_ids.resize(m_count);
    m_names.resize(m_count);
    for (std::size_t i = 0; i < m_count; ++i) {
        m_ids[i] = m_accounts[i].id;
        m_indexOf.insert(m_ids[i], i);
        appendJsonString(m_names[i], m_accounts[i].name);
    }
    m_marks.resize(m_count);
    for (const auto &m : valueMarks(m_ctx, {}, m_asOfKey))
        if (const auto it = m_indexOf.constFind(m.account); it != m_indexOf.constEnd())
            m_marks[*it].push_back(m);
    m_daily.resize(m_count);
}

// Starts following account `i` day by day; its first day with a transaction, "" for none.
QString NetWorthHistory::followDaily(std::size_t i)
{
    std::vector<sums::Total> changes; // day, account
    for (const auto &t : sums::dayTotals(m_ctx.db, DocumentQuery(m_transactions).where(DocumentKey::Account, m_ids[i]), m_asOfKey))
        changes.push_back({t.key, m_ids[i], t.amount});
    const QString first = changes.empty() ? QString() : changes.front().key;
    // The fold reads an account's id and opening balance alone.
    const QJsonObject account{{u"_id"_s, m_ids[i]}, {u"openingBalance"_s, m_accounts[i].openingBalance}};
    m_daily[i] = std::make_unique<BalanceFold>(QList<QJsonObject>{account});
    m_daily[i]->feed(std::move(changes), m_marks[i]);
    return first;
}

void NetWorthHistory::findStarts()
{
    m_starts.resize(m_count);
    for (std::size_t i = 0; i < m_count; ++i) {
        QString start = m_accounts[i].openingBalanceDate;
        if (!dayOfKey(start).isValid())
            start.clear();
        if (start.isEmpty()) {
            const QString firstChange = followDaily(i);
            if (!m_marks[i].empty())
                start = m_marks[i].front().day;
            if (!firstChange.isEmpty() && (start.isEmpty() || firstChange < start))
                start = firstChange;
        }
        m_starts[i] = start;
        if (!start.isEmpty() && (m_earliest.isEmpty() || start < m_earliest))
            m_earliest = start;
    }
}

void NetWorthHistory::readBucketDays(const QString &range)
{
    m_buckets = *bucketsOf(range, m_asOf, dayOfKey(m_earliest), false);
    m_bucketCount = m_buckets.days.size();
    for (const QDate &d : m_buckets.days)
        m_ends.append(dayKey(d));
    // Each day as the first bucket whose day is on or after it, so that buckets compare as
    // numbers: "" (no start) is under none.
    const auto bucketFrom = [&](const QString &day) {
        return std::size_t(std::lower_bound(m_ends.cbegin(), m_ends.cend(), day) - m_ends.cbegin());
    };
    m_startBucket.resize(m_count);
    m_markBucket.resize(m_count);
    for (std::size_t i = 0; i < m_count; ++i) {
        m_startBucket[i] = m_starts[i].isEmpty() ? m_bucketCount : bucketFrom(m_starts[i]);
        for (const auto &m : m_marks[i])
            m_markBucket[i].push_back(bucketFrom(m.day));
    }
}

// When every amount of the summed accounts is whole cents, their balances come from the kept sums
// between the buckets' days: only the range's own days and whole months are read, and sums of
// whole cents are exact, so the balances round as the added-up amounts do. An account with
// recorded values also reads its days from each value to the end of the value's bucket, so that a
// value anchors its balance without cutting any account's months into days.
void NetWorthHistory::readKeptCents()
{
    QHash<QString, std::size_t> summedRow;
    m_rowOf.assign(m_count, 0);
    for (std::size_t i = 0; i < m_count; ++i)
        if (!m_daily[i]) {
            m_rowOf[i] = std::size_t(summedRow.size());
            summedRow.insert(m_ids[i], m_rowOf[i]);
        }
    if (m_bucketCount > 1 && !summedRow.isEmpty())
        m_through = centsBetweenEnds(m_ctx.db, m_transactions, summedRow, std::size_t(summedRow.size()), m_ends);
    m_throughMarks.resize(m_count);
    m_anchor.assign(m_count, 0);
    if (!m_through)
        return;
    for (std::size_t r = 0; r < m_through->size(); r += m_bucketCount)
        for (std::size_t j = 1; j < m_bucketCount; ++j)
            (*m_through)[r + j] += (*m_through)[r + j - 1];
    for (std::size_t i = 0; i < m_count; ++i)
        if (!m_daily[i] && !m_marks[i].empty())
            readKeptCentsAtMarks(i);
}

// What account `i`'s transactions come to through each of its recorded values' days: through the
// value's bucket's day, less the days after the value's.
void NetWorthHistory::readKeptCentsAtMarks(std::size_t i)
{
    const auto &values = m_marks[i];
    std::vector<std::size_t> bucketOf;
    auto &at = m_throughMarks[i];
    for (const auto &m : values) {
        bucketOf.push_back(std::size_t(std::lower_bound(m_ends.cbegin(), m_ends.cend(), m.day) - m_ends.cbegin()));
        at.push_back((*m_through)[m_rowOf[i] * m_bucketCount + std::min(bucketOf.back(), m_bucketCount - 1)]);
    }
    // Whole cents all through: the account's sums said so.
    const QByteArray last = m_ends[qsizetype(std::min(bucketOf.back(), m_bucketCount - 1))].toLatin1();
    DaySums::each(m_ctx.db, DocumentQuery(m_transactions).where(DocumentKey::Account, m_ids[i]), values.front().day,
                  QString::fromLatin1(last), [&](const DaySums::SumView &sum) {
                      const QString day = QString::fromLatin1(sum.period);
                      const auto bucket = std::size_t(std::lower_bound(m_ends.cbegin(), m_ends.cend(), day) - m_ends.cbegin());
                      for (std::size_t k = 0; k < values.size(); ++k)
                          if (bucketOf[k] == bucket && values[k].day < day)
                              at[k] -= sum.cents;
                  });
}

// Without whole cents, the summed accounts' transactions are added up per bucket in one pass:
// everything through the first bucket's day, then each bucket's days. They come per account, in
// bucket order.
void NetWorthHistory::sumPerBucket()
{
    m_sums.resize(m_count * m_bucketCount);
    m_summed.resize(m_count * m_bucketCount);
    m_running.resize(m_count);
    std::size_t account = m_count, bucket = 0;
    for (const auto &t : sums::bucketTotalsByAccount(m_ctx.db, m_transactions, m_ends)) {
        if (account == m_count || t.key != m_ids[account]) {
            account = m_indexOf.value(t.key, m_count);
            bucket = 0;
        }
        if (account == m_count || m_daily[account])
            continue;
        while (bucket < m_bucketCount && m_ends[qsizetype(bucket)] != t.thenKey)
            ++bucket;
        if (bucket == m_bucketCount)
            continue;
        m_sums[account * m_bucketCount + bucket] = t.amount;
        m_summed[account * m_bucketCount + bucket] = 1;
    }
}

// Account `i`'s balance at the end of bucket `j`'s day. Asked bucket by bucket, in order.
double NetWorthHistory::balanceAt(std::size_t i, std::size_t j)
{
    const QString &key = m_ends[qsizetype(j)];
    if (m_daily[i]) {
        m_daily[i]->advance(key);
        return m_daily[i]->balance(0);
    }
    const double opening = m_accounts[i].openingBalance;
    if (m_through) {
        const auto &values = m_marks[i];
        const auto &from = m_markBucket[i];
        std::size_t &k = m_anchor[i];
        while (k < values.size() && from[k] <= j)
            ++k;
        // A value stands after its day's transactions.
        const qint64 now = (*m_through)[m_rowOf[i] * m_bucketCount + j];
        return k == 0 ? opening + double(now) / 100.0 : values[k - 1].value + double(now - m_throughMarks[i][k - 1]) / 100.0;
    }
    if (m_summed[i * m_bucketCount + j])
        m_running[i] += m_sums[i * m_bucketCount + j];
    return opening + m_running[i];
}

NetWorthHistory::Totals NetWorthHistory::totalsAt(std::size_t j)
{
    Totals totals;
    for (std::size_t i = 0; i < m_count; ++i) {
        const ChartAccount &account = m_accounts[i];
        const double balance = balanceAt(i, j);
        if (j < m_startBucket[i]) {
            totals.missing += totals.missing.empty() ? '[' : ',';
            totals.missing += m_names[i];
            // An account missing from any bucket misses the first: its name is noted there.
            if (j == 0 && !m_excludedSet.contains(account.name)) {
                m_excludedSet.insert(account.name);
                m_excluded.append(account.name);
            }
            continue;
        }
        ++totals.covered;
        const double b = roundCents(balance);
        addToTotals(account.kind, b, totals.assets, totals.debts);
        m_shown[i * m_bucketCount + j] = b;
        m_has[i * m_bucketCount + j] = 1;
    }
    totals.missing += totals.missing.empty() ? "[]" : "]";
    return totals;
}

void NetWorthHistory::writePoint(std::size_t j, const Totals &totals)
{
    const QString &key = m_ends[qsizetype(j)];
    std::string label;
    appendBucketLabel(label, m_buckets.days[j], m_buckets.monthly);
    std::string &tail = m_tails[j];
    tail = ",\"bucketKey\":";
    appendJsonString(tail, key);
    tail += ",\"label\":";
    tail += label;
    tail += '}';

    const bool complete = totals.missing == "[]";
    std::string &points = m_points;
    points += points.empty() ? '[' : ',';
    points += '{';
    if (totals.covered > 0) {
        appendField(points, "\"assets\":", roundCents(totals.assets));
        appendField(points, ",\"availableNetWorth\":", roundCents(totals.assets - totals.debts));
        points += ',';
    }
    points += "\"bucketKey\":";
    appendJsonString(points, key);
    points += ",\"coverage\":";
    if (complete) {
        points += "\"complete\"";
        if (m_firstComplete.isEmpty())
            m_firstComplete = key;
    } else {
        m_anyPartial = true;
        points += totals.covered > 0 ? "\"partial\"" : "\"none\"";
    }
    if (totals.covered > 0)
        appendField(points, ",\"debts\":", roundCents(totals.debts));
    points += ",\"label\":";
    points += label;
    points += ",\"missingAccountNames\":";
    points += totals.missing;
    if (complete)
        appendField(points, ",\"netWorth\":", roundCents(totals.assets - totals.debts));
    points += '}';
}

void NetWorthHistory::writeSeries(std::string &out) const
{
    static constexpr std::string_view kBalance = "{\"balance\":";
    out += "{\"accountSeries\":[";
    for (std::size_t i = 0; i < m_count; ++i) {
        if (i > 0)
            out += ',';
        out += "{\"accountId\":";
        appendJsonString(out, m_ids[i]);
        out += ",\"points\":[";
        // The points into room made once: thousands of small appends each checked their room.
        std::size_t room = 0;
        for (std::size_t j = 0; j < m_bucketCount; ++j)
            if (m_has[i * m_bucketCount + j])
                room += 1 + kBalance.size() + kJsonCentsMost + m_tails[j].size();
        const std::size_t start = out.size();
        out.resize(start + room);
        char *at = out.data() + start;
        bool first = true;
        for (std::size_t j = 0; j < m_bucketCount; ++j) {
            if (!m_has[i * m_bucketCount + j])
                continue;
            if (!std::exchange(first, false))
                *at++ = ',';
            at = std::copy(kBalance.begin(), kBalance.end(), at);
            at = writeRounded(at, m_shown[i * m_bucketCount + j]);
            at = std::copy(m_tails[j].begin(), m_tails[j].end(), at);
        }
        out.resize(std::size_t(at - out.data()));
        out += "]}";
    }
    out += ']';
}

std::string NetWorthHistory::writeAnswer(const QString &range) const
{
    std::size_t size = m_points.size() + 512 + m_count * 64;
    // As much as writeSeries makes room for, so that the text is never moved.
    for (const auto &tail : m_tails)
        size += (tail.size() + 12 + kJsonCentsMost) * m_count;
    std::string out;
    out.reserve(size);
    writeSeries(out);
    out += ",\"asOf\":";
    appendJsonString(out, m_asOfKey);
    if (!m_earliest.isEmpty()) {
        out += ",\"earliestEvidence\":";
        appendJsonString(out, m_earliest);
    }
    out += ",\"excludedAccountNames\":[";
    for (qsizetype i = 0; i < m_excluded.size(); ++i) {
        if (i > 0)
            out += ',';
        appendJsonString(out, m_excluded[i]);
    }
    out += ']';
    if (m_anyPartial && !m_firstComplete.isEmpty()) {
        out += ",\"firstCompleteBucketKey\":";
        appendJsonString(out, m_firstComplete);
    }
    out += ",\"historyPending\":false,\"points\":";
    out += m_points;
    out += ",\"range\":";
    appendJsonString(out, range);
    out += ",\"requestedStart\":";
    appendJsonString(out, dayKey(m_buckets.start));
    out += '}';
    return out;
}

} // namespace

TextResult getNetWorthHistory(CallContext &ctx, const QJsonObject &args)
{
    const QString range = args.value(u"range"_s).toString();
    const QDate asOf = dayOfKey(args.value(u"asOf"_s).toString());
    if (!asOf.isValid())
        return Unexpected(refuse(u"INVALID_DATE"_s, u"asOf must be a yyyy-MM-dd date"_s));
    if (!bucketsOf(range, asOf, asOf, false))
        return unknownRange();
    return NetWorthHistory(ctx, asOf).answer(range);
}

} // namespace fenlark::localbackend::accounts
