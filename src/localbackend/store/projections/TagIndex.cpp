/*
 * Keeps one entry per tag and document, filed by day and id, so that documents with given tags are
 * found newest first without opening their bodies. A write is taken in by removing the entries of
 * the old keys and adding those of the new ones, and both rebuilds add through the same
 * `remember`. `finds` runs nothing itself: it returns SQL and appends the values for its
 * placeholders.
 */
#include "localbackend/store/projections/TagIndex.h"

#include "localbackend/store/StoreSql.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

using namespace sql;

namespace {

// A document without a day is filed under "", which sorts below every day as a missing day does.
constexpr const char *kTagsSchema =
    "CREATE TABLE IF NOT EXISTS document_tags (tag TEXT NOT NULL, day TEXT NOT NULL, id TEXT NOT NULL, household TEXT, "
    "account TEXT, doc INTEGER NOT NULL, PRIMARY KEY (tag, day, id)) WITHOUT ROWID";

QStringList tagsOf(const DocumentKeys &keys) { return keys.tags.split(u' ', Qt::SkipEmptyParts); }

std::optional<SqliteError> forget(SqliteConnection &db, const DocumentKeys &keys)
{
    SqliteStatement &statement = db.cached("DELETE FROM document_tags WHERE tag = ? AND day = ? AND id = ?");
    for (const auto &tag : tagsOf(keys)) {
        const Use use{statement};
        statement.bind(1, tag).bind(2, keys.day).bind(3, keys.id);
        if (!statement.run())
            return db.lastError();
    }
    return std::nullopt;
}

// A `rowid` of 0 means the caller does not know the row, which is then looked up by id and table.
// If no such document exists, nothing is filed and that is no error.
std::optional<SqliteError> remember(SqliteConnection &db, const QString &table, const DocumentKeys &keys, qint64 rowid)
{
    const QStringList tags = tagsOf(keys);
    if (tags.isEmpty())
        return std::nullopt;
    if (rowid == 0) {
        SqliteStatement &find = db.cached("SELECT rowid FROM documents WHERE id = ? AND tbl = ?");
        const Use use{find};
        find.bind(1, keys.id).bind(2, table);
        switch (find.step()) {
        case SqliteStatement::Step::Row: rowid = find.integer(0); break;
        case SqliteStatement::Step::Done: return std::nullopt;
        case SqliteStatement::Step::Failed: return db.lastError();
        }
    }
    // A tag named twice on one row is one entry.
    SqliteStatement &statement = db.cached(
        "INSERT OR IGNORE INTO document_tags (tag, day, id, household, account, doc) VALUES (?, ?, ?, ?, ?, ?)");
    for (const auto &tag : tags) {
        const Use use{statement};
        statement.bind(1, tag).bind(2, keys.day).bind(3, keys.id).bind(4, orNull(keys.household)).bind(5, orNull(keys.account)).bind(6, rowid);
        if (!statement.run())
            return db.lastError();
    }
    return std::nullopt;
}

} // namespace

std::string TagIndex::finds(std::vector<QString> &values, const DocumentQuery &query, const std::vector<QString> &tags, bool limit)
{
    // Each value is appended in the same order as its `?` enters the SQL, so a new condition must
    // add both at the same point.
    values.push_back(jsonList(tags));
    std::string sql = "SELECT g.doc AS r FROM document_tags g WHERE g.tag IN (SELECT value FROM json_each(?))";
    if (!limit)
        return sql;
    // What the page's query holds of the rows besides, so that every row taken is one it keeps.
    if (query.household) {
        sql += " AND g.household = ?";
        values.push_back(*query.household);
    }
    // Continues below the last row of the previous page. After day "2024-03-15" and id "m", the id
    // "k" of that day and all of "2024-03-14" follow, while the id "t" of that day does not.
    if (query.after) {
        sql += " AND (g.day < ? OR (g.day = ? AND g.id < ?))";
        values.insert(values.end(), {query.after->day, query.after->day, query.after->id});
    }
    if (!query.outside.empty()) {
        // NOT IN yields NULL for a NULL account, which would drop the row, so documents without an
        // account are let in explicitly.
        sql += " AND (g.account IS NULL OR g.account NOT IN (SELECT value FROM json_each(?)))";
        values.push_back(jsonList(query.outside));
    }
    // The values are all texts, hence the CAST to a number in the LIMIT.
    values.push_back(QString::number(query.limit));
    return "SELECT r FROM (" + sql + " ORDER BY g.day DESC, g.id DESC LIMIT CAST(? AS INTEGER))";
}

bool TagIndex::follows(const QString &) const { return true; }

KeyColumns TagIndex::columns() const { return kTagsColumn | keyColumn(DocumentKey::Day) | keyColumn(DocumentKey::Account) | kHouseholdColumn; }

std::vector<const char *> TagIndex::schema() const { return {kTagsSchema}; }

std::vector<const char *> TagIndex::tables() const { return {"document_tags"}; }

std::optional<SqliteError> TagIndex::update(SqliteConnection &db, const DocumentChange &change)
{
    // The old entries go first, even when tags and day are unchanged: if just the account changed,
    // the key is the same and INSERT OR IGNORE would keep the entry with the old account.
    if (change.before)
        if (auto error = forget(db, *change.before))
            return error;
    if (!change.after)
        return std::nullopt;
    return remember(db, change.table, *change.after, change.rowid);
}

std::optional<SqliteError> TagIndex::rebuild(SqliteConnection &db)
{
    if (!db.exec(kTagsSchema) || !db.exec("DELETE FROM document_tags"))
        return db.lastError();
    // The LIKE just narrows down which bodies are decoded; `remember` still files nothing for a
    // document whose tags turn out empty.
    return eachDocument(db, "SELECT id, tbl, body FROM documents WHERE tbl = 'transactions' AND body LIKE '%\"tagIds\"%'",
                        [&](const QString &table, const QString &, const DocumentKeys &keys) { return remember(db, table, keys, 0); });
}

std::optional<SqliteError> TagIndex::rebuildFrom(SqliteConnection &db, const KeyedTransactions &transactions)
{
    if (!db.exec(kTagsSchema) || !db.exec("DELETE FROM document_tags"))
        return db.lastError();
    const QString table = u"transactions"_s;
    // The rows are known here, which spares the look-up that a `rowid` of 0 causes in `rebuild`.
    for (const KeyedTransaction &each : transactions)
        if (auto error = remember(db, table, each.keys, each.rowid))
            return error;
    return std::nullopt;
}

} // namespace fenlark::localbackend
