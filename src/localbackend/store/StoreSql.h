#pragma once

#include "localbackend/store/DocumentAccess.h"
#include "localbackend/store/DocumentQuery.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/store/projections/Projection.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The store's SQL helpers, for its own files and its projections.
namespace fenlark::localbackend::sql {

// The largest whole number a double holds exactly, 2^53.
constexpr double kLargestExactInteger = 9007199254740992.0;

// The WHERE clause of a query and the values it binds, in order.
struct Where {
    std::string sql;
    std::vector<QString> values;
};

// The one WHERE builder: the query's table, household, keys, days, page position, accounts left
// out and text match, each value bound. `alias` prefixes every column ("l." for a join), and
// the text match is left to the caller where `withMatch` is false. `byRowId` keeps every index
// of the documents out but the row ids' (a "+" before each column): a search's few matches are
// read by their row ids, not by walking an index past every row that does not match.
Where whereOf(const DocumentQuery &query, std::string_view alias = {}, bool withMatch = true, bool byRowId = false);

// The query's order and limit; the limit is bound, not written in, so that each shape of query is
// prepared once. `bindLimit` binds it after the WHERE clause's values.
std::string orderOf(const DocumentQuery &query);
void bindLimit(SqliteStatement &statement, const DocumentQuery &query, const Where &where);

// What a query reads, for invalidation (`keysOnly`: its keys and amounts alone, not the bodies).
DocumentRead readOf(const DocumentQuery &query, bool keysOnly = false);
// The columns a query's WHERE looks at; a text match, every one.
KeyColumns whereColumns(const DocumentQuery &query);

// The column of a key in the documents table (and in the projections' tables that hold it).
const char *columnOf(DocumentKey key);

// Id lists go in as one JSON list each, so that a statement keeps one shape however long the list.
QString jsonList(const std::vector<QString> &values);

void bindAll(SqliteStatement &statement, const std::vector<QString> &values, int first = 1);

inline std::optional<QString> orNull(const QString &text) { return text; }

QJsonObject decoded(QByteArrayView json);

// Runs `visit` on each document `sql` selects (its id, table and body, in that order), until a
// visit fails.
using DocumentVisit = std::function<std::optional<SqliteError>(const QString &table, const QString &id, const DocumentKeys &keys)>;
std::optional<SqliteError> eachDocument(SqliteConnection &db, const char *sql, const DocumentVisit &visit);

// Every transaction's row and keys (Projection.h), for rebuilds that read them all.
std::optional<SqliteError> readTransactions(SqliteConnection &db, KeyedTransactions &out);

// Lends a kept statement for one use: reset when the use ends, so that no read stays open.
struct Use {
    SqliteStatement &statement;
    ~Use() { statement.reset(); }
};

} // namespace fenlark::localbackend::sql
