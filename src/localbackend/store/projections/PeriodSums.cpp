/*
 * Keeps totals of transactions per household, account and period, a period being the first 7 or 10
 * characters of the day, and reads ranges of them back. Writes reach `update`, which gathers
 * signed differences in memory; `flush` puts them in the table, `discard` drops them, and
 * `rebuild` fills the table again from the documents. The static readers turn their bounds into a
 * `Span` and go through the shared `each`, apart from `readCents`, which runs its own statement.
 * Writing and rebuilding both take an amount's cents and odd from `AccountSums::shareOf`, so the
 * two ways must stay in step.
 */
#include "localbackend/store/projections/PeriodSums.h"

#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/StoreSql.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/store/projections/AccountSums.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <tuple>

#include <QByteArray>

namespace fenlark::localbackend {

using namespace sql;

namespace {

// WITHOUT ROWID stores the rows in primary key order, so one account's months lie side by side and
// a range of them is one walk along the key. The upsert built in the constructor needs this key as
// its conflict target.
constexpr const char *kMonthSumsSchema =
    "CREATE TABLE IF NOT EXISTS document_month_sums (household TEXT NOT NULL, account TEXT NOT NULL, month TEXT NOT NULL, "
    "rows INTEGER NOT NULL, cents INTEGER NOT NULL, odd INTEGER NOT NULL, PRIMARY KEY (household, account, month)) WITHOUT ROWID";
constexpr const char *kDaySumsSchema =
    "CREATE TABLE IF NOT EXISTS document_day_sums (household TEXT NOT NULL, account TEXT NOT NULL, day TEXT NOT NULL, "
    "rows INTEGER NOT NULL, cents INTEGER NOT NULL, odd INTEGER NOT NULL, PRIMARY KEY (household, account, day)) WITHOUT ROWID";

// The days of the months `from` to `to`; "" the transactions without a day.
PeriodSums::Span monthSpan(const QString &from, const QString &to)
{
    // The bounds are compared as text, so "-31" serves for every month: "2024-02" to "2024-04"
    // gives the days "2024-02-01" to "2024-04-31", and no day of April sorts above that. An empty
    // bound stays empty, as "" with a suffix would no longer stand for the transactions without a
    // day.
    return {from, to, false, from.isEmpty() ? from : from + QStringLiteral("-01"), to.isEmpty() ? to : to + QStringLiteral("-31")};
}

} // namespace

PeriodSums::PeriodSums(const char *table, const char *column, const char *schema, qsizetype length)
    : m_table(table), m_schema(schema), m_length(length)
{
    const std::string t = table, c = column;
    // The parameters are numbered because each difference is used twice: as the value of a new
    // row, or added to the row already there. Their order, the key and then rows, cents and odd,
    // is the one in which `SumChanges` binds them.
    m_add = "INSERT INTO " + t + " (household, account, " + c + ", rows, cents, odd) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
            "ON CONFLICT (household, account, " + c + ") DO UPDATE SET rows = rows + ?4, cents = cents + ?5, odd = odd + ?6";
    // The row count alone decides: a period whose cents come to 0 stays as long as it still counts
    // transactions.
    m_drop = "DELETE FROM " + t + " WHERE household = ? AND account = ? AND " + c + " = ? AND rows <= 0";
    m_insert = "INSERT INTO " + t + " (household, account, " + c + ", rows, cents, odd) VALUES (?, ?, ?, ?, ?, ?)";
}

bool PeriodSums::follows(const QString &table) const { return table == kTransactions; }

KeyColumns PeriodSums::columns() const
{
    // These are the fields `update` computes from. Were one missing here, a write that changes
    // just that field would pass by and leave the sums stale.
    return kHouseholdColumn | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Day) | kAmountColumn;
}

std::vector<const char *> PeriodSums::schema() const { return {m_schema}; }

std::vector<const char *> PeriodSums::tables() const { return {m_table}; }

std::optional<SqliteError> PeriodSums::update(SqliteConnection &, const DocumentChange &change)
{
    const DocumentKeys *before = change.before, *after = change.after;
    const auto add = [&](const DocumentKeys &keys, qint64 rows, const AccountSums::Share &share, bool left) {
        m_changes.add({keys.household, keys.account, periodOf(keys.day)}, rows, share.cents, share.odd, left);
    };
    // A write that stays within one sum needs a single entry. It depends on the period length: a
    // move from "2024-03-02" to "2024-03-09" stays in the month "2024-03", but leaves one day's
    // sum for another's and so goes on to the two steps below.
    if (before && after && before->household == after->household && before->account == after->account
        && periodOf(before->day) == periodOf(after->day)) {
        if (before->amount == after->amount)
            return std::nullopt;
        const AccountSums::Share was = AccountSums::shareOf(before->amount), is = AccountSums::shareOf(after->amount);
        // The transaction is counted already, so the rows change by 0 and just the difference is
        // added: a share going from 1250 to 1000 cents adds -250. No row left, so no drop is asked
        // for.
        add(*after, 0, {is.cents - was.cents, is.odd - was.odd}, false);
        return std::nullopt;
    }
    // A removed document takes this step alone, a new one the next alone, and one that moves to
    // another sum takes both. Passing `left` as true has the old sum deleted at `flush` if this
    // was its last row.
    if (before) {
        const AccountSums::Share was = AccountSums::shareOf(before->amount);
        add(*before, -1, {-was.cents, -was.odd}, true);
    }
    if (after)
        add(*after, 1, AccountSums::shareOf(after->amount), false);
    return std::nullopt;
}

std::optional<SqliteError> PeriodSums::flush(SqliteConnection &db)
{
    // The gathered changes are forgotten even when a write fails, so calling this again does not
    // retry them; the returned error must be acted on.
    return m_changes.writeAll(db, m_add, m_drop);
}

void PeriodSums::discard() { m_changes.clear(); }

std::optional<SqliteError> PeriodSums::rebuild(SqliteConnection &db)
{
    // The table may exist already, with rows in it. It has to be empty before the plain INSERT
    // below, which would fail on a key that is still there.
    if (!db.exec(m_schema) || !db.exec((std::string("DELETE FROM ") + m_table).c_str()))
        return db.lastError();
    // From the key columns, added up the way a write adds them, as the bytes they are kept as.
    // The rows with a household and an account come in the table's key order through the
    // account index, so that a group ends where the next begins: neither a look-up per row nor
    // a sort. The few others (a missing key counts as "") are gathered apart and merged in.
    using Key = std::array<QByteArray, 3>;
    using Sum = std::array<qint64, 3>;
    std::vector<std::pair<Key, Sum>> ordered;
    std::map<Key, Sum> others;
    // SQL's `substr` counts from 1, so a length of 7 makes "2024-03" of "2024-03-15", the same
    // text `periodOf` gives. A NULL day stays NULL through `substr` and becomes '' here, the
    // period of no day.
    const std::string period = "coalesce(substr(day, 1, " + std::to_string(m_length) + "), '')";
    using Keys = std::array<QByteArrayView, 3>;
    // The key views handed to `groupOf` point into the statement's current row, so a group that is
    // kept must copy them, as `keyOf` does. The sum it returns is used up before the next step,
    // which matters because a later group may move the elements of `ordered`.
    const auto scan = [&](const std::string &sql, const std::function<Sum &(const Keys &)> &groupOf) -> std::optional<SqliteError> {
        SqliteStatement &statement = db.cached(sql);
        const Use use{statement};
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row) {
            Sum &sum = groupOf({statement.bytes(0), statement.bytes(1), statement.bytes(2)});
            const AccountSums::Share share = AccountSums::shareOf(statement.isNull(3) ? std::nullopt : std::optional<double>(statement.real(3)));
            sum[0] += 1;
            sum[1] += share.cents;
            sum[2] += share.odd;
        }
        // The loop ends both at the last row and on an error, and just the latter may stop the
        // rebuild.
        if (step == SqliteStatement::Step::Failed)
            return db.lastError();
        return std::nullopt;
    };
    const auto keyOf = [](const Keys &keys) { return Key{keys[0].toByteArray(), keys[1].toByteArray(), keys[2].toByteArray()}; };
    // Sorting by the whole day also sorts by its leading characters, so comparing with the last
    // group is enough. With months, the days "2024-03-01", "2024-03-20" and "2024-04-02" open two
    // groups, of two rows and one.
    if (auto error = scan("SELECT household, account, " + period + ", amount FROM documents WHERE tbl = 'transactions' "
                          "AND household IS NOT NULL AND account IS NOT NULL ORDER BY household, account, day",
                          [&](const Keys &keys) -> Sum & {
                              // Days without one and "" are one period, and come one after the other.
                              if (ordered.empty() || QByteArrayView(ordered.back().first[2]) != keys[2]
                                  || QByteArrayView(ordered.back().first[1]) != keys[1] || QByteArrayView(ordered.back().first[0]) != keys[0])
                                  ordered.emplace_back(keyOf(keys), Sum{});
                              return ordered.back().second;
                          }))
        return error;
    // With NULL read as '', these rows do not come in key order, hence the map, which finds a
    // group by key and keeps the groups sorted for the merge.
    if (auto error = scan("SELECT coalesce(household, ''), coalesce(account, ''), " + period + ", amount FROM documents "
                          "WHERE tbl = 'transactions' AND (household IS NULL OR account IS NULL)",
                          [&](const Keys &keys) -> Sum & { return others[keyOf(keys)]; }))
        return error;
    SqliteStatement &statement = db.cached(m_insert);
    const auto insert = [&](const Key &key, const Sum &sum) -> std::optional<SqliteError> {
        const Use use{statement};
        statement.bind(1, QByteArrayView(key[0])).bind(2, QByteArrayView(key[1])).bind(3, QByteArrayView(key[2]));
        statement.bind(4, sum[0]).bind(5, sum[1]).bind(6, sum[2]);
        if (!statement.run())
            return db.lastError();
        return std::nullopt;
    };
    // Both lists are sorted by the same key comparison, so one pass writes them in key order.
    // Everything in `others` below the current key goes first.
    auto other = others.begin();
    for (const auto &[key, sum] : ordered) {
        for (; other != others.end() && other->first < key; ++other)
            if (auto error = insert(other->first, other->second))
                return error;
        // A document whose account is "" and one whose account is missing share a key though they
        // came from different scans. Their sums must go in as one row, 2 rows and 1 making 3,
        // since a second INSERT of the key would fail.
        if (other != others.end() && other->first == key) {
            const Sum both{sum[0] + other->second[0], sum[1] + other->second[1], sum[2] + other->second[2]};
            ++other;
            if (auto error = insert(key, both))
                return error;
        } else if (auto error = insert(key, sum)) {
            return error;
        }
    }
    // What sorts after the last ordered key is still to be written, and so is all of `others` when
    // `ordered` is empty.
    for (; other != others.end(); ++other)
        if (auto error = insert(other->first, other->second))
            return error;
    return std::nullopt;
}

void PeriodSums::each(const LocalDocumentStore &store, const char *table, const char *column, const DocumentQuery &query,
                      const Span &span, const std::function<void(const SumView &)> &visit)
{
    // Without a household, or for another table, `visit` is not called and no failure is reported,
    // so a caller sees the same as for an empty range.
    if (!query.household || query.table != kTransactions)
        return;
    const auto account = std::find_if(query.equal.begin(), query.equal.end(), [](const auto &e) { return e.first == DocumentKey::Account; });
    const bool one = account != query.equal.end();
    // The few accounts left out are passed over as they come: a list in the SQL costs every row
    // a look-up.
    std::vector<QByteArray> outside;
    // Converted once to UTF-8, so that each row's account can be compared as bytes without making
    // a QString of it.
    for (const auto &id : query.outside)
        outside.push_back(id.toUtf8());
    // The household's accounts come from the sums per account.
    store.read({table, "document_sums"}, [&](const LocalDocumentStore::Reading &r) {
        // What a sum per account of the periods' days reads.
        DocumentRead read = readOf(query, true);
        read.columns = whereColumns(query) | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Day) | kAmountColumn;
        read.key = DocumentKey::Day;
        // The read is recorded in days, not periods, because it is the transactions' days that a
        // later write changes.
        read.low = span.low;
        read.high = span.high;
        r.record(std::move(read));
        const std::string c = "p." + std::string(column);
        // The numbers are fixed so that a bound can be left out: ?3 appears just when the span has
        // an end, and ?4 just for a single account. The binds below follow the same two conditions
        // and must change together with this text.
        const std::string periods = " AND " + c + (span.after ? " > ?2" : " >= ?2") + (span.to ? " AND " + c + " <= ?3" : "");
        // A household's accounts are taken from its sums per account, in their order, each a
        // range of its own: the periods of every account are not one range. CROSS JOIN keeps
        // that order of the loops.
        SqliteStatement &statement = r.db.cached(
            "SELECT p.account, " + c + ", p.rows, p.cents, p.odd FROM "
            + (one ? std::string(table) + " AS p WHERE p.household = ?1 AND p.account = ?4"
                   : "document_sums AS a CROSS JOIN " + std::string(table)
                         + " AS p ON p.household = a.household AND p.account = a.account WHERE a.tbl = 'transactions' AND a.household = ?1")
            + periods + (one ? " ORDER BY p.account, " : " ORDER BY a.account, ") + c);
        const Use use{statement};
        statement.bind(1, *query.household).bind(2, span.from);
        if (span.to)
            statement.bind(3, *span.to);
        if (one)
            statement.bind(4, account->second);
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row) {
            const QByteArrayView id = statement.bytes(0);
            if (!outside.empty() && std::find(outside.begin(), outside.end(), id) != outside.end())
                continue;
            visit({id, statement.bytes(1), statement.integer(2), statement.integer(3), statement.integer(4)});
        }
        // Rows passed to `visit` before the failure are not taken back.
        if (step == SqliteStatement::Step::Failed)
            r.fail("reading the sums per account and period");
    });
}

std::vector<PeriodSums::Sum> PeriodSums::read(const LocalDocumentStore &store, const char *table, const char *column,
                                              const DocumentQuery &query, const Span &span)
{
    std::vector<Sum> out;
    // The views end with each call, so the texts are copied into QStrings here.
    each(store, table, column, query, span, [&](const SumView &sum) {
        out.push_back({QString::fromUtf8(sum.account), QString::fromUtf8(sum.period), sum.rows, sum.cents, sum.odd});
    });
    return out;
}

// 7 is the length of "yyyy-MM". The table and column names are repeated in the static readers
// below and have to match.
MonthSums::MonthSums() : PeriodSums("document_month_sums", "month", kMonthSumsSchema, 7) {}

std::vector<PeriodSums::Sum> MonthSums::read(const LocalDocumentStore &store, const DocumentQuery &query, const QString &from, const QString &to)
{
    return PeriodSums::read(store, "document_month_sums", "month", query, monthSpan(from, to));
}

void MonthSums::each(const LocalDocumentStore &store, const DocumentQuery &query, const QString &from, const QString &to,
                     const std::function<void(const SumView &)> &visit)
{
    PeriodSums::each(store, "document_month_sums", "month", query, monthSpan(from, to), visit);
}

void MonthSums::readCents(const LocalDocumentStore &store, const DocumentQuery &query, const std::vector<QString> &accounts,
                          const QString &from, const QString &to, std::vector<MonthCents> &out)
{
    if (!query.household || query.table != kTransactions || accounts.empty())
        return;
    const Span span = monthSpan(from, to);
    store.read([&](const LocalDocumentStore::Reading &r) {
        // What a sum per account of the months' days reads, as `each` records it.
        DocumentRead read = readOf(query, true);
        read.columns = whereColumns(query) | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Day) | kAmountColumn;
        read.key = DocumentKey::Day;
        read.low = span.low;
        read.high = span.high;
        r.record(std::move(read));
        SqliteStatement &statement = r.db.cached("SELECT month, cents FROM document_month_sums WHERE household = ?1 AND account = ?2 "
                                                 "AND month >= ?3 AND month <= ?4 ORDER BY month");
        const Use use{statement};
        // Converted once for all accounts, and held in named arrays because the binds take views
        // of them that must outlive the steps.
        const QByteArray household = query.household->toUtf8(), first = from.toUtf8(), last = to.toUtf8();
        for (std::size_t i = 0; i < accounts.size(); ++i) {
            // One statement serves every account, and SQLite takes no new bindings on a statement
            // that was stepped and not reset.
            statement.reset();
            statement.bind(1, QByteArrayView(household)).bind(2, accounts[i]).bind(3, QByteArrayView(first)).bind(4, QByteArrayView(last));
            SqliteStatement::Step step;
            // The account is given as its index, so an account listed twice yields its months
            // twice, once under each index.
            while ((step = statement.step()) == SqliteStatement::Step::Row)
                out.push_back({std::uint32_t(i), std::int32_t(sums::monthNumber(statement.bytes(0))), statement.integer(1)});
            if (step == SqliteStatement::Step::Failed) {
                r.fail("reading the sums per account and month");
                return;
            }
        }
    });
}

// 10 is the length of "yyyy-MM-dd". Period and day are then the same text, which is why the spans
// below repeat their bounds as `low` and `high`.
DaySums::DaySums() : PeriodSums("document_day_sums", "day", kDaySumsSchema, 10) {}

std::vector<PeriodSums::Sum> DaySums::read(const LocalDocumentStore &store, const DocumentQuery &query, const QString &from, const QString &to)
{
    return PeriodSums::read(store, "document_day_sums", "day", query, {from, to, false, from, to});
}

void DaySums::each(const LocalDocumentStore &store, const DocumentQuery &query, const QString &from, const QString &to,
                   const std::function<void(const SumView &)> &visit)
{
    PeriodSums::each(store, "document_day_sums", "day", query, {from, to, false, from, to}, visit);
}

void DaySums::eachThrough(const LocalDocumentStore &store, const DocumentQuery &query, const QString &day,
                          const std::function<void(const SumView &)> &visit)
{
    // Being strictly after "" is what leaves out the transactions without a day, as every other
    // day sorts above it.
    PeriodSums::each(store, "document_day_sums", "day", query, {QString(), day, true, QString(), day}, visit);
}

void DaySums::eachAfter(const LocalDocumentStore &store, const DocumentQuery &query, const QString &day,
                        const std::function<void(const SumView &)> &visit)
{
    // Two reads, because "" sorts below every day and cannot be part of an open range above `day`.
    // The second span, from "" to "", matches that period alone. Account order starts over with
    // it, so an account can turn up in both.
    PeriodSums::each(store, "document_day_sums", "day", query, {day, std::nullopt, true, day, std::nullopt}, visit);
    PeriodSums::each(store, "document_day_sums", "day", query, {QString(), QString(), false, QString(), QString()}, visit);
}

void DaySums::eachFrom(const LocalDocumentStore &store, const DocumentQuery &query, const QString &day,
                       const std::function<void(const SumView &)> &visit)
{
    // With `after` false the range begins at `day` itself; for a `day` other than "" the undated
    // sums come from the second read alone.
    PeriodSums::each(store, "document_day_sums", "day", query, {day, std::nullopt, false, day, std::nullopt}, visit);
    PeriodSums::each(store, "document_day_sums", "day", query, {QString(), QString(), false, QString(), QString()}, visit);
}

} // namespace fenlark::localbackend
