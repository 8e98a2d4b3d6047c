#include "localbackend/store/StoreSql.h"

#include "localbackend/store/projections/TextIndex.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::sql {

const char *columnOf(DocumentKey key)
{
    switch (key) {
    case DocumentKey::Id: return "id";
    case DocumentKey::Account: return "account";
    case DocumentKey::Category: return "category";
    case DocumentKey::Day: return "day";
    case DocumentKey::Status: return "status";
    case DocumentKey::Person: return "person";
    case DocumentKey::Parent: return "ref";
    }
    return "id";
}

QString jsonList(const std::vector<QString> &values)
{
    QJsonArray list;
    for (const auto &v : values)
        list.append(v);
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

void bindAll(SqliteStatement &statement, const std::vector<QString> &values, int first)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        statement.bind(first + int(i), values[i]);
}

QJsonObject decoded(QByteArrayView json)
{
    return QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), json.size())).object();
}

Where whereOf(const DocumentQuery &query, std::string_view alias, bool withMatch, bool byRowId)
{
    const std::string a = (byRowId ? "+" : "") + std::string(alias);
    Where w{" WHERE " + a + "tbl = ?", {query.table}};
    if (query.household) {
        w.sql += " AND " + a + "household = ?";
        w.values.push_back(*query.household);
    }
    for (const auto &[key, value] : query.equal) {
        w.sql += " AND " + a + columnOf(key) + " = ?";
        w.values.push_back(value);
    }
    for (const DocumentKey key : query.present)
        w.sql += " AND " + a + columnOf(key) + " IS NOT NULL";
    if (query.dayFrom) {
        w.sql += " AND " + a + "day >= ?";
        w.values.push_back(*query.dayFrom);
    }
    if (query.dayTo) {
        w.sql += " AND " + a + "day <= ?";
        w.values.push_back(*query.dayTo);
    }
    if (query.after) {
        // The bound on its own as well: SQLite reads no range from the OR alone, and a page deep
        // in the history would walk every newer row of the index to find its start.
        w.sql += " AND " + a + "day <= ? AND (" + a + "day < ? OR (" + a + "day = ? AND " + a + "id < ?))";
        w.values.insert(w.values.end(), {query.after->day, query.after->day, query.after->day, query.after->id});
    }
    if (!query.outside.empty()) {
        // One JSON list, so that the statement keeps one shape however many accounts are left out.
        w.sql += query.table == u"accounts"_s ? " AND " + a + "id NOT IN (SELECT value FROM json_each(?))"
                                               : " AND (" + a + "account IS NULL OR " + a + "account NOT IN (SELECT value FROM json_each(?)))";
        w.values.push_back(jsonList(query.outside));
    }
    if (!query.within.empty()) {
        w.sql += query.table == u"accounts"_s ? " AND " + a + "id IN (SELECT value FROM json_each(?))"
                                               : " AND " + a + "account IN (SELECT value FROM json_each(?))";
        w.values.push_back(jsonList(query.within));
    }
    if (!query.holds.isEmpty()) {
        w.sql += " AND instr(" + a + "body, ?) > 0";
        w.values.push_back(query.holds);
    }
    if (withMatch && query.match)
        TextIndex::addMatch(w.sql, w.values, query, *query.match);
    return w;
}

std::string orderOf(const DocumentQuery &query)
{
    // Rows by a key come in id order by a sort of the few the key's index finds: a plain "ORDER BY
    // id" lets the planner, which keeps no statistics, walk the household's index in id order
    // instead and test the key on every row of the table.
    const bool byKey = !query.equal.empty() || !query.present.empty() || !query.within.empty();
    const char *order = query.newestFirst ? " ORDER BY day DESC, id DESC" : byKey ? " ORDER BY +id" : " ORDER BY id";
    return std::string(order) + (query.limit >= 0 ? " LIMIT ?" : "");
}

void bindLimit(SqliteStatement &statement, const DocumentQuery &query, const Where &where)
{
    if (query.limit >= 0)
        statement.bind(int(where.values.size()) + 1, qint64(query.limit));
}

KeyColumns whereColumns(const DocumentQuery &query)
{
    if (query.match || !query.holds.isEmpty())
        return kAllKeyColumns;
    KeyColumns columns = 0;
    for (const auto &[key, value] : query.equal)
        columns |= keyColumn(key);
    for (const DocumentKey key : query.present)
        columns |= keyColumn(key);
    if (query.dayFrom || query.dayTo || query.after)
        columns |= keyColumn(DocumentKey::Day);
    if (!query.outside.empty())
        columns |= keyColumn(query.table == u"accounts"_s ? DocumentKey::Id : DocumentKey::Account);
    if (!query.within.empty())
        columns |= keyColumn(query.table == u"accounts"_s ? DocumentKey::Id : DocumentKey::Account);
    return columns;
}

DocumentRead readOf(const DocumentQuery &query, bool keysOnly)
{
    DocumentRead read{query.table, query.household, std::nullopt, std::nullopt, std::nullopt, keysOnly, kAllKeyColumns, {}};
    // The range is the days where there are some, and every key the query holds equal besides.
    read.equal = query.equal;
    if (query.dayFrom || query.dayTo || query.after) {
        read.key = DocumentKey::Day;
        read.low = query.dayFrom;
        read.high = query.after ? std::optional(query.after->day) : query.dayTo;
    } else if (!query.equal.empty()) {
        read.key = query.equal.front().first;
        read.low = read.high = query.equal.front().second;
        read.equal.erase(read.equal.begin());
    }
    return read;
}

std::optional<SqliteError> eachDocument(SqliteConnection &db, const char *sql, const DocumentVisit &visit)
{
    SqliteStatement &statement = db.cached(sql);
    const Use use{statement};
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row) {
        const QString id = statement.text(0), table = statement.text(1);
        if (auto error = visit(table, id, DocumentKeys::of(table, decoded(statement.bytes(2)))))
            return error;
    }
    if (step == SqliteStatement::Step::Failed)
        return db.lastError();
    return std::nullopt;
}

std::optional<SqliteError> readTransactions(SqliteConnection &db, KeyedTransactions &out)
{
    const QString table = u"transactions"_s;
    // Sized once: a move of every row's keys at each growth costs more than the count.
    if (const auto count = db.integer("SELECT count(*) FROM documents WHERE tbl = 'transactions'"))
        out.reserve(out.size() + std::size_t(*count));
    SqliteStatement &statement = db.cached("SELECT rowid, id, body FROM documents WHERE tbl = 'transactions'");
    const Use use{statement};
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row)
        out.push_back({statement.integer(0), statement.text(1), DocumentKeys::of(table, decoded(statement.bytes(2)))});
    if (step == SqliteStatement::Step::Failed)
        return db.lastError();
    return std::nullopt;
}

} // namespace fenlark::localbackend::sql
