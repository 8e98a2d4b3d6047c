/*
 * Keeps one row per table, household, parent and account in document_refs, with the count and
 * cents of that group's children and the first and last of them. A write changes the count and the
 * cents by its own difference, while the two ends are looked up again in documents, so documents
 * must already hold the write when the update runs. The rebuild fills the counts and sums with one
 * grouped statement and then looks up the ends group by group. The read merges a parent's rows
 * over its accounts into one result.
 */
#include "localbackend/store/projections/ChildCounts.h"

#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/StoreSql.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>

namespace fenlark::localbackend {

using namespace sql;

namespace {

constexpr const char *kRefsSchema =
    "CREATE TABLE IF NOT EXISTS document_refs (tbl TEXT NOT NULL, household TEXT NOT NULL, ref TEXT NOT NULL, "
    "account TEXT NOT NULL, rows INTEGER NOT NULL, first_day TEXT, last_day TEXT, last_id TEXT, last_amount REAL, "
    "cents INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (tbl, household, ref, account)) WITHOUT ROWID";

// A child's amount in whole cents, as the sum keeps it: exact, whatever the order of the writes.
qint64 centsOf(const DocumentKeys *keys)
{
    // Missing keys or a missing amount add nothing to the sum, though the child still counts as a
    // row.
    const double amount = keys && keys->amount ? *keys->amount : 0;
    // An amount that is not finite or beyond 1e12 counts as 0 cents; the rebuild's SQL has the
    // same bound, so that both ways of filling the table treat such amounts alike.
    if (!std::isfinite(amount) || std::abs(amount) > 1e12)
        return 0;
    return localbackend::centsOf(amount);
}

} // namespace

bool ChildCounts::follows(const QString &) const { return true; }

KeyColumns ChildCounts::columns() const
{
    // Household, parent and account decide which group a child is in, the day decides the ends,
    // and the amount goes into the sum and the last child's amount.
    return kHouseholdColumn | keyColumn(DocumentKey::Parent) | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Day) | kAmountColumn;
}

std::vector<const char *> ChildCounts::schema() const { return {kRefsSchema}; }

std::vector<const char *> ChildCounts::tables() const { return {"document_refs"}; }

std::optional<SqliteError> ChildCounts::update(SqliteConnection &db, const DocumentChange &change)
{
    const DocumentKeys *before = change.before, *after = change.after;
    const QString &table = change.table;
    // A child without a parent is in no group. An insert, a delete and a parent set or cleared
    // thus all come down to leaving a group, entering one, or both.
    const auto counted = [](const DocumentKeys *keys) { return keys && !keys->parent.isEmpty(); };
    const bool sameGroup = counted(before) && counted(after) && before->parent == after->parent
        && before->household == after->household && before->account == after->account;
    if (sameGroup) {
        // Still the same parent's: its ends change only with the day or the amount.
        if (before->day == after->day && before->amount == after->amount)
            return std::nullopt;
        // Only the difference goes to the sum: an amount changed from 12.50 to 15.00 adds 250.
        // When just the day changed the difference is 0 and the statement is left out, but the
        // ends below still have to be found again.
        if (const qint64 change = centsOf(after) - centsOf(before); change != 0) {
            SqliteStatement &statement =
                db.cached("UPDATE document_refs SET cents = cents + ? WHERE tbl = ? AND household = ? AND ref = ? AND account = ?");
            const Use use{statement};
            statement.bind(1, change).bind(2, table).bind(3, after->household).bind(4, after->parent).bind(5, after->account);
            if (!statement.run())
                return db.lastError();
        }
        return refresh(db, table, after->household, after->parent, after->account);
    }
    // A child that changed its parent, household or account leaves its old group here and enters
    // the new one below, each group by its own keys.
    if (counted(before)) {
        {
            SqliteStatement &statement =
                db.cached("UPDATE document_refs SET rows = rows - 1, cents = cents - ? WHERE tbl = ? AND household = ? AND ref = ? AND account = ?");
            const Use use{statement};
            statement.bind(1, centsOf(before)).bind(2, table).bind(3, before->household).bind(4, before->parent).bind(5, before->account);
            if (!statement.run())
                return db.lastError();
        }
        {
            // The row goes with its last child, so a parent without children has no row and is
            // missing from what is read. This comes before the refresh, which then has nothing to
            // update.
            SqliteStatement &statement =
                db.cached("DELETE FROM document_refs WHERE tbl = ? AND household = ? AND ref = ? AND account = ? AND rows <= 0");
            const Use use{statement};
            statement.bind(1, table).bind(2, before->household).bind(3, before->parent).bind(4, before->account);
            if (!statement.run())
                return db.lastError();
        }
        if (auto error = refresh(db, table, before->household, before->parent, before->account))
            return error;
    }
    if (counted(after)) {
        // The first child of a group makes its row with a count of 1; a later one adds 1 and its
        // cents to the row that is there. The ends are left to the refresh.
        SqliteStatement &statement = db.cached("INSERT INTO document_refs (tbl, household, ref, account, rows, cents) VALUES (?, ?, ?, ?, 1, ?) "
                                               "ON CONFLICT (tbl, household, ref, account) DO UPDATE SET rows = rows + 1, cents = cents + excluded.cents");
        {
            const Use use{statement};
            statement.bind(1, table).bind(2, after->household).bind(3, after->parent).bind(4, after->account).bind(5, centsOf(after));
            if (!statement.run())
                return db.lastError();
        }
        if (auto error = refresh(db, table, after->household, after->parent, after->account))
            return error;
    }
    return std::nullopt;
}

std::optional<SqliteError> ChildCounts::refresh(SqliteConnection &db, const QString &table, const QString &household,
                                                const QString &parent, const QString &account)
{
    // Found at the two ends of the parent's range of the index; a group that is gone matches nothing.
    const std::string end = " FROM documents INDEXED BY documents_by_parent WHERE tbl = ?1 AND household IS ?2 AND ref = ?3 AND account IS ?4";
    const std::string newest = end + " ORDER BY day DESC, id DESC LIMIT 1)";
    // An absent household or account is NULL in documents but an empty text in document_refs,
    // where both are part of the primary key. Each is therefore bound twice: ?2 and ?4 with NULL
    // for the index, ?5 and ?6 as they are for the row to update.
    SqliteStatement &statement = db.cached("UPDATE document_refs SET first_day = (SELECT day" + end + " ORDER BY day, id LIMIT 1), "
                                           "last_day = (SELECT day" + newest + ", last_id = (SELECT id" + newest
                                           + ", last_amount = (SELECT amount" + newest
                                           + " WHERE tbl = ?1 AND household = ?5 AND ref = ?3 AND account = ?6");
    const Use use{statement};
    statement.bind(1, table).bind(2, orNull(household)).bind(3, parent).bind(4, orNull(account)).bind(5, household).bind(6, account);
    if (!statement.run())
        return db.lastError();
    return std::nullopt;
}

std::optional<SqliteError> ChildCounts::rebuild(SqliteConnection &db)
{
    // Made anew: a table of an earlier data version lacks the sums.
    if (!db.exec("DROP TABLE IF EXISTS document_refs") || !db.exec(kRefsSchema)
        || !db.exec("INSERT INTO document_refs (tbl, household, ref, account, rows, cents) SELECT tbl, coalesce(household, ''), ref, "
                    "coalesce(account, ''), count(*), sum(CASE WHEN abs(amount) <= 1e12 THEN CAST(round(amount * 100) AS INTEGER) ELSE 0 END) "
                    "FROM documents WHERE ref IS NOT NULL GROUP BY 1, 2, 3, 4"))
        return db.lastError();
    // The groups are collected before any is refreshed, because the refresh writes to the very
    // table this statement reads.
    std::vector<std::array<QString, 4>> groups;
    {
        SqliteStatement &statement = db.cached("SELECT tbl, household, ref, account FROM document_refs");
        const Use use{statement};
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row)
            groups.push_back({statement.text(0), statement.text(1), statement.text(2), statement.text(3)});
        if (step == SqliteStatement::Step::Failed)
            return db.lastError();
    }
    for (const auto &[table, household, parent, account] : groups)
        if (auto error = refresh(db, table, household, parent, account))
            return error;
    return std::nullopt;
}

namespace {

// `a` < `b` as their texts compare (UTF-16): as bytes while both are ASCII.
bool childTextLess(QByteArrayView a, QByteArrayView b)
{
    // Bytes and UTF-16 disagree only beyond ASCII: U+FF01 sorts before U+1F600 in UTF-8, but after
    // it in UTF-16, where the latter begins with the surrogate D83D.
    const auto ascii = [](QByteArrayView t) { return std::all_of(t.begin(), t.end(), [](char c) { return uchar(c) < 0x80; }); };
    if (ascii(a) && ascii(b))
        return a < b;
    return QString::fromUtf8(a) < QString::fromUtf8(b);
}

} // namespace

QHash<QString, ChildCounts::Children> ChildCounts::read(const LocalDocumentStore &store, const DocumentQuery &query,
                                                         const QStringList &parents)
{
    QHash<QString, Children> out;
    if (!query.household || parents.isEmpty())
        return out;
    store.read([&](const LocalDocumentStore::Reading &r) {
        // The list is not empty here, so both ends exist. The range recorded runs from the least
        // to the greatest parent and so takes in parents between them that were not asked for.
        const auto [low, high] = std::minmax_element(parents.begin(), parents.end());
        // Only a child's parent, day, account or amount changes what its parent's children come to.
        r.record({query.table, query.household, DocumentKey::Parent, *low, *high, true,
                  keyColumn(DocumentKey::Parent) | keyColumn(DocumentKey::Day) | keyColumn(DocumentKey::Account) | kAmountColumn, {}});
        const bool outside = !query.outside.empty();
        // One row per parent and account, merged here: the accounts left out count for nothing.
        SqliteStatement &statement = r.db.cached(
            std::string("SELECT ref, rows, first_day, last_day, last_id, last_amount, cents FROM document_refs WHERE tbl = ? AND household = ?")
            + (outside ? " AND account NOT IN (SELECT value FROM json_each(?))" : ""));
        const Use use{statement};
        statement.bind(1, query.table).bind(2, *query.household);
        if (outside)
            statement.bind(3, jsonList(query.outside));
        // Read as the bytes they are kept as: texts are made once per parent asked for, not for
        // every row.
        QHash<QByteArray, qsizetype> wanted;
        // A parent listed twice keeps its last position only, which is enough, as the result is
        // keyed by the parent's text.
        for (qsizetype i = 0; i < parents.size(); ++i)
            wanted.insert(parents[i].toUtf8(), i);
        struct Newest {
            bool seen = false;
            qint64 count = 0, cents = 0;
            QByteArray firstDay, lastDay, lastId;
            double lastAmount = 0;
        };
        std::vector<Newest> found(std::size_t(parents.size()));
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row) {
            const QByteArrayView ref = statement.bytes(0);
            // The key borrows the statement's bytes for this lookup without copying them; what is
            // kept from a row is copied with toByteArray.
            const auto parent = wanted.constFind(QByteArray::fromRawData(ref.data(), ref.size()));
            if (parent == wanted.cend())
                continue;
            Newest &rows = found[std::size_t(*parent)];
            rows.seen = true;
            const QByteArrayView first = statement.bytes(2), last = statement.bytes(3), lastId = statement.bytes(4);
            rows.count += statement.integer(1);
            rows.cents += statement.integer(6);
            // An empty first day gives way to the next account's.
            if (rows.firstDay.isEmpty() || (!first.isEmpty() && childTextLess(first, rows.firstDay)))
                rows.firstDay = first.toByteArray();
            // The newest child over all accounts gives the amount: with last days 2024-03-01 on
            // one account and 2024-02-10 on another, the first one's amount stays. On equal days
            // the greater id decides, as in the refresh.
            if (childTextLess(rows.lastDay, last) || (last == QByteArrayView(rows.lastDay) && childTextLess(rows.lastId, lastId))) {
                rows.lastDay = last.toByteArray();
                rows.lastId = lastId.toByteArray();
                rows.lastAmount = statement.real(5);
            }
        }
        for (std::size_t i = 0; i < found.size(); ++i)
            if (found[i].seen)
                out.insert(parents[qsizetype(i)], Children{found[i].count, QString::fromUtf8(found[i].firstDay),
                                                            QString::fromUtf8(found[i].lastDay), found[i].lastAmount, found[i].cents});
        // Rows read before the failure would give counts that are too low, so nothing is returned
        // rather than a part.
        if (step == SqliteStatement::Step::Failed) {
            r.fail("counting children");
            out.clear();
        }
    });
    return out;
}

} // namespace fenlark::localbackend
