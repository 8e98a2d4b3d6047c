#include "localbackend/store/projections/TextIndex.h"

#include "localbackend/store/StoreSql.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

using namespace sql;

namespace {

constexpr const char *kTextSchema = "CREATE VIRTUAL TABLE document_text USING fts5(text, tags, tokenize = 'trigram')";

// The entry of the document's row: `rowid` when the caller knows it (a row already gone), else
// looked up.
std::optional<SqliteError> forget(SqliteConnection &db, const QString &table, const QString &id, qint64 rowid)
{
    SqliteStatement &statement =
        db.cached(rowid ? "DELETE FROM document_text WHERE rowid = ?"
                        : "DELETE FROM document_text WHERE rowid = (SELECT rowid FROM documents WHERE id = ? AND tbl = ?)");
    const Use use{statement};
    if (rowid)
        statement.bind(1, rowid);
    else
        statement.bind(1, id).bind(2, table);
    if (!statement.run())
        return db.lastError();
    return std::nullopt;
}

std::optional<SqliteError> remember(SqliteConnection &db, const QString &table, const QString &id, const DocumentKeys &keys, qint64 rowid)
{
    if (keys.text.isEmpty() && keys.tags.isEmpty())
        return std::nullopt;
    // The row id is looked up first: an INSERT ... SELECT may write several rows, so SQLite
    // would open a statement savepoint around it, and on the full-text table each savepoint
    // writes the index's pending terms out, one small segment per document.
    if (rowid == 0) {
        SqliteStatement &find = db.cached("SELECT rowid FROM documents WHERE id = ? AND tbl = ?");
        const Use use{find};
        find.bind(1, id).bind(2, table);
        switch (find.step()) {
        case SqliteStatement::Step::Row: rowid = find.integer(0); break;
        case SqliteStatement::Step::Done: return std::nullopt;
        case SqliteStatement::Step::Failed: return db.lastError();
        }
    }
    SqliteStatement &statement = db.cached("INSERT INTO document_text (rowid, text, tags) VALUES (?, ?, ?)");
    const Use use{statement};
    statement.bind(1, rowid).bind(2, keys.text).bind(3, keys.tags);
    if (!statement.run())
        return db.lastError();
    return std::nullopt;
}

} // namespace

bool TextIndex::follows(const QString &) const { return true; }

KeyColumns TextIndex::columns() const { return kTextColumn | kTagsColumn; }

std::vector<const char *> TextIndex::schema() const { return {kTextSchema}; }

std::vector<const char *> TextIndex::tables() const { return {"document_text"}; }

std::optional<SqliteError> TextIndex::update(SqliteConnection &db, const DocumentChange &change)
{
    if (change.before)
        if (auto error = forget(db, change.table, change.id, change.after ? 0 : change.rowid))
            return error;
    if (!change.after)
        return std::nullopt;
    return remember(db, change.table, change.id, *change.after, change.rowid);
}

std::optional<SqliteError> TextIndex::rebuild(SqliteConnection &db)
{
    if (!db.integer("SELECT count(*) FROM sqlite_master WHERE name = 'document_text'").value_or(0) && !db.exec(kTextSchema))
        return db.lastError();
    if (!db.exec("DELETE FROM document_text"))
        return db.lastError();
    return eachDocument(db, "SELECT id, tbl, body FROM documents WHERE tbl = 'transactions'",
                        [&](const QString &table, const QString &id, const DocumentKeys &keys) { return remember(db, table, id, keys, 0); });
}

// Every value is bound, the text included, so no search text can change the statement; id lists
// go in as one JSON list each, so that every search has the same shape and is prepared once.
// Each way to match gives the rowids it finds through its own index; the query then keeps the
// rows of its order that are among them, which needs no document read.
namespace {

// The rowids each way to match finds through its own index, one SELECT after the other; "" when
// there is no way to match.
std::string findsOf(std::vector<QString> &values, const DocumentQuery &query, const TextMatch &match)
{
    std::vector<std::string> finds;
    const auto inScope = [&](const std::string &condition) {
        values.push_back(query.table);
        if (query.household)
            values.push_back(*query.household);
        finds.push_back(std::string("SELECT rowid FROM documents WHERE tbl = ?") + (query.household ? " AND household = ?" : "")
                        + " AND " + condition);
    };
    // Every text in a search expression is a phrase in double quotes, its own quotes doubled.
    const auto phrase = [](const QString &text) { return u'"' + QString(text).replace(u'"', u"\"\""_s) + u'"'; };
    QStringList expression;
    if (!match.text.isEmpty()) {
        if (match.text.toUcs4().size() >= 3) {
            expression.append(u"{text} : "_s + phrase(match.text));
        } else {
            // Too short for trigrams: the index's texts are read one by one, still far less than the documents.
            QString pattern = match.text;
            pattern.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
            finds.push_back("SELECT rowid FROM document_text WHERE text LIKE ? ESCAPE '\\'");
            values.push_back(u'%' + pattern + u'%');
        }
    }
    // Blanks on both sides: one id never matches inside a longer one.
    for (const auto &tag : match.tags)
        expression.append(u"{tags} : "_s + phrase(u' ' + tag + u' '));
    if (!expression.isEmpty()) {
        finds.push_back("SELECT rowid FROM document_text WHERE document_text MATCH ?");
        values.push_back(expression.join(u" OR "_s));
    }
    const auto anyOf = [&](const std::vector<QString> &ids, const std::string &condition) {
        if (ids.empty())
            return;
        inScope(condition);
        values.push_back(jsonList(ids));
    };
    anyOf(match.accounts, "account IN (SELECT value FROM json_each(?))");
    anyOf(match.categories, "category IN (SELECT value FROM json_each(?))");
    if (match.cents) {
        inScope("round(abs(amount) * 100) = CAST(? AS INTEGER)");
        values.push_back(QString::number(*match.cents));
    }
    std::string sql;
    for (std::size_t i = 0; i < finds.size(); ++i)
        sql += (i ? " UNION ALL " : "") + finds[i];
    return sql;
}

} // namespace

void TextIndex::addMatch(std::string &sql, std::vector<QString> &values, const DocumentQuery &query, const TextMatch &match)
{
    const std::string finds = findsOf(values, query, match);
    sql += finds.empty() ? std::string(" AND 0") : " AND rowid IN (" + finds + ")";
}

std::optional<qint64> TextIndex::countMatches(SqliteConnection &db, const DocumentQuery &query, const TextMatch &match, qint64 atMost)
{
    std::vector<QString> values;
    const std::string finds = findsOf(values, query, match);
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
