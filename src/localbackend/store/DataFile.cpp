/*
 * Turns the whole document store into one JSON object and back. Reading out walks the documents in
 * a single pass under the store's lock. Loading checks the object's shape before touching a row,
 * then empties the documents and the projections' tables and writes each document anew, inside the
 * caller's transaction or one of its own.
 */
#include "localbackend/store/LocalDocumentStore.h"

#include "localbackend/store/StoreSchema.h"
#include "localbackend/store/StoreSql.h"
#include "localbackend/store/projections/Projection.h"

#include <QJsonArray>
#include <QSet>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

// The data file of earlier versions and of fixtures: every document as JSON, by table.
namespace fenlark::localbackend {

using namespace sql;

namespace {

// A whole number may be written as 3.0; 3.5, -1 and the text "3" are refused. loadJson relies on
// this range when it casts nextId to an unsigned integer.
bool isWholeNumberInRange(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    return std::isfinite(d) && d >= 0 && d <= kLargestExactInteger && std::floor(d) == d;
}

} // namespace

QJsonObject LocalDocumentStore::toJson() const
{
    std::lock_guard lock(m_mutex);
    QJsonObject tables;
    // The order by table keeps a table's rows together: its list is filed when the name changes,
    // so unsorted rows would overwrite a list filed earlier.
    SqliteStatement &statement = m_db->cached("SELECT tbl, body FROM documents ORDER BY tbl, id");
    const Use use{statement};
    QString table;
    QJsonArray documents;
    while (statement.step() == SqliteStatement::Step::Row) {
        const QString t = statement.text(0);
        if (t != table) {
            if (!table.isEmpty())
                tables.insert(table, documents);
            table = t;
            documents = QJsonArray();
        }
        documents.append(decoded(statement.bytes(1)));
    }
    // No later row follows the last table to file its list; an empty store has none to file.
    if (!table.isEmpty())
        tables.insert(table, documents);
    return QJsonObject{{u"tables"_s, tables}, {u"nextId"_s, double(m_nextId)}};
}

std::optional<QString> LocalDocumentStore::dataFileProblem(const QJsonObject &root)
{
    const QJsonValue tables = root.value(u"tables"_s);
    if (!tables.isObject())
        return u"has no tables"_s;
    // One set for all tables: an id used in two of them is refused as well.
    QSet<QString> ids;
    const QJsonObject byName = tables.toObject();
    for (auto it = byName.begin(); it != byName.end(); ++it) {
        if (it.key().isEmpty() || !it.value().isArray())
            return u"table \"%1\" is not a list"_s.arg(it.key());
        for (const auto &value : it.value().toArray()) {
            const QString id = value.toObject().value(u"_id"_s).toString();
            // An _id that is no text reads as empty here, so a number is refused too.
            if (!value.isObject() || id.isEmpty() || ids.contains(id))
                return u"table \"%1\" holds a document without a unique _id"_s.arg(it.key());
            ids.insert(id);
        }
    }
    if (root.contains(u"nextId"_s) && !isWholeNumberInRange(root.value(u"nextId"_s)))
        return u"its nextId is not a whole number from 0 to 2^53"_s;
    return std::nullopt;
}

// Expects the lock held and tables that dataFileProblem has passed. A failure midway leaves the
// rows partly replaced, so both paths of loadJson run this within a transaction.
bool LocalDocumentStore::loadTables(const QJsonObject &tables)
{
    for (const auto &projection : m_projections->all())
        projection->discard(); // of documents replaced by these
    bool emptied = m_db->exec("DELETE FROM documents");
    for (const auto &projection : m_projections->all())
        for (const char *kept : projection->tables())
            emptied = emptied && m_db->exec(("DELETE FROM " + std::string(kept)).c_str());
    if (!emptied) {
        fail("emptying the store");
        return false;
    }
    m_changed = true;
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        for (const auto &value : it.value().toArray()) {
            const QJsonObject document = value.toObject();
            if (const auto error = writeRow(it.key(), document.value(u"_id"_s).toString(), document,
                                            DocumentKeys::of(it.key(), document))) {
                fail("loading a document", error);
                return false;
            }
        }
    }
    return true;
}

bool LocalDocumentStore::loadJson(const QJsonObject &root, QString *error)
{
    std::lock_guard lock(m_mutex);
    if (const auto problem = dataFileProblem(root)) {
        if (error)
            *error = *problem;
        return false;
    }
    const QJsonObject tables = root.value(u"tables"_s).toObject();
    qint64 count = 0;
    for (const auto &table : tables)
        count += table.toArray().size();
    const auto load = [&] {
        ++m_everyTableChanges;
        if (!loadTables(tables))
            return false;
        // The counter ends above the number of documents: with three of them, a missing nextId
        // gives 4, while a nextId of 10 stays 10.
        m_nextId = std::max<std::uint64_t>(std::uint64_t(root.value(u"nextId"_s).toDouble(0)), std::uint64_t(count + 1));
        return true;
    };
    // Within the caller's transaction a failed load returns false and leaves `error` unset.
    if (m_inTransaction)
        return load();
    const CommitResult result = transact(load);
    if (!result.ts && error)
        *error = result.failure ? failureText(*result.failure) : u"the documents could not be loaded"_s;
    return bool(result.ts);
}

} // namespace fenlark::localbackend
