#include "localbackend/store/projections/TextIndex.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/StoreSql.h"
#include "localbackend/store/projections/TagIndex.h"

#include <QStringList>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

using namespace sql;

namespace {

constexpr const char *kTextSchema = "CREATE VIRTUAL TABLE document_text USING fts5(text, tokenize = 'trigram')";

// An entry's row id is its document's day (a Julian day, 0 for none) above the document's row id
// (below 2^32): the index then reads the newest matches first, as a page is ordered.
constexpr int kDayShift = 32;
constexpr const char *kRowOf = "(t.rowid & 4294967295)";

qint64 entryOf(const QString &day, qint64 rowid) { return (julianOf(day.toLatin1()) << kDayShift) | rowid; }

// The entries of the days up to `after`'s, all of them without one.
qint64 entriesBelow(const std::optional<PagePosition> &after)
{
    return after ? (julianOf(after->day.toLatin1()) + 1) << kDayShift : std::numeric_limits<qint64>::max();
}

std::optional<qint64> rowidOf(SqliteConnection &db, const QString &table, const QString &id, std::optional<SqliteError> &error)
{
    SqliteStatement &find = db.cached("SELECT rowid FROM documents WHERE id = ? AND tbl = ?");
    const Use use{find};
    find.bind(1, id).bind(2, table);
    switch (find.step()) {
    case SqliteStatement::Step::Row: return find.integer(0);
    case SqliteStatement::Step::Done: return std::nullopt;
    case SqliteStatement::Step::Failed: error = db.lastError(); return std::nullopt;
    }
    return std::nullopt;
}

std::optional<SqliteError> forget(SqliteConnection &db, const DocumentKeys &keys, qint64 rowid)
{
    SqliteStatement &statement = db.cached("DELETE FROM document_text WHERE rowid = ?");
    const Use use{statement};
    statement.bind(1, entryOf(keys.day, rowid));
    if (!statement.run())
        return db.lastError();
    return std::nullopt;
}

std::optional<SqliteError> remember(SqliteConnection &db, const DocumentKeys &keys, qint64 rowid)
{
    // The row id is looked up before: an INSERT ... SELECT may write several rows, so SQLite
    // would open a statement savepoint around it, and on the full-text table each savepoint
    // writes the index's pending terms out, one small segment per document.
    SqliteStatement &statement = db.cached("INSERT INTO document_text (rowid, text) VALUES (?, ?)");
    const Use use{statement};
    statement.bind(1, entryOf(keys.day, rowid)).bind(2, keys.text);
    if (!statement.run())
        return db.lastError();
    return std::nullopt;
}

} // namespace

bool TextIndex::follows(const QString &) const { return true; }

KeyColumns TextIndex::columns() const { return kTextColumn | keyColumn(DocumentKey::Day); }

std::vector<const char *> TextIndex::schema() const { return {kTextSchema}; }

std::vector<const char *> TextIndex::tables() const { return {"document_text"}; }

std::optional<SqliteError> TextIndex::update(SqliteConnection &db, const DocumentChange &change)
{
    const bool had = change.before && !change.before->text.isEmpty(), has = change.after && !change.after->text.isEmpty();
    if (!had && !has)
        return std::nullopt;
    // A removed document's row is known; a changed one's is looked up.
    qint64 rowid = change.rowid;
    if (!rowid) {
        std::optional<SqliteError> error;
        const auto found = rowidOf(db, change.table, change.id, error);
        if (!found)
            return error;
        rowid = *found;
    }
    if (had)
        if (auto error = forget(db, *change.before, rowid))
            return error;
    return has ? remember(db, *change.after, rowid) : std::nullopt;
}

std::optional<SqliteError> TextIndex::rebuild(SqliteConnection &db)
{
    // Made anew: an index of an earlier version held the tags too, under the documents' row ids.
    if (!db.exec("DROP TABLE IF EXISTS document_text") || !db.exec(kTextSchema))
        return db.lastError();
    SqliteStatement &statement = db.cached("SELECT rowid, body FROM documents WHERE tbl = 'transactions'");
    const Use use{statement};
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row) {
        const DocumentKeys keys = DocumentKeys::of(u"transactions"_s, decoded(statement.bytes(1)));
        if (!keys.text.isEmpty())
            if (auto error = remember(db, keys, statement.integer(0)))
                return error;
    }
    return step == SqliteStatement::Step::Failed ? db.lastError() : std::optional<SqliteError>();
}

// Every value is bound, the text included, so no search text can change the statement; id lists
// go in as one JSON list each, so that every search has the same shape and is prepared once.
// Each way to match gives the rowids it finds through its own index; the query then keeps the
// rows of its order that are among them, which needs no document read.
namespace {

// The rowids each way to match finds through its own index, one SELECT after the other; "" when
// there is no way to match. `firstRows`: each way only the rows a newest-first page of the
// query could show, read in that order and held to what the query holds besides (its household,
// position and accounts left out), so that none is taken that the page would then drop.
std::string findsOf(std::vector<QString> &values, const DocumentQuery &query, const TextMatch &match, bool firstRows)
{
    std::vector<std::string> finds;
    const QString limit = QString::number(query.limit);
    // The documents a condition on their own columns finds, through the index of that column.
    const auto ofDocuments = [&](const std::string &condition, const QString &value) {
        if (!firstRows) {
            values.push_back(query.table);
            if (query.household)
                values.push_back(*query.household);
            values.push_back(value);
            finds.push_back(std::string("SELECT rowid FROM documents WHERE tbl = ?") + (query.household ? " AND household = ?" : "")
                            + " AND " + condition);
            return;
        }
        const Where scope = whereOf(query, {}, false);
        values.insert(values.end(), scope.values.begin(), scope.values.end());
        values.push_back(value);
        values.push_back(limit);
        finds.push_back("SELECT r FROM (SELECT rowid AS r FROM documents" + scope.sql + " AND " + condition
                        + " ORDER BY day DESC, id DESC LIMIT CAST(? AS INTEGER))");
    };
    // The documents whose text `condition` (on the index, as "t") finds. The index reads by day
    // alone: the first rows are taken with the whole of the last day among them, and the query
    // orders them by day and id.
    const auto ofText = [&](const std::string &condition, const QString &value) {
        if (!firstRows) {
            values.push_back(value);
            finds.push_back(std::string("SELECT ") + kRowOf + " FROM document_text t WHERE " + condition);
            return;
        }
        std::string inner = condition;
        inner.replace(0, 2, "t2.");
        const QString below = QString::number(entriesBelow(query.after));
        const Where keep = whereOf(query, "d2.", false), kept = whereOf(query, "d.", false);
        values.insert(values.end(), {value, below, below, value, below});
        values.insert(values.end(), keep.values.begin(), keep.values.end());
        values.push_back(limit);
        values.insert(values.end(), kept.values.begin(), kept.values.end());
        finds.push_back("SELECT d.rowid FROM document_text t CROSS JOIN documents d ON d.rowid = (t.rowid & 4294967295) WHERE " + condition
                        + " AND t.rowid < CAST(? AS INTEGER) AND t.rowid >= (SELECT coalesce((min(k) >> 32) << 32, CAST(? AS INTEGER)) FROM "
                          "(SELECT t2.rowid AS k FROM document_text t2 CROSS JOIN documents d2 ON d2.rowid = (t2.rowid & 4294967295) WHERE "
                        + inner + " AND t2.rowid < CAST(? AS INTEGER) AND " + keep.sql.substr(7)
                        + " ORDER BY t2.rowid DESC LIMIT CAST(? AS INTEGER))) AND " + kept.sql.substr(7));
    };
    if (!match.text.isEmpty()) {
        if (match.text.toUcs4().size() >= 3) {
            // A phrase in double quotes, its own quotes doubled.
            ofText("t.document_text MATCH ?", u'"' + QString(match.text).replace(u'"', u"\"\""_s) + u'"');
        } else {
            // Too short for trigrams: the index's texts are read one by one, still far less than the documents.
            QString pattern = match.text;
            pattern.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
            ofText("t.text LIKE ? ESCAPE '\\'", u'%' + pattern + u'%');
        }
    }
    if (!match.tags.empty())
        finds.push_back(TagIndex::finds(values, query, match.tags, firstRows));
    if (!match.accounts.empty())
        ofDocuments("account IN (SELECT value FROM json_each(?))", jsonList(match.accounts));
    if (!match.categories.empty())
        ofDocuments("category IN (SELECT value FROM json_each(?))", jsonList(match.categories));
    if (match.cents)
        ofDocuments("round(abs(amount) * 100) = CAST(? AS INTEGER)", QString::number(*match.cents));
    std::string sql;
    for (std::size_t i = 0; i < finds.size(); ++i)
        sql += (i ? " UNION ALL " : "") + finds[i];
    return sql;
}

} // namespace

void TextIndex::addMatch(std::string &sql, std::vector<QString> &values, const DocumentQuery &query, const TextMatch &match, bool firstRows)
{
    const std::string finds = findsOf(values, query, match, firstRows);
    sql += finds.empty() ? std::string(" AND 0") : " AND rowid IN (" + finds + ")";
}

std::optional<qint64> TextIndex::countMatches(SqliteConnection &db, const DocumentQuery &query, const TextMatch &match, qint64 atMost)
{
    std::vector<QString> values;
    const std::string finds = findsOf(values, query, match, false);
    if (finds.empty())
        return 0;
    SqliteStatement &statement = db.cached("SELECT count(*) FROM (" + finds + " LIMIT ?)");
    const Use use{statement};
    bindAll(statement, values);
    statement.bind(int(values.size()) + 1, atMost);
    if (statement.step() != SqliteStatement::Step::Row)
        return std::nullopt;
    return statement.integer(0);
}

} // namespace fenlark::localbackend
