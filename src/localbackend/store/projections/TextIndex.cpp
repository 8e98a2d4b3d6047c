#include "localbackend/store/projections/TextIndex.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/StoreSql.h"
#include "localbackend/store/projections/TagIndex.h"

#include <QStringList>

#include <algorithm>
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

// The condition on the text index ("t") that finds `text`, and the value it binds.
std::pair<std::string, QString> textCondition(const QString &text)
{
    if (text.toUcs4().size() >= 3) // a phrase in double quotes, its own quotes doubled
        return {"t.document_text MATCH ?", u'"' + QString(text).replace(u'"', u"\"\""_s) + u'"'};
    // Too short for trigrams: the index's texts are read one by one, still far less than the documents.
    QString pattern = text;
    pattern.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
    return {"t.text LIKE ? ESCAPE '\\'", u'%' + pattern + u'%'};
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

std::optional<SqliteError> forget(SqliteConnection &db, qint64 entry)
{
    SqliteStatement &statement = db.cached("DELETE FROM document_text WHERE rowid = ?");
    const Use use{statement};
    statement.bind(1, entry);
    if (!statement.run())
        return db.lastError();
    return std::nullopt;
}

std::optional<SqliteError> remember(SqliteConnection &db, qint64 entry, const QString &text)
{
    // The row id is looked up before: an INSERT ... SELECT may write several rows, so SQLite
    // would open a statement savepoint around it, and on the full-text table each savepoint
    // writes the index's pending terms out, one small segment per document.
    SqliteStatement &statement = db.cached("INSERT INTO document_text (rowid, text) VALUES (?, ?)");
    const Use use{statement};
    statement.bind(1, entry).bind(2, text);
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
    if (had) {
        const qint64 entry = entryOf(change.before->day, rowid);
        const auto it = m_pending.find(entry);
        if (it != m_pending.end() && !it->second.drop)
            m_pending.erase(it); // made in this transaction: the index never had it
        else
            m_pending[entry] = {true, std::nullopt};
    }
    if (has)
        m_pending[entryOf(change.after->day, rowid)].text = change.after->text;
    return std::nullopt;
}

std::optional<SqliteError> TextIndex::flush(SqliteConnection &db)
{
    // In the entries' order: the full-text index writes its pending terms out whenever an entry
    // comes below the one before it, which rows arriving newest first would do at every row.
    std::optional<SqliteError> error;
    for (const auto &[entry, pending] : m_pending) {
        if (pending.drop && (error = forget(db, entry)))
            break;
        if (pending.text && (error = remember(db, entry, *pending.text)))
            break;
    }
    m_pending.clear();
    return error;
}

void TextIndex::discard() { m_pending.clear(); }

std::optional<SqliteError> TextIndex::rebuild(SqliteConnection &db)
{
    KeyedTransactions transactions;
    if (auto error = readTransactions(db, transactions))
        return error;
    return rebuildFrom(db, transactions);
}

std::optional<SqliteError> TextIndex::rebuildFrom(SqliteConnection &db, const KeyedTransactions &transactions)
{
    // Made anew: an index of an earlier version held the tags too, under the documents' row ids.
    if (!db.exec("DROP TABLE IF EXISTS document_text") || !db.exec(kTextSchema))
        return db.lastError();
    // Written in the entries' order, as a flush writes them: the index writes its pending terms
    // out whenever an entry comes below the one before, which the documents' order does often.
    std::vector<std::pair<qint64, const QString *>> entries;
    entries.reserve(transactions.size());
    for (const KeyedTransaction &each : transactions)
        if (!each.keys.text.isEmpty())
            entries.emplace_back(entryOf(each.keys.day, each.rowid), &each.keys.text);
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[entry, text] : entries)
        if (auto error = remember(db, entry, *text))
            return error;
    return std::nullopt;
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
    // The documents a condition on their own columns finds, through the index of that column.
    const auto ofDocuments = [&](const std::string &condition, const QString &value) {
        values.push_back(query.table);
        if (query.household)
            values.push_back(*query.household);
        values.push_back(value);
        finds.push_back(std::string("SELECT rowid FROM documents WHERE tbl = ?") + (query.household ? " AND household = ?" : "")
                        + " AND " + condition);
    };
    if (!match.text.isEmpty()) {
        const auto [condition, value] = textCondition(match.text);
        values.push_back(value);
        finds.push_back(std::string("SELECT ") + kRowOf + " FROM document_text t WHERE " + condition);
    }
    if (!match.tags.empty())
        finds.push_back(TagIndex::finds(values, query, match.tags, false));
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

void TextIndex::addMatch(std::string &sql, std::vector<QString> &values, const DocumentQuery &query, const TextMatch &match)
{
    const std::string finds = findsOf(values, query, match);
    sql += finds.empty() ? std::string(" AND 0") : " AND rowid IN (" + finds + ")";
}

std::optional<std::vector<TextIndex::Match>> TextIndex::newestMatches(SqliteConnection &db, const DocumentQuery &query, const TextMatch &match)
{
    // Each way reads its own index newest first, held to what the query holds besides, until it
    // has the page's rows: the page is among them. One statement per id, so that each walks its
    // index in order and stops there. The bodies come along, so the page needs no second read.
    const qsizetype wanted = std::max(query.limit, 0);
    const Where kept = whereOf(query, "d.", false);
    const std::string keptSql = kept.sql.substr(7); // without its " WHERE "
    std::vector<Match> found;
    bool failed = false;
    // `byDayAlone`: the index orders a day's rows by row, not by id, so the whole of the last day
    // is taken.
    const auto take = [&](const std::string &sql, std::vector<QString> values, bool byDayAlone) {
        if (failed)
            return;
        values.insert(values.end(), kept.values.begin(), kept.values.end());
        SqliteStatement &statement = db.cached(sql);
        const Use use{statement};
        bindAll(statement, values);
        qsizetype taken = 0;
        QByteArray lastDay;
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row) {
            const QByteArrayView day = statement.bytes(0);
            if (taken >= wanted && (!byDayAlone || day != lastDay))
                break;
            if (byDayAlone && day != lastDay)
                lastDay = day.toByteArray();
            found.push_back({day.toByteArray(), statement.bytes(1).toByteArray(), statement.bytes(3).toByteArray(), statement.integer(2)});
            ++taken;
        }
        failed = step == SqliteStatement::Step::Failed;
    };
    if (wanted > 0 && !match.text.isEmpty()) {
        const auto [condition, value] = textCondition(match.text);
        take("SELECT d.day, d.id, d.rowid, d.body FROM document_text t CROSS JOIN documents d ON d.rowid = " + std::string(kRowOf) + " WHERE "
                 + condition + " AND t.rowid < CAST(? AS INTEGER) AND " + keptSql + " ORDER BY t.rowid DESC",
             {value, QString::number(entriesBelow(query.after))}, true);
    }
    const std::string after = query.after ? " AND g.day <= ? AND (g.day < ? OR (g.day = ? AND g.id < ?))" : "";
    for (const QString &tag : wanted > 0 ? match.tags : std::vector<QString>{}) {
        std::vector<QString> values{tag};
        if (query.after)
            values.insert(values.end(), {query.after->day, query.after->day, query.after->day, query.after->id});
        take("SELECT d.day, d.id, d.rowid, d.body FROM document_tags g CROSS JOIN documents d ON d.rowid = g.doc WHERE g.tag = ?" + after
                 + " AND " + keptSql + " ORDER BY g.day DESC, g.id DESC",
             values, false);
    }
    // The documents a key of theirs finds, through that key's index, in the page's order.
    const auto byKey = [&](const char *index, const char *condition, const QString &value) {
        take(std::string("SELECT d.day, d.id, d.rowid, d.body FROM documents d INDEXED BY ") + index + " WHERE " + condition + " AND " + keptSql
                 + " ORDER BY d.day DESC, d.id DESC",
             {value}, false);
    };
    for (const QString &account : wanted > 0 ? match.accounts : std::vector<QString>{})
        byKey("documents_by_account", "d.account = ?", account);
    for (const QString &category : wanted > 0 ? match.categories : std::vector<QString>{})
        byKey("documents_by_category", "d.category = ?", category);
    if (wanted > 0 && match.cents)
        byKey("documents_by_day", "round(abs(d.amount) * 100) = CAST(? AS INTEGER)", QString::number(*match.cents));
    if (failed)
        return std::nullopt;
    std::sort(found.begin(), found.end(), [](const Match &a, const Match &b) {
        return a.day != b.day ? a.day > b.day : a.id != b.id ? a.id > b.id : a.rowid < b.rowid;
    });
    found.erase(std::unique(found.begin(), found.end(), [](const Match &a, const Match &b) { return a.rowid == b.rowid; }), found.end());
    if (qsizetype(found.size()) > wanted)
        found.resize(std::size_t(wanted));
    return found;
}

} // namespace fenlark::localbackend
