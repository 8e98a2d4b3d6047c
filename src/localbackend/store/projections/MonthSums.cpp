/*
 * Keeps, for each household, account and month, how many transactions there are and their totals
 * in cents and odd, so a range of months can be read without adding up the documents. A write
 * reaches update, which turns the keys before and after it into signed differences on the stored
 * row; rebuild computes the same rows afresh from the documents. The two must split amounts and
 * cut months alike, or a rebuilt table would differ from a maintained one. Reading goes through
 * each, which streams the rows in order, and read collects them into a list.
 */
#include "localbackend/store/projections/MonthSums.h"

#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/StoreSql.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/store/projections/AccountSums.h"

#include <array>
#include <map>
#include <tuple>

namespace fenlark::localbackend {

using namespace sql;

namespace {

// "2024-03-17" gives "2024-03", and an empty day gives an empty month. The substr in rebuild has
// to cut at the same length.
QString monthKeyOf(const QString &day) { return day.left(7); }

// The primary key is also the conflict target of the upsert in update. As its columns refuse NULL,
// rebuild turns missing keys into empty strings.
constexpr const char *kMonthSumsSchema =
    "CREATE TABLE IF NOT EXISTS document_month_sums (household TEXT NOT NULL, account TEXT NOT NULL, month TEXT NOT NULL, "
    "rows INTEGER NOT NULL, cents INTEGER NOT NULL, odd INTEGER NOT NULL, PRIMARY KEY (household, account, month)) WITHOUT ROWID";

} // namespace

bool MonthSums::follows(const QString &table) const { return table == kTransactions; }

KeyColumns MonthSums::columns() const
{
    return kHouseholdColumn | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Day) | kAmountColumn;
}

std::vector<const char *> MonthSums::schema() const { return {kMonthSumsSchema}; }

std::vector<const char *> MonthSums::tables() const { return {"document_month_sums"}; }

std::optional<SqliteError> MonthSums::update(SqliteConnection &db, const DocumentChange &change)
{
    const DocumentKeys *before = change.before, *after = change.after;
    // Rows and share are differences and may be negative. A group without a row starts with them,
    // any other has them added; the numbered parameters let both branches use one set of bindings.
    const auto add = [&](const DocumentKeys &keys, qint64 rows, const AccountSums::Share &share) -> std::optional<SqliteError> {
        SqliteStatement &statement = db.cached(
            "INSERT INTO document_month_sums (household, account, month, rows, cents, odd) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
            "ON CONFLICT (household, account, month) DO UPDATE SET rows = rows + ?4, cents = cents + ?5, odd = odd + ?6");
        const Use use{statement};
        statement.bind(1, keys.household).bind(2, keys.account).bind(3, monthKeyOf(keys.day)).bind(4, rows).bind(5, share.cents).bind(6, share.odd);
        if (!statement.run())
            return db.lastError();
        return std::nullopt;
    };
    // The document stays in its group, so only the difference in amount is written and the row
    // count is left alone: shares of 1000 and then 1250 cents add 250.
    if (before && after && before->household == after->household && before->account == after->account
        && monthKeyOf(before->day) == monthKeyOf(after->day)) {
        if (before->amount == after->amount)
            return std::nullopt;
        const AccountSums::Share was = AccountSums::shareOf(before->amount), is = AccountSums::shareOf(after->amount);
        return add(*after, 0, {is.cents - was.cents, is.odd - was.odd});
    }
    // A deletion has only a before, an insertion only an after. A document that changes group has
    // both: it is taken out of the old group here and added to the new one below.
    if (before) {
        const AccountSums::Share was = AccountSums::shareOf(before->amount);
        if (auto error = add(*before, -1, {-was.cents, -was.odd}))
            return error;
        // Has to follow the subtraction, which may have brought the count to 0; otherwise a month
        // without transactions would still be read as a row.
        SqliteStatement &statement =
            db.cached("DELETE FROM document_month_sums WHERE household = ? AND account = ? AND month = ? AND rows <= 0");
        const Use use{statement};
        statement.bind(1, before->household).bind(2, before->account).bind(3, monthKeyOf(before->day));
        if (!statement.run())
            return db.lastError();
    }
    if (after)
        return add(*after, 1, AccountSums::shareOf(after->amount));
    return std::nullopt;
}

std::optional<SqliteError> MonthSums::rebuild(SqliteConnection &db)
{
    if (!db.exec(kMonthSumsSchema) || !db.exec("DELETE FROM document_month_sums"))
        return db.lastError();
    // From the key columns, added up the way a write adds them.
    std::map<std::tuple<QString, QString, QString>, std::array<qint64, 3>> sums;
    {
        SqliteStatement &statement = db.cached("SELECT coalesce(household, ''), coalesce(account, ''), coalesce(substr(day, 1, 7), ''), "
                                               "amount FROM documents WHERE tbl = 'transactions'");
        const Use use{statement};
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row) {
            // A NULL amount is passed on as absent, not as 0, leaving shareOf to decide what it
            // counts.
            const AccountSums::Share share = AccountSums::shareOf(statement.isNull(3) ? std::nullopt : std::optional<double>(statement.real(3)));
            auto &sum = sums[{statement.text(0), statement.text(1), statement.text(2)}];
            sum[0] += 1;
            sum[1] += share.cents;
            sum[2] += share.odd;
        }
        // The loop also ends on a failed step; without this check, sums of only some documents
        // would be stored.
        if (step == SqliteStatement::Step::Failed)
            return db.lastError();
    }
    for (const auto &[group, sum] : sums) {
        SqliteStatement &statement = db.cached("INSERT INTO document_month_sums (household, account, month, rows, cents, odd) "
                                               "VALUES (?, ?, ?, ?, ?, ?)");
        const Use use{statement};
        statement.bind(1, std::get<0>(group)).bind(2, std::get<1>(group)).bind(3, std::get<2>(group));
        statement.bind(4, sum[0]).bind(5, sum[1]).bind(6, sum[2]);
        if (!statement.run())
            return db.lastError();
    }
    return std::nullopt;
}

std::vector<MonthSums::Sum> MonthSums::read(const LocalDocumentStore &store, const DocumentQuery &query, const QString &from, const QString &to)
{
    std::vector<Sum> out;
    each(store, query, from, to, [&](const SumView &sum) {
        out.push_back({QString::fromUtf8(sum.account), QString::fromUtf8(sum.month), sum.rows, sum.cents, sum.odd});
    });
    return out;
}

void MonthSums::each(const LocalDocumentStore &store, const DocumentQuery &query, const QString &from, const QString &to,
                     const std::function<void(const SumView &)> &visit)
{
    if (!query.household || query.table != kTransactions)
        return;
    store.read([&](const LocalDocumentStore::Reading &r) {
        // What a sum per account of the months' days reads.
        DocumentRead read = readOf(query, true);
        read.columns = whereColumns(query) | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Day) | kAmountColumn;
        read.key = DocumentKey::Day;
        // The bounds are days: months "2024-02" to "2024-04" become "2024-02-01" to "2024-04-31".
        // That last day need not exist, as it sorts after every real day of its month.
        read.low = from + QStringLiteral("-01");
        read.high = to + QStringLiteral("-31");
        r.record(std::move(read));
        const bool outside = !query.outside.empty();
        // Excluded accounts travel as one JSON parameter, so the statement has just two texts
        // however many there are, and the fourth parameter exists only in the longer one.
        SqliteStatement &statement = r.db.cached(
            std::string("SELECT account, month, rows, cents, odd FROM document_month_sums WHERE household = ? "
                        "AND month >= ? AND month <= ?")
            + (outside ? " AND account NOT IN (SELECT value FROM json_each(?))" : "") + " ORDER BY account, month");
        const Use use{statement};
        statement.bind(1, *query.household).bind(2, from).bind(3, to);
        if (outside)
            statement.bind(4, jsonList(query.outside));
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row)
            visit({statement.bytes(0), statement.bytes(1), statement.integer(2), statement.integer(3), statement.integer(4)});
        // Rows before the failure have already been handed to the visitor.
        if (step == SqliteStatement::Step::Failed)
            r.fail("reading the sums per account and month");
    });
}

} // namespace fenlark::localbackend
