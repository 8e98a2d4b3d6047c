#include "localbackend/store/DocumentSums.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/StoreSql.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/store/projections/PeriodSums.h"

#include <sqlite3.h>

#include <QDate>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::sums {

using namespace sql;

namespace {

// A read of the documents' own indexes: what the projections hold back from the transaction
// under way can wait, unless the query finds its rows through the text and tag indexes.
void readDocuments(const LocalDocumentStore &store, const DocumentQuery &query,
                   const std::function<void(const LocalDocumentStore::Reading &)> &work)
{
    if (query.match)
        store.read(work);
    else
        store.read(LocalDocumentStore::KeptTables{}, work);
}

// bucket_sums(day, amount, ends): one group's sums per bucket. The bucket ends, rising days back
// to back in one text, are the same for every row; a document goes to the first end on or after
// its day, one after the last end to none. The answer is a blob of BucketSum, one per bucket that
// got a document, in bucket order. Amounts are added in the order SQLite hands the rows over, as
// a sum would; the account index hands them over by day.
constexpr qsizetype kDayKeyLength = 10;

struct BucketSum {
    qint32 bucket;
    double sum;
};

struct BucketSums {
    std::vector<double> sums;
    std::vector<unsigned char> used;
    int bucket = 0; // where the last day went: the next one is mostly there or a little later
};

// `day` compared with the end `end` (kDayKeyLength characters).
int compareDay(const char *end, const char *day, int dayLength)
{
    if (dayLength == kDayKeyLength)
        return std::memcmp(end, day, kDayKeyLength);
    const int common = std::memcmp(end, day, std::size_t(std::min<int>(kDayKeyLength, dayLength)));
    return common != 0 ? common : int(kDayKeyLength) - dayLength;
}

void bucketSumsStep(sqlite3_context *context, int, sqlite3_value **argv)
{
    auto **state = static_cast<BucketSums **>(sqlite3_aggregate_context(context, sizeof(BucketSums *)));
    if (!state) {
        sqlite3_result_error_nomem(context);
        return;
    }
    const char *ends = reinterpret_cast<const char *>(sqlite3_value_text(argv[2]));
    const int count = ends ? int(sqlite3_value_bytes(argv[2]) / kDayKeyLength) : 0;
    if (!*state)
        *state = new BucketSums{std::vector<double>(std::size_t(count)), std::vector<unsigned char>(std::size_t(count))};
    BucketSums &s = **state;
    const auto *dayText = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const char *day = dayText ? dayText : "";
    const int dayLength = dayText ? sqlite3_value_bytes(argv[0]) : 0;
    const auto endAt = [&](int i) { return ends + qsizetype(i) * kDayKeyLength; };
    int bucket = s.bucket;
    if (bucket > 0 && compareDay(endAt(bucket - 1), day, dayLength) >= 0)
        bucket = 0; // an earlier day than the last one: look from the start
    while (bucket < count && compareDay(endAt(bucket), day, dayLength) < 0)
        ++bucket;
    if (bucket == count)
        return;
    s.bucket = bucket;
    s.sums[std::size_t(bucket)] += sqlite3_value_double(argv[1]);
    s.used[std::size_t(bucket)] = 1;
}

void bucketSumsFinal(sqlite3_context *context)
{
    auto **state = static_cast<BucketSums **>(sqlite3_aggregate_context(context, 0));
    if (!state || !*state) {
        sqlite3_result_null(context);
        return;
    }
    const std::unique_ptr<BucketSums> sums(*state);
    *state = nullptr;
    std::vector<BucketSum> out;
    for (std::size_t i = 0; i < sums->sums.size(); ++i)
        if (sums->used[i])
            out.push_back({qint32(i), sums->sums[i]});
    sqlite3_result_blob(context, out.data(), int(out.size() * sizeof(BucketSum)), SQLITE_TRANSIENT);
}

// How one of the sums by account and bucket reads: through which index, what it adds up, the
// first bucket it hands back, and what a failure says.
struct BucketSumsRead {
    const char *index;
    const char *amount;
    qsizetype firstBucket;
    const char *what;
    const char *badEnd;
};

std::vector<Total> bucketSumsByAccount(const LocalDocumentStore &store, const DocumentQuery &query, const QStringList &bucketEnds,
                                       const BucketSumsRead &how)
{
    std::vector<Total> out;
    readDocuments(store, query, [&](const LocalDocumentStore::Reading &r) {
        QByteArray ends;
        for (const auto &end : bucketEnds) {
            if (end.size() != kDayKeyLength) {
                r.fail(how.badEnd);
                return;
            }
            ends += end.toLatin1();
        }
        DocumentRead read = readOf(query, true);
        read.columns = whereColumns(query) | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Day) | kAmountColumn;
        r.record(std::move(read));
        const Where where = whereOf(query);
        // The buckets are filled inside SQLite, which hands back one row per account. The ends are
        // ?1, ahead of the WHERE clause's values.
        SqliteStatement &statement = r.db.cached(std::string("SELECT account, bucket_sums(day, ") + how.amount
                                                 + ", ?1) FROM documents INDEXED BY " + how.index + where.sql
                                                 + " AND account IS NOT NULL GROUP BY account ORDER BY account");
        const Use use{statement};
        statement.bind(1, QByteArrayView(ends));
        bindAll(statement, where.values, 2);
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row) {
            const QString account = statement.text(0);
            const QByteArrayView sums = statement.bytes(1);
            for (qsizetype at = 0; at + qsizetype(sizeof(BucketSum)) <= sums.size(); at += qsizetype(sizeof(BucketSum))) {
                BucketSum sum;
                std::memcpy(&sum, sums.data() + at, sizeof(BucketSum));
                if (qsizetype(sum.bucket) >= how.firstBucket)
                    out.push_back({account, bucketEnds[sum.bucket], sum.sum});
            }
        }
        if (step == SqliteStatement::Step::Failed)
            r.fail(how.what);
    });
    return out;
}

// A document that is, or was, on a later day than `day` or on none.
void recordAfter(const LocalDocumentStore::Reading &r, const DocumentQuery &query, const QString &day)
{
    DocumentRead read = readOf(query, true);
    read.columns = whereColumns(query) | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Day) | kAmountColumn;
    read.key = DocumentKey::Day;
    read.low = day;
    read.high.reset();
    r.record(read);
    read.low = read.high = QString();
    r.record(std::move(read));
}

// Whether the kept sums per account and period answer the query: a household's transactions,
// of one account at most, with nothing else asked.
bool keptSumsAnswer(const DocumentQuery &query)
{
    return query.table == kTransactions && query.household && !query.match && !query.after && !query.dayFrom && !query.dayTo
        && query.present.empty()
        && (query.equal.empty() || (query.equal.size() == 1 && query.equal.front().first == DocumentKey::Account));
}

} // namespace

int monthNumber(const QDate &day) { return day.year() * 12 + day.month() - 1; }

int monthNumber(QByteArrayView key)
{
    if (key.size() != 7 || key[4] != '-')
        return -1;
    int year = 0, month = 0;
    for (qsizetype i = 0; i < 7; ++i) {
        if (i == 4)
            continue;
        if (key[i] < '0' || key[i] > '9')
            return -1;
        (i < 4 ? year : month) = (i < 4 ? year : month) * 10 + (key[i] - '0');
    }
    return month >= 1 && month <= 12 ? year * 12 + month - 1 : -1;
}

QString monthKeyOf(int number) { return QString::asprintf("%04d-%02d", number / 12, number % 12 + 1); }

std::optional<MonthSplit> splitByMonth(const QStringList &bucketEnds)
{
    MonthSplit split;
    auto &cut = split.cutDays;
    auto &bucketOfMonth = split.bucketOfMonth;
    int &firstMonth = split.firstMonth;
    const auto addCut = [&](const QDate &from, const QDate &to) {
        if (!cut.empty() && cut.back().second.addDays(1) == from)
            cut.back().second = to;
        else
            cut.emplace_back(from, to);
    };
    if (bucketEnds.isEmpty())
        return split;
    QDate to = dayOfKey(bucketEnds.first());
    if (!to.isValid())
        return std::nullopt;
    for (qsizetype b = 1; b < bucketEnds.size(); ++b) {
        const QDate from = to.addDays(1);
        to = dayOfKey(bucketEnds[b]);
        if (!to.isValid())
            return std::nullopt;
        if (from > to)
            continue;
        QDate first(from.year(), from.month(), 1);
        if (first < from)
            first = first.addMonths(1);
        const QDate last = to.day() == to.daysInMonth() ? to : QDate(to.year(), to.month(), 1).addDays(-1);
        if (first > last) {
            addCut(from, to);
            continue;
        }
        if (from < first)
            addCut(from, first.addDays(-1));
        if (bucketOfMonth.empty())
            firstMonth = monthNumber(first);
        bucketOfMonth.resize(std::size_t(monthNumber(last) - firstMonth + 1), -1);
        std::fill(bucketOfMonth.begin() + (monthNumber(first) - firstMonth), bucketOfMonth.end(), b);
        if (last < to)
            addCut(last.addDays(1), to);
    }
    return split;
}

bool addFunctions(SqliteConnection &db) { return db.addAggregate("bucket_sums", 3, nullptr, bucketSumsStep, bucketSumsFinal); }

std::vector<Total> totals(const LocalDocumentStore &store, const DocumentQuery &query, DocumentKey by, std::optional<DocumentKey> thenBy)
{
    std::vector<Total> out;
    readDocuments(store, query, [&](const LocalDocumentStore::Reading &r) {
        DocumentRead read = readOf(query, true);
        read.columns = whereColumns(query) | keyColumn(by) | (thenBy ? keyColumn(*thenBy) : 0) | kAmountColumn;
        r.record(std::move(read));
        const Where where = whereOf(query);
        const std::string groups = thenBy ? std::string(columnOf(by)) + ", " + columnOf(*thenBy) : std::string(columnOf(by));
        SqliteStatement &statement = r.db.cached("SELECT " + groups + (thenBy ? "" : ", NULL") + ", total(amount) FROM documents"
                                                 + where.sql + " GROUP BY " + groups + " ORDER BY " + groups);
        const Use use{statement};
        bindAll(statement, where.values);
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row)
            out.push_back({statement.text(0), statement.text(1), statement.real(2)});
        if (step == SqliteStatement::Step::Failed)
            r.fail("adding up amounts");
    });
    return out;
}

double amountAfter(const LocalDocumentStore &store, const DocumentQuery &query, const QString &day)
{
    double sum = 0;
    readDocuments(store, query, [&](const LocalDocumentStore::Reading &r) {
        recordAfter(r, query, day);
        const Where where = whereOf(query);
        // Apart, so that each is a range of the account index.
        for (const bool later : {true, false}) {
            SqliteStatement &statement = r.db.cached("SELECT total(amount) FROM documents INDEXED BY documents_by_account" + where.sql
                                                     + " AND account IS NOT NULL" + (later ? " AND day > ?" : " AND day IS NULL"));
            const Use use{statement};
            bindAll(statement, where.values);
            if (later)
                statement.bind(int(where.values.size()) + 1, day);
            if (statement.step() != SqliteStatement::Step::Row) {
                r.fail("adding up amounts after a day");
                sum = 0;
                return;
            }
            sum += statement.real(0);
        }
    });
    return sum;
}

std::vector<Total> bucketTotalsByAccount(const LocalDocumentStore &store, DocumentQuery query, const QStringList &bucketEnds)
{
    if (bucketEnds.isEmpty())
        return {};
    query.dayTo = query.dayTo ? std::min(*query.dayTo, bucketEnds.last()) : bucketEnds.last();
    // The account index holds every column read here and is read in its own order, so each
    // document is looked at once and grouped without a sort.
    return bucketSumsByAccount(store, query, bucketEnds,
                               {"documents_by_account", "amount", 0, "adding up amounts by bucket",
                                "adding up amounts by bucket: a bucket end is not a day"});
}

std::vector<Total> bucketCentsByAccount(const LocalDocumentStore &store, DocumentQuery query, const QStringList &bucketEnds)
{
    if (bucketEnds.size() < 2)
        return {};
    // Whole months a bucket holds come from the sums by month, and the other days from the sums by
    // day, when those answer the query.
    const bool kept = keptSumsAnswer(query);
    // The first end's own day goes to the first bucket, which is left out.
    query.dayFrom = query.dayFrom ? std::max(*query.dayFrom, bucketEnds.first()) : bucketEnds.first();
    query.dayTo = query.dayTo ? std::min(*query.dayTo, bucketEnds.last()) : bucketEnds.last();
    // The day index holds every column read here; the range's rows are few, so their sort by
    // account costs little. Sums of whole cents do not depend on the order they come in.
    const BucketSumsRead byDay{"documents_by_day", "round(amount * 100)", 1, "adding up cents by bucket",
                               "adding up cents by bucket: a bucket end is not a day"};
    if (!kept)
        return bucketSumsByAccount(store, query, bucketEnds, byDay);

    const auto split = splitByMonth(bucketEnds);
    if (!split)
        return bucketSumsByAccount(store, query, bucketEnds, byDay); // which says what is wrong
    const auto &cut = split->cutDays;
    const auto &bucketOfMonth = split->bucketOfMonth;
    const int firstMonth = split->firstMonth;
    std::vector<Total> out;
    if (!bucketOfMonth.empty()) {
        bool odd = false;
        QString account;
        QByteArray accountBytes;
        out.reserve(bucketOfMonth.size() * 16);
        MonthSums::each(store, query, monthKeyOf(firstMonth), monthKeyOf(firstMonth + int(bucketOfMonth.size()) - 1),
                        [&](const MonthSums::SumView &sum) {
                            // An amount that is not whole cents is rounded one by one, which only its day gives.
                            odd = odd || sum.odd > 0;
                            const int month = monthNumber(sum.period) - firstMonth;
                            if (odd || sum.account.isEmpty() || month < 0 || std::size_t(month) >= bucketOfMonth.size()
                                || bucketOfMonth[std::size_t(month)] < 0)
                                return;
                            // The sums come in account order: one text for each account's run.
                            if (sum.account != QByteArrayView(accountBytes)) {
                                accountBytes = sum.account.toByteArray();
                                account = QString::fromUtf8(accountBytes);
                            }
                            out.push_back({account, bucketEnds[bucketOfMonth[std::size_t(month)]], double(sum.cents)});
                        });
        if (odd)
            return bucketSumsByAccount(store, query, bucketEnds, byDay);
    }
    // Each day of a cut goes to the first end on or after it.
    std::vector<QByteArray> ends;
    for (const auto &end : bucketEnds)
        ends.push_back(end.toLatin1());
    bool odd = false;
    QString account;
    QByteArray accountBytes;
    for (const auto &[from, to] : cut) {
        DaySums::each(store, query, dayKey(from), dayKey(to), [&](const DaySums::SumView &sum) {
            odd = odd || sum.odd > 0;
            if (odd || sum.account.isEmpty())
                return;
            const auto end = std::lower_bound(ends.begin(), ends.end(), sum.period,
                                              [](const QByteArray &e, QByteArrayView day) { return QByteArrayView(e) < day; });
            if (end == ends.end())
                return;
            if (sum.account != QByteArrayView(accountBytes)) {
                accountBytes = sum.account.toByteArray();
                account = QString::fromUtf8(accountBytes);
            }
            out.push_back({account, bucketEnds[qsizetype(end - ends.begin())], double(sum.cents)});
        });
        if (odd)
            return bucketSumsByAccount(store, query, bucketEnds, byDay);
    }
    return out;
}

std::vector<Total> dayTotals(const LocalDocumentStore &store, const DocumentQuery &query, const QString &day)
{
    if (keptSumsAnswer(query)) {
        std::vector<Total> out;
        bool odd = false;
        DaySums::eachThrough(store, query, day, [&](const DaySums::SumView &sum) {
            odd = odd || sum.odd > 0;
            if (!odd)
                out.push_back({QString::fromUtf8(sum.period), QString::fromUtf8(sum.account), double(sum.cents) / 100.0});
        });
        if (!odd) {
            // They come by account.
            std::stable_sort(out.begin(), out.end(), [](const Total &a, const Total &b) { return a.key < b.key; });
            return out;
        }
    }
    return totals(store, DocumentQuery(query).days({}, day), DocumentKey::Day, DocumentKey::Account);
}

std::vector<Total> centsAfterByAccount(const LocalDocumentStore &store, const DocumentQuery &query, const QString &day)
{
    std::vector<Total> out;
    // The days after it and no day, from the sums by day, unless an amount there is not whole
    // cents: those are rounded one by one, which only the documents give.
    if (keptSumsAnswer(query)) {
        std::map<QByteArray, qint64> cents;
        bool odd = false;
        const auto add = [&](const DaySums::SumView &sum) {
            odd = odd || sum.odd > 0;
            if (!odd)
                cents[sum.account.toByteArray()] += sum.cents;
        };
        DaySums::eachAfter(store, query, day, add);
        if (!odd) {
            for (const auto &[account, sum] : cents)
                out.push_back({QString::fromUtf8(account), QString(), double(sum)});
            return out;
        }
    }
    readDocuments(store, query, [&](const LocalDocumentStore::Reading &r) {
        recordAfter(r, query, day);
        const Where where = whereOf(query);
        std::map<QString, double> sums;
        // Apart, so that each is a range of the day index.
        for (const bool later : {true, false}) {
            SqliteStatement &statement = r.db.cached("SELECT account, total(round(amount * 100)) FROM documents INDEXED BY documents_by_day"
                                                     + where.sql + (later ? " AND day > ?" : " AND day IS NULL") + " GROUP BY account");
            const Use use{statement};
            bindAll(statement, where.values);
            if (later)
                statement.bind(int(where.values.size()) + 1, day);
            SqliteStatement::Step step;
            while ((step = statement.step()) == SqliteStatement::Step::Row)
                sums[statement.text(0)] += statement.real(1);
            if (step == SqliteStatement::Step::Failed) {
                r.fail("adding up cents after a day");
                return;
            }
        }
        for (const auto &[account, cents] : sums)
            out.push_back({account, QString(), cents});
    });
    return out;
}

void eachRowKey(const LocalDocumentStore &store, DocumentQuery query, const std::function<void(const RowKey &)> &visit)
{
    readDocuments(store, query, [&](const LocalDocumentStore::Reading &r) {
        // Newest first: the order of the day index, which holds every column read here.
        query.newestFirst = true;
        DocumentRead read = readOf(query, true);
        read.columns = whereColumns(query) | keyColumn(DocumentKey::Id) | keyColumn(DocumentKey::Account)
            | keyColumn(DocumentKey::Day) | kAmountColumn;
        r.record(std::move(read));
        const Where where = whereOf(query);
        SqliteStatement &statement = r.db.cached("SELECT id, account, day, amount FROM documents" + where.sql + orderOf(query));
        const Use use{statement};
        bindAll(statement, where.values);
        bindLimit(statement, query, where);
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row)
            visit({statement.bytes(0), statement.bytes(1), statement.bytes(2),
                   statement.isNull(3) ? std::nullopt : std::optional<double>(statement.real(3))});
        if (step == SqliteStatement::Step::Failed)
            r.fail("listing the keys of documents");
    });
}

qint64 countWithList(const LocalDocumentStore &store, const DocumentQuery &query, const QString &field)
{
    qint64 out = 0;
    readDocuments(store, query, [&](const LocalDocumentStore::Reading &r) {
        r.record(readOf(query));
        const Where where = whereOf(query);
        // The text search spares the JSON reading of the bodies that cannot hold the field at all.
        SqliteStatement &statement = r.db.cached("SELECT count(*) FROM documents" + where.sql + " AND instr(body, ?"
                                                 + std::to_string(where.values.size() + 1) + ") > 0 AND json_array_length(body, ?"
                                                 + std::to_string(where.values.size() + 2) + ") > 0");
        const Use use{statement};
        bindAll(statement, where.values);
        statement.bind(int(where.values.size()) + 1, u"\"%1\""_s.arg(field)).bind(int(where.values.size()) + 2, u"$.\"%1\""_s.arg(field));
        if (statement.step() != SqliteStatement::Step::Row)
            r.fail("counting documents with a list");
        else
            out = statement.integer(0);
    });
    return out;
}

} // namespace fenlark::localbackend::sums
