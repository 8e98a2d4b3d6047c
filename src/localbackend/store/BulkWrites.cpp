#include "localbackend/store/BulkWrites.h"

#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/StoreSchema.h"
#include "localbackend/store/StoreSql.h"
#include "localbackend/store/projections/Projection.h"

#include <QHash>

#include <map>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// The pointer type a bulk write's filter is bound as.
constexpr const char *kLeaveType = "fenlark_bulk_leave";

// bulk_leaves(filter, id, household, account, day, status, person, amount, ref): whether the
// filter bound to the statement leaves the row as it is.
void bulkLeaves(sqlite3_context *context, int, sqlite3_value **argv)
{
    const auto *leave = static_cast<const LocalDocumentStore::KeysFilter *>(sqlite3_value_pointer(argv[0], kLeaveType));
    if (!leave || !*leave) {
        sqlite3_result_int(context, 0);
        return;
    }
    // The text first, then its length (SQLite's order).
    const auto text = [&](int i) {
        const auto *data = reinterpret_cast<const char *>(sqlite3_value_text(argv[i]));
        return data ? QString::fromUtf8(data, sqlite3_value_bytes(argv[i])) : QString();
    };
    DocumentKeys keys;
    keys.id = text(1);
    keys.household = text(2);
    keys.account = text(3);
    keys.day = text(4);
    keys.status = text(5);
    keys.person = text(6);
    if (sqlite3_value_type(argv[7]) != SQLITE_NULL)
        keys.amount = sqlite3_value_double(argv[7]);
    keys.parent = text(8);
    sqlite3_result_int(context, (*leave)(keys) ? 1 : 0);
}

// The WHERE clause's "?"s numbered from 1, so that the statement's own values can follow them
// under numbers of their own wherever they stand.
std::string numbered(const std::string &where)
{
    std::string out;
    int n = 0;
    for (const char c : where) {
        out += c;
        if (c == '?')
            out += std::to_string(++n);
    }
    return out;
}

constexpr DocumentKey kKeys[] = {DocumentKey::Account, DocumentKey::Category, DocumentKey::Day, DocumentKey::Status, DocumentKey::Person,
                                 DocumentKey::Parent};

QString &keyOf(DocumentKeys &keys, DocumentKey key)
{
    switch (key) {
    case DocumentKey::Id: return keys.id;
    case DocumentKey::Account: return keys.account;
    case DocumentKey::Category: return keys.category;
    case DocumentKey::Day: return keys.day;
    case DocumentKey::Status: return keys.status;
    case DocumentKey::Person: return keys.person;
    case DocumentKey::Parent: return keys.parent;
    }
    return keys.id;
}

} // namespace

bool addBulkWriteFunctions(SqliteConnection &db) { return db.addScalar("bulk_leaves", 9, bulkLeaves); }

qint64 LocalDocumentStore::setText(const DocumentQuery &query, const TextChange &change, const KeysFilter &leave)
{
    const sql::Where where = sql::whereOf(query, {}, false);
    return setTextWhere(query.table, where.sql.substr(where.sql.find("WHERE") + 5), where.values, change, leave);
}

qint64 LocalDocumentStore::setText(const QString &table, const std::vector<QString> &ids, const TextChange &change)
{
    if (ids.empty())
        return 0;
    // Found by id: the table alone would send the planner through every document of it.
    return setTextWhere(table, " id IN (SELECT value FROM json_each(?)) AND +tbl = ?", {sql::jsonList(ids), table}, change, {});
}

qint64 LocalDocumentStore::setTextWhere(const QString &table, const std::string &where, const std::vector<QString> &values,
                                        const TextChange &change, const KeysFilter &leave)
{
    std::lock_guard lock(m_mutex);
    if (failed() || change.from == change.to)
        return 0;
    // What the field alone makes of a document's keys, before and after.
    const DocumentKeys was = DocumentKeys::of(table, {{change.field, change.from}});
    const DocumentKeys is = DocumentKeys::of(table, {{change.field, change.to}});
    const KeyColumns changed = changedColumns(was, is);
    bool inBulk = !(changed & (keyColumn(DocumentKey::Id) | kHouseholdColumn | kAmountColumn));
    std::string condition;
    std::vector<Projection *> followers;
    for (const auto &projection : m_projections->all()) {
        if (!inBulk || !(changed & projection->columns()) || !projection->follows(table))
            continue;
        const auto taken = projection->bulkCondition(changed);
        if (!taken)
            inBulk = false;
        else if (!taken->empty())
            condition += " AND (" + *taken + ")";
        followers.push_back(projection.get());
    }
    // A key column holds what the field alone makes of it where the key is made of the field
    // alone; a document whose column says otherwise is patched.
    const auto at = [&](std::size_t offset) { return "?" + std::to_string(values.size() + offset); };
    std::string columns, sameColumns;
    std::vector<QString> keyValues;
    for (const DocumentKey key : kKeys)
        if (changed & keyColumn(key)) {
            keyValues.push_back(is.value(key));
            columns += std::string(", ") + sql::columnOf(key) + " = " + at(4 + keyValues.size());
            keyValues.push_back(was.value(key));
            sameColumns += std::string(" AND ") + sql::columnOf(key) + " IS " + at(4 + keyValues.size());
        }
    // Without a filter no row is asked about.
    const std::string holds = "(" + numbered(where) + ") AND json_type(body, " + at(1) + ") = 'text' AND json_extract(body, " + at(1) + ") = " + at(3)
                              + (leave ? " AND NOT bulk_leaves(" + at(4) + ", id, household, account, day, status, person, amount, ref)" : std::string());
    const QString path = u"$.\""_s + change.field + u'"';
    const auto bindAllOf = [&](SqliteStatement &statement) {
        sql::bindAll(statement, values);
        statement.bind(int(values.size()) + 1, path).bind(int(values.size()) + 2, change.to).bind(int(values.size()) + 3, change.from);
        if (leave)
            statement.bindPointer(int(values.size()) + 4, const_cast<KeysFilter *>(&leave), kLeaveType);
        sql::bindAll(statement, keyValues, int(values.size()) + 5);
    };

    std::vector<DocumentKeys> moved;
    if (inBulk) {
        // json_set keeps every other byte of the body and the field's place in it.
        SqliteStatement &update = m_db->cached("UPDATE documents SET body = json_set(body, " + at(1) + ", " + at(2) + ")" + columns + " WHERE " + holds
                                               + sameColumns + condition + " RETURNING id, household, account, category, day, status, person, amount, ref");
        const sql::Use use{update};
        bindAllOf(update);
        // Thousands of rows share a household, an account and a few days: each text is made once.
        struct Last {
            QByteArray bytes;
            QString text;
        };
        Last last[9];
        const auto text = [&](int column) {
            const QByteArrayView bytes = update.bytes(column);
            Last &previous = last[column];
            if (previous.bytes != bytes || previous.text.isNull()) {
                previous.bytes = bytes.toByteArray();
                previous.text = QString::fromUtf8(bytes);
            }
            return previous.text;
        };
        SqliteStatement::Step step;
        while ((step = update.step()) == SqliteStatement::Step::Row) {
            DocumentKeys keys;
            keys.id = update.text(0);
            keys.household = text(1);
            keys.account = text(2);
            keys.category = text(3);
            keys.day = text(4);
            keys.status = text(5);
            keys.person = text(6);
            if (!update.isNull(7))
                keys.amount = update.real(7);
            keys.parent = text(8);
            moved.push_back(std::move(keys));
        }
        if (step == SqliteStatement::Step::Failed) {
            fail("changing a text of documents");
            return 0;
        }
    }
    // The documents the bulk statement could not take, patched one by one below. Looked for once
    // it has run: the moved ones no longer hold `from`, and a query through the key that moved
    // (a category's rows) then reads only the rows left.
    std::vector<QString> alone;
    {
        SqliteStatement &select = m_db->cached("SELECT id FROM documents WHERE " + holds);
        const sql::Use use{select};
        bindAllOf(select);
        SqliteStatement::Step step;
        while ((step = select.step()) == SqliteStatement::Step::Row)
            alone.push_back(select.text(0));
        if (step == SqliteStatement::Step::Failed) {
            fail("reading documents to change a text of");
            return 0;
        }
    }
    if (!moved.empty()) {
        m_changed = true;
        ++m_tableChanges[table];
        std::vector<QString> ids;
        ids.reserve(moved.size());
        for (const auto &keys : moved)
            ids.push_back(keys.id);
        for (Projection *projection : followers)
            if (const auto error = projection->moveInBulk(*m_db, table, ids, was, is)) {
                fail("moving what is kept of documents", error);
                return 0;
            }
        if (m_inTransaction) {
            // Watchers learn of each document as after a patch of the field. A read of a category
            // meets a row through its lines too: a move brings its one line along; a text alone
            // leaves them as they are, split ones included.
            QHash<QString, std::vector<DocumentKeys::Line>> lines;
            const bool linesMove = changed & kLinesColumn;
            if (!linesMove && m_projections->lines().follows(table)) {
                SqliteStatement &statement = m_db->cached("SELECT id, category, amount FROM document_lines INDEXED BY document_lines_by_id "
                                                          "WHERE id IN (SELECT value FROM json_each(?1)) AND tbl = ?2");
                const sql::Use use{statement};
                statement.bind(1, sql::jsonList(ids)).bind(2, table);
                SqliteStatement::Step step;
                while ((step = statement.step()) == SqliteStatement::Step::Row)
                    lines[statement.text(0)].push_back({statement.text(1), statement.real(2), {}, {}, 0});
                if (step == SqliteStatement::Step::Failed) {
                    fail("reading the lines of documents");
                    return 0;
                }
            }
            m_writes.reserve(m_writes.size() + moved.size());
            for (auto &after : moved) {
                DocumentKeys before = after;
                for (const DocumentKey key : kKeys)
                    if (changed & keyColumn(key))
                        keyOf(before, key) = was.value(key);
                if (linesMove) {
                    before.lines.push_back({before.category, before.amount.value_or(0), {}, {}, 0});
                    after.lines.push_back({after.category, after.amount.value_or(0), {}, {}, 0});
                } else {
                    before.lines = lines.value(after.id);
                    after.lines = before.lines;
                }
                m_writes.push_back({table, std::move(before), std::move(after)});
            }
        } else {
            forgetKept();
        }
    }
    qint64 count = qint64(moved.size());
    for (const QString &id : alone)
        if (patch(table, id, {{change.field, change.to}}))
            ++count;
    return count;
}

std::vector<QString> LocalDocumentStore::rewrite(const DocumentQuery &scope, const std::vector<Rewrite> &rows)
{
    std::lock_guard lock(m_mutex);
    std::vector<QString> written;
    if (failed() || rows.empty())
        return written;
    const QString &table = scope.table;
    struct Row {
        QString id;
        DocumentKeys before, after;
        std::string body;
    };
    std::vector<Row> all;
    all.reserve(rows.size());
    // The rows by the key columns they change: each set of columns is one statement, which
    // rewrites only the indexes that hold them.
    std::map<KeyColumns, std::vector<std::size_t>> byColumns;
    for (const auto &r : rows) {
        const QString id = r.before.value(u"_id"_s).toString();
        QJsonObject after = r.after;
        after.insert(u"_id"_s, id);
        after.insert(u"_creationTime"_s, r.before.value(u"_creationTime"_s));
        Row row{id, DocumentKeys::of(table, r.before), DocumentKeys::of(table, after), {}};
        // One that would leave its household is no rewrite: written alone, as a replace is.
        if (id.isEmpty() || row.before.household != row.after.household || row.before.id != row.after.id) {
            if (replace(table, id, after))
                written.push_back(id);
            continue;
        }
        row.body = jsonText(after);
        KeyColumns changed = changedColumns(row.before, row.after) & kAmountColumn;
        for (const DocumentKey key : kKeys)
            if (row.before.value(key) != row.after.value(key))
                changed |= keyColumn(key);
        byColumns[changed].push_back(all.size());
        all.push_back(std::move(row));
    }
    if (failed())
        return written;
    // Each row by one statement of its shape, bound directly: handed over in one JSON list, the
    // bodies cost SQLite more to read back out of it than the statements they spare. The scope's
    // columns are kept out of every index, so that the row is found by its id.
    const sql::Where where = sql::whereOf(scope, "", false, true);
    const std::string scoped = numbered(where.sql.substr(where.sql.find("WHERE") + 5));
    const auto at = [&](int offset) { return "?" + std::to_string(int(where.values.size()) + offset); };
    std::vector<const Row *> moved;
    for (const auto &[changed, members] : byColumns) {
        std::string set = "UPDATE documents SET body = " + at(2);
        int next = 3;
        for (const DocumentKey key : kKeys)
            if (changed & keyColumn(key))
                set += std::string(", ") + sql::columnOf(key) + " = " + at(next++);
        if (changed & kAmountColumn)
            set += ", amount = " + at(next++);
        SqliteStatement &update = m_db->cached(set + " WHERE id = " + at(1) + " AND (" + scoped + ")");
        for (const std::size_t i : members) {
            const Row &row = all[i];
            const sql::Use use{update};
            sql::bindAll(update, where.values);
            update.bind(int(where.values.size()) + 1, row.id).bind(int(where.values.size()) + 2, QByteArrayView(row.body));
            int value = 3;
            for (const DocumentKey key : kKeys)
                if (changed & keyColumn(key))
                    update.bind(int(where.values.size()) + value++, sql::orNull(row.after.value(key)));
            if (changed & kAmountColumn) {
                if (row.after.amount)
                    update.bind(int(where.values.size()) + value, *row.after.amount);
                else
                    update.bindNull(int(where.values.size()) + value);
            }
            if (!update.run()) {
                fail("rewriting documents");
                return {};
            }
            if (m_db->changes() == 1)
                moved.push_back(&row);
        }
    }
    if (moved.empty())
        return written;
    m_changed = true;
    m_tableChanges[table] += moved.size();
    for (const auto &projection : m_projections->all()) {
        if (!projection->follows(table))
            continue;
        std::vector<DocumentChange> changes;
        for (const Row *row : moved)
            if (changedColumns(row->before, row->after) & projection->columns())
                changes.push_back({table, row->id, &row->before, &row->after, 0});
        if (changes.empty())
            continue;
        if (const auto error = projection->updateMany(*m_db, changes)) {
            fail("rewriting what is kept of documents", error);
            return {};
        }
    }
    if (!m_inTransaction) {
        if (const auto error = flushProjections()) {
            fail("rewriting what is kept of documents", error);
            return {};
        }
        forgetKept();
    }
    written.reserve(written.size() + moved.size());
    for (const Row *row : moved) {
        written.push_back(row->id);
        if (m_inTransaction)
            m_writes.push_back({table, row->before, row->after});
    }
    return written;
}

} // namespace fenlark::localbackend
