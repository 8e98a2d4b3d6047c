/*
 * Keeps a running row count, cent total and odd-amount count per table, household and account, and
 * answers balance queries from them. `update` turns a document's before and after keys into
 * differences held in memory, and `flush` adds them to document_sums. `discard` drops differences
 * that were not written. `rebuild` recomputes the table from the documents' key columns using the
 * same `shareOf`, so both paths must keep agreeing on what an amount contributes.
 */
#include "localbackend/store/projections/AccountSums.h"

#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/StoreSql.h"
#include "localbackend/store/TableNames.h"

#include <array>
#include <cmath>
#include <map>

namespace fenlark::localbackend {

using namespace sql;

namespace {

constexpr const char *kSumsSchema =
    "CREATE TABLE IF NOT EXISTS document_sums (tbl TEXT NOT NULL, household TEXT NOT NULL, account TEXT NOT NULL, "
    "rows INTEGER NOT NULL, cents INTEGER NOT NULL, odd INTEGER NOT NULL, PRIMARY KEY (tbl, household, account)) WITHOUT ROWID";

} // namespace

// 12.34 gives {1234, 0} and 0.125 gives {0, 1}. A missing amount gives {0, 0}, yet its document
// still counts as a row.
AccountSums::Share AccountSums::shareOf(const std::optional<double> &amount)
{
    if (!amount)
        return {};
    if (!isWholeCents(*amount))
        return {0, 1};
    return {centsOf(*amount), 0};
}

bool AccountSums::isWholeCents(double amount)
{
    // Beyond a trillion a double no longer holds every cent; such an amount is summed as it is.
    if (!std::isfinite(amount) || std::abs(amount) > 1e12)
        return false;
    const double cents = amount * 100.0;
    // Binary fractions rarely land on a whole number: 0.29 * 100 is slightly under 29, so an exact
    // comparison would refuse ordinary amounts. The tolerance lets that through and still refuses
    // 0.125, which is half a cent off.
    return std::abs(cents - std::nearbyint(cents)) < 1e-6;
}

bool AccountSums::follows(const QString &table) const { return table == kTransactions; }

KeyColumns AccountSums::columns() const { return kHouseholdColumn | keyColumn(DocumentKey::Account) | kAmountColumn; }

std::vector<const char *> AccountSums::schema() const { return {kSumsSchema}; }

std::vector<const char *> AccountSums::tables() const { return {"document_sums"}; }

// Writes nothing to the database itself; the differences wait in m_changes until `flush` or
// `discard`.
std::optional<SqliteError> AccountSums::update(SqliteConnection &, const DocumentChange &change)
{
    const DocumentKeys *before = change.before, *after = change.after;
    const auto add = [&](const DocumentKeys &keys, qint64 rows, const Share &share, bool left) {
        m_changes.add({change.table, keys.household, keys.account}, rows, share.cents, share.odd, left);
    };
    // The document stays in its group, so the row count does not move. Going from 12.34 to 12.345
    // adds -1234 cents and one odd amount.
    if (before && after && before->household == after->household && before->account == after->account) {
        if (before->amount == after->amount)
            return std::nullopt;
        const Share was = shareOf(before->amount), is = shareOf(after->amount);
        add(*after, 0, {is.cents - was.cents, is.odd - was.odd}, false);
    } else {
        // A document that is new, deleted or moved to another account or household takes its old
        // share out of one group and puts its new share into the other. Only this removal passes
        // `left` as true, since it alone can empty a group.
        if (before) {
            const Share was = shareOf(before->amount);
            add(*before, -1, {-was.cents, -was.odd}, true);
        }
        if (after)
            add(*after, 1, shareOf(after->amount), false);
    }
    return std::nullopt;
}

std::optional<SqliteError> AccountSums::flush(SqliteConnection &db)
{
    // The values are differences, not totals: a group without a row starts from them, and an
    // existing row has them added.
    static const std::string add =
        "INSERT INTO document_sums (tbl, household, account, rows, cents, odd) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
        "ON CONFLICT (tbl, household, account) DO UPDATE SET rows = rows + ?4, cents = cents + ?5, odd = odd + ?6";
    // The test on `rows` keeps a group that a document left while others remain.
    static const std::string drop = "DELETE FROM document_sums WHERE tbl = ? AND household = ? AND account = ? AND rows <= 0";
    return m_changes.writeAll(db, add, drop);
}

void AccountSums::discard() { m_changes.clear(); }

std::optional<SqliteError> AccountSums::rebuild(SqliteConnection &db)
{
    // The old rows must go first, or the plain inserts below would collide with them on the
    // primary key.
    if (!db.exec(kSumsSchema) || !db.exec("DELETE FROM document_sums"))
        return db.lastError();
    // Read from the key columns, which hold each transaction's household, account and amount as
    // its writes keep them, and added up here the way a write adds them.
    std::map<std::pair<QString, QString>, std::array<qint64, 3>> sums;
    {
        // Missing households and accounts are read as empty text because the sums table allows no
        // NULL in its key.
        SqliteStatement &statement = db.cached("SELECT coalesce(household, ''), coalesce(account, ''), amount FROM documents "
                                               "WHERE tbl = 'transactions'");
        const Use use{statement};
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row) {
            const Share share = shareOf(statement.isNull(2) ? std::nullopt : std::optional<double>(statement.real(2)));
            auto &sum = sums[{statement.text(0), statement.text(1)}];
            // The array holds rows, cents and odd amounts in that order, which is also the order
            // of the inserts below.
            sum[0] += 1;
            sum[1] += share.cents;
            sum[2] += share.odd;
        }
        if (step == SqliteStatement::Step::Failed)
            return db.lastError();
    }
    for (const auto &[group, sum] : sums) {
        SqliteStatement &statement = db.cached("INSERT INTO document_sums (tbl, household, account, rows, cents, odd) "
                                               "VALUES ('transactions', ?, ?, ?, ?, ?)");
        const Use use{statement};
        statement.bind(1, group.first).bind(2, group.second).bind(3, sum[0]).bind(4, sum[1]).bind(5, sum[2]);
        if (!statement.run())
            return db.lastError();
    }
    return std::nullopt;
}

std::vector<AccountSums::Sum> AccountSums::read(const LocalDocumentStore &store, const DocumentQuery &query)
{
    std::vector<Sum> out;
    // Sums are kept per household, so a query without one gets an empty answer and records no
    // read.
    if (!query.household)
        return out;
    store.read({"document_sums"}, [&](const LocalDocumentStore::Reading &r) {
        // What a sum per account of every document reads.
        DocumentRead read = readOf(query, true);
        // Recorded with the account and amount columns beside those of the query's conditions,
        // because a change to either alters a sum even if the query does not filter on it.
        read.columns = whereColumns(query) | keyColumn(DocumentKey::Account) | kAmountColumn;
        r.record(std::move(read));
        const bool outside = !query.outside.empty();
        // One account's sum when the query names it: a balance of one account reads one row.
        const QString *account = nullptr;
        // Should the query name the account key more than once, the last value is used.
        for (const auto &[key, value] : query.equal)
            if (key == DocumentKey::Account)
                account = &value;
        SqliteStatement &statement = r.db.cached(std::string("SELECT account, rows, cents, odd FROM document_sums WHERE tbl = ? AND household = ?")
                                                 + (account ? " AND account = ?" : "")
                                                 + (outside ? " AND account NOT IN (SELECT value FROM json_each(?))" : "") + " ORDER BY account");
        const Use use{statement};
        statement.bind(1, query.table).bind(2, *query.household);
        // The optional conditions use unnumbered placeholders, so they must be bound in the order
        // in which the text above appends them.
        int next = 3;
        if (account)
            statement.bind(next++, *account);
        if (outside)
            statement.bind(next++, jsonList(query.outside));
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row)
            out.push_back({statement.text(0), statement.integer(1), statement.integer(2), statement.integer(3)});
        if (step == SqliteStatement::Step::Failed)
            r.fail("reading the sums per account");
    });
    return out;
}

} // namespace fenlark::localbackend
