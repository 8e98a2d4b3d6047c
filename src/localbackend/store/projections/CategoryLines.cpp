/*
 * Stores a transaction's category lines as rows of document_lines and answers category pages,
 * counts, totals and scans from that table's indexes. Writes come through `update`, `updateMany`
 * or `moveInBulk`, which replace or relabel a transaction's lines by its id. Reads go through the
 * store's `read`, record what they depended on, and then run a cached statement, usually tied to
 * one index by name. The schema, the index names in the SQL and the column order of `line_visit`
 * therefore have to change together.
 */
#include "localbackend/store/projections/CategoryLines.h"

#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/StoreSql.h"
#include "localbackend/store/TableNames.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

using namespace sql;

namespace {

// A category's rows and sums are read from the category index alone (data version 5). Since data
// version 8 each line also holds the kind of money, the merchant, the amount in cents and
// whether it is its transaction's first line. Since data version 19 the category index holds the
// kind too, so that a category's totals by month and kind read the index alone.
const char *const kCategoryIndex =
    "CREATE INDEX IF NOT EXISTS document_lines_by_category ON document_lines (tbl, household, category, day, id, account, amount, kind)";
// The table's own statement must stay first, because `rebuildFrom` runs that element alone before
// filling the table. The id index is not unique: a split transaction has several lines with one
// id.
const char *const kLinesSchema[] = {
    "CREATE TABLE IF NOT EXISTS document_lines (tbl TEXT NOT NULL, household TEXT, category TEXT NOT NULL, day TEXT, id TEXT NOT NULL, "
    "account TEXT, amount REAL, kind TEXT, merchant TEXT, cents INTEGER, first INTEGER)",
    kCategoryIndex,
    "CREATE INDEX IF NOT EXISTS document_lines_by_id ON document_lines (id)",
    // The insights' sums by day, kind, category, account and merchant read this index alone.
    "CREATE INDEX IF NOT EXISTS document_lines_by_day ON document_lines (household, day, kind, category, account, merchant, cents, first)",
};
// `addColumnsSince8` takes the text before the first space as the column's name, so each entry
// must begin with the bare name. The columns allow NULL, which is what existing lines hold after
// they are added.
const char *const kLineColumnsSince8[] = {"kind TEXT", "merchant TEXT", "cents INTEGER", "first INTEGER"};

// The pointer type the scan's visitor is bound as.
constexpr const char *kVisitor = "fenlark_line_visitor";

// line_visit(visitor, day, kind, category, merchant, marked, cents, first): hands each row it is
// given, as it is read, to the visitor bound to the statement.
void lineVisitStep(sqlite3_context *, int, sqlite3_value **argv)
{
    using Visit = std::function<void(const CategoryLines::LineView &)>;
    // SQLite hands the pointer over only if it was bound under the same type name. Otherwise this
    // is null and the row is passed over, so an ordinary SQL value can't be taken for a visitor.
    const auto *visit = static_cast<const Visit *>(sqlite3_value_pointer(argv[0], kVisitor));
    if (!visit)
        return;
    // The text first, then its length (SQLite's order).
    const auto text = [&](int i) {
        const auto *data = reinterpret_cast<const char *>(sqlite3_value_text(argv[i]));
        return QByteArrayView(data, data ? sqlite3_value_bytes(argv[i]) : 0);
    };
    // The text fields are views into SQLite's memory and hold for this call alone. A visitor that
    // keeps a day or a category must copy it.
    CategoryLines::LineView line;
    line.day = text(1);
    line.kind = text(2);
    line.category = text(3);
    line.merchant = text(4);
    // A line without an account makes the IN test NULL, which reads as 0 here, so it counts as
    // unmarked.
    line.marked = sqlite3_value_int(argv[5]) != 0;
    line.cents = sqlite3_value_int64(argv[6]);
    // Takes the `first` column, 1 on a transaction's first line and 0 on its others, so adding up
    // `count` over a scan counts transactions, not lines.
    line.count = sqlite3_value_int64(argv[7]);
    (*visit)(line);
}

// The rows have already been delivered by the step function, so the aggregate's own result carries
// nothing.
void lineVisitFinal(sqlite3_context *context) { sqlite3_result_null(context); }

DocumentRead categoryRead(const DocumentQuery &query, const QString &category, bool keysOnly)
{
    // The category is both ends of the range, so the read covers exactly that value. The query's
    // days are not part of it: a write to the category on a day outside them meets the read too.
    return {query.table, query.household, DocumentKey::Category, category, category, keysOnly, kAllKeyColumns, {}};
}

// The WHERE clause of a read through the lines: the query's own, on the lines' columns, for one category.
Where linesWhere(DocumentQuery query, const QString &category)
{
    // Replaces whatever equalities the query had with the one category. The query is taken by
    // value, so the caller's own keeps its conditions.
    query.equal = {{DocumentKey::Category, category}};
    return whereOf(query, "l.", false);
}

// What a read of the lines' day index reads.
DocumentRead dayIndexRead(const DocumentQuery &query, KeyColumns columns)
{
    // The days bound the range, and an end the query leaves unset stays open. `columns` tells
    // which key columns the result was made from, so each caller must name those its SQL uses.
    return {kTransactions, query.household, DocumentKey::Day, query.dayFrom, query.dayTo, true, columns, {}};
}

} // namespace

// The 8 is the visitor plus seven columns and must match the arguments `scanSql` writes. The
// function has to be registered on a connection before `each` prepares its statement there.
bool CategoryLines::addFunctions(SqliteConnection &db) { return db.addAggregate("line_visit", 8, nullptr, lineVisitStep, lineVisitFinal); }

bool CategoryLines::follows(const QString &table) const { return table == kTransactions; }

KeyColumns CategoryLines::columns() const
{
    // The category, kind, merchant and amounts of the lines come in through kLinesColumn; the
    // other three are copied onto each line from the transaction itself.
    return kHouseholdColumn | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Day) | kLinesColumn;
}

std::vector<const char *> CategoryLines::schema() const { return {std::begin(kLinesSchema), std::end(kLinesSchema)}; }

std::vector<const char *> CategoryLines::tables() const { return {"document_lines"}; }

// Brings one transaction's lines up to date in one of two ways: a single line that stays single is
// updated in place, and anything else is deleted and inserted again. A null `before` means there
// is nothing to delete, and a null `after` means nothing to insert.
std::optional<SqliteError> CategoryLines::update(SqliteConnection &db, const DocumentChange &change)
{
    const DocumentKeys *keys = change.after, *before = change.before;
    const QString &id = change.id;
    // One line before and after (a row moved to another category): changed where it stands.
    if (keys && keys->lines.size() == 1 && before && before->lines.size() == 1) {
        const auto &line = keys->lines.front();
        // `first` is left out because a lone line holds 1 before and after. INDEXED BY makes the
        // statement fail, not scan the table, if the id index is missing.
        SqliteStatement &update = db.cached("UPDATE document_lines INDEXED BY document_lines_by_id SET household = ?, category = ?, "
                                            "day = ?, account = ?, amount = ?, kind = ?, merchant = ?, cents = ? WHERE id = ?");
        const Use use{update};
        update.bind(1, orNull(keys->household)).bind(2, line.category).bind(3, orNull(keys->day)).bind(4, orNull(keys->account));
        update.bind(5, line.amount).bind(6, line.kind).bind(7, line.merchant).bind(8, line.cents).bind(9, id);
        if (!update.run())
            return db.lastError();
        return std::nullopt;
    }
    if (before) {
        // Removes all of the old lines by id. Going from two lines to three would otherwise leave
        // the old two beside the new.
        SqliteStatement &forget = db.cached("DELETE FROM document_lines INDEXED BY document_lines_by_id WHERE id = ?");
        const Use use{forget};
        forget.bind(1, id);
        if (!forget.run())
            return db.lastError();
    }
    if (!keys)
        return std::nullopt;
    // Three split lines get 1, 0 and 0, so a sum over `first` counts their transaction once. A
    // transaction with no lines adds no row.
    bool first = true;
    for (const auto &line : keys->lines) {
        SqliteStatement &statement = db.cached(
            "INSERT INTO document_lines (tbl, household, category, day, id, account, amount, kind, merchant, cents, first) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const Use use{statement};
        statement.bind(1, change.table).bind(2, orNull(keys->household)).bind(3, line.category).bind(4, orNull(keys->day));
        statement.bind(5, id).bind(6, orNull(keys->account)).bind(7, line.amount).bind(8, line.kind).bind(9, line.merchant);
        statement.bind(10, line.cents).bind(11, qint64(first ? 1 : 0));
        first = false;
        if (!statement.run())
            return db.lastError();
    }
    return std::nullopt;
}

std::optional<SqliteError> CategoryLines::updateMany(SqliteConnection &db, const std::vector<DocumentChange> &changes)
{
    // [[id, category, kind], ...] of the lines that change only those.
    std::string moved = "[";
    for (const auto &change : changes) {
        const DocumentKeys *before = change.before, *after = change.after;
        // Picks changes in which nothing but the category and the kind can differ. The columns the
        // shared statement does not write have to be compared here; one left out would keep its
        // old value in the table. `before` and `after` must both be present before their lines are
        // looked at, and `front` is reached only once both hold a line.
        const bool relabel = before && after && before->lines.size() == 1 && after->lines.size() == 1
            && before->household == after->household && before->day == after->day && before->account == after->account
            && before->lines.front().amount == after->lines.front().amount && before->lines.front().merchant == after->lines.front().merchant
            && before->lines.front().cents == after->lines.front().cents;
        if (!relabel) {
            // These are written at once, while the relabelled lines are gathered and written
            // together after the loop.
            if (auto error = update(db, change))
                return error;
            continue;
        }
        if (moved.size() > 1)
            moved += ',';
        moved += '[';
        // Ids and names go in through the JSON writer, so a quote inside one can't break the list.
        appendJsonString(moved, change.id);
        moved += ',';
        appendJsonString(moved, after->lines.front().category);
        moved += ',';
        appendJsonString(moved, after->lines.front().kind);
        moved += ']';
    }
    // Still just the opening bracket, so there was no line to relabel.
    if (moved.size() == 1)
        return std::nullopt;
    moved += ']';
    // One statement relabels the whole batch. For ["t1","food","expense"], element 0 finds the
    // line by id, 1 becomes its category and 2 its kind.
    SqliteStatement &statement = db.cached("UPDATE document_lines SET category = j.value ->> 1, kind = j.value ->> 2 "
                                           "FROM json_each(?1) AS j WHERE document_lines.id = j.value ->> 0");
    const Use use{statement};
    statement.bind(1, QByteArrayView(moved));
    if (!statement.run())
        return db.lastError();
    return std::nullopt;
}

// Reads the transactions and passes them on; a caller that already holds the list can go to
// `rebuildFrom` directly.
std::optional<SqliteError> CategoryLines::rebuild(SqliteConnection &db)
{
    KeyedTransactions transactions;
    if (auto error = readTransactions(db, transactions))
        return error;
    return rebuildFrom(db, transactions);
}

std::optional<SqliteError> CategoryLines::rebuildFrom(SqliteConnection &db, const KeyedTransactions &transactions)
{
    // The indexes are made after the lines: one sort each instead of a B-tree insert per line.
    if (!db.exec(kLinesSchema[0]) || !db.exec("DELETE FROM document_lines"))
        return db.lastError();
    for (const char *name : {"document_lines_by_category", "document_lines_by_id", "document_lines_by_day"})
        if (!db.exec(("DROP INDEX IF EXISTS " + std::string(name)).c_str()))
            return db.lastError();
    // With a null `before`, `update` goes straight to its inserts. That matters here, as its other
    // statements name the id index, which has just been dropped.
    for (const KeyedTransaction &each : transactions)
        if (auto error = update(db, {kTransactions, each.id, nullptr, &each.keys}))
            return error;
    // Runs the full list again: the table's statement does nothing this time, and the others make
    // the indexes over the filled table. An error before this point returns with indexes missing,
    // and the reads that name them can't run until they are made.
    for (const char *statement : kLinesSchema)
        if (!db.exec(statement))
            return db.lastError();
    return std::nullopt;
}

std::optional<SqliteError> CategoryLines::widenCategoryIndexSince19(SqliteConnection &db)
{
    // The drop is needed because IF NOT EXISTS looks at the name alone and would keep the narrower
    // index.
    if (!db.exec("DROP INDEX IF EXISTS document_lines_by_category") || !db.exec(kCategoryIndex))
        return db.lastError();
    return std::nullopt;
}

// Adds the columns but no values: existing lines hold NULL in them until they are written again,
// for example by `rebuild`.
std::optional<SqliteError> CategoryLines::addColumnsSince8(SqliteConnection &db)
{
    for (const char *definition : kLineColumnsSince8) {
        // A column already there (a database made by this version, its number set back) stays.
        const std::string column = std::string(definition).substr(0, std::string(definition).find(' '));
        // The count is 0 or 1, since a table has one column of a name. SQLite refuses to add a
        // column twice, so it is asked first.
        const auto present = db.integer(("SELECT count(*) FROM pragma_table_info('document_lines') WHERE name = '" + column + "'").c_str());
        if (!present)
            return db.lastError();
        if (*present == 0 && !db.exec(("ALTER TABLE document_lines ADD COLUMN " + std::string(definition)).c_str()))
            return db.lastError();
    }
    return std::nullopt;
}

// Says whether a change of these columns can be made for many rows in one statement, and for which
// rows. No value means the change touches a column that `moveInBulk` does not write, such as the
// account or the day.
std::optional<std::string> CategoryLines::bulkCondition(KeyColumns changed) const
{
    // Only the category and the lines made of it; a row with split lines keeps them whatever its
    // own category says.
    if (changed & ~(keyColumn(DocumentKey::Category) | kLinesColumn))
        return std::nullopt;
    // json_type gives SQL NULL when the field is absent but the text 'null' for a JSON null, so a
    // body that holds the field in whatever form does not qualify.
    return std::string("json_type(body, '$.categoryLines') IS NULL");
}

std::optional<SqliteError> CategoryLines::moveInBulk(SqliteConnection &db, const QString &, const std::vector<QString> &ids,
                                                     const DocumentKeys &from, const DocumentKeys &to)
{
    // The ids travel as one JSON list, which keeps the SQL text the same for any number of them.
    // The test on the old category leaves lines filed elsewhere as they are.
    SqliteStatement &lines = db.cached("UPDATE document_lines INDEXED BY document_lines_by_id SET category = ?1 "
                                       "WHERE id IN (SELECT value FROM json_each(?2)) AND category = ?3");
    const Use use{lines};
    lines.bind(1, to.category).bind(2, jsonList(ids)).bind(3, from.category);
    if (!lines.run())
        return db.lastError();
    return std::nullopt;
}

CategoryLines::Page CategoryLines::page(const LocalDocumentStore &store, DocumentQuery query, const QString &category, int size)
{
    Page page;
    store.read([&](const LocalDocumentStore::Reading &r) {
        // Asks for one row more than the page shows. For a size of 20 it reads up to 21, and the
        // last one only tells that more follow; it is never decoded.
        query.limit = std::max(0, size) + 1;
        const Where where = linesWhere(query, category);
        // The category index gives the order by day and id, and the documents table supplies the
        // bodies, since the lines hold only keys.
        SqliteStatement &statement = r.db.cached("SELECT d.body FROM document_lines l INDEXED BY document_lines_by_category "
                                                 "JOIN documents d ON d.id = l.id" + where.sql + " ORDER BY l.day DESC, l.id DESC LIMIT ?");
        const Use use{statement};
        bindAll(statement, where.values);
        // The limit's placeholder comes after those of the WHERE clause, so its number depends on
        // how many values that has.
        statement.bind(int(where.values.size()) + 1, qint64(query.limit));
        SqliteStatement::Step step;
        // Counts damaged rows as well. With a size of 2 and three rows of which the second is
        // damaged, the page fills with the first and third and the loop ends without meeting an
        // extra row. `seen` is then 3, equal to the limit, and the check after the loop reports
        // that more may follow.
        qint64 seen = 0;
        while ((step = statement.step()) == SqliteStatement::Step::Row) {
            ++seen;
            if (page.rows.size() == size) {
                page.hasMore = true;
                break;
            }
            if (QJsonObject row = r.decode(query.table, statement.bytes(0)); !row.isEmpty())
                page.rows.append(std::move(row)); // else damaged: counted, left out
        }
        // A damaged row took the place of the one that tells whether more follow.
        if (step == SqliteStatement::Step::Done && seen == query.limit && !page.rows.isEmpty())
            page.hasMore = true;
        if (step == SqliteStatement::Step::Failed)
            r.fail("reading a category's page");
        r.record(categoryRead(query, category, false));
    });
    return page;
}

qint64 CategoryLines::count(const LocalDocumentStore &store, const DocumentQuery &query, const QString &category)
{
    qint64 out = 0;
    store.read([&](const LocalDocumentStore::Reading &r) {
        r.record(categoryRead(query, category, true));
        const Where where = linesWhere(query, category);
        SqliteStatement &statement = r.db.cached("SELECT count(*) FROM document_lines l" + where.sql);
        const Use use{statement};
        bindAll(statement, where.values);
        // A count without GROUP BY gives one row even when nothing matches, so anything but a row
        // is a failure.
        if (statement.step() != SqliteStatement::Step::Row)
            r.fail("counting a category's documents");
        else
            out = statement.integer(0);
    });
    return out;
}

std::vector<PagePosition> CategoryLines::rowKeys(const LocalDocumentStore &store, const DocumentQuery &query, const QString &category)
{
    std::vector<PagePosition> out;
    store.read([&](const LocalDocumentStore::Reading &r) {
        r.record(categoryRead(query, category, true));
        const Where where = linesWhere(query, category);
        // Uses the order of `page`, newest day first and then the id downwards, so the positions
        // line up with its rows.
        SqliteStatement &statement = r.db.cached("SELECT l.day, l.id FROM document_lines l" + where.sql + " ORDER BY l.day DESC, l.id DESC");
        const Use use{statement};
        bindAll(statement, where.values);
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row)
            out.push_back({statement.text(0), statement.text(1)});
        if (step == SqliteStatement::Step::Failed)
            r.fail("listing a category's documents");
    });
    return out;
}

// Adds one category's amounts by month and kind in a single pass over its lines. The sums are of
// the amounts as doubles, not of the cents column, and come back sorted by month, then kind.
std::vector<CategoryLines::MonthTotal> CategoryLines::monthTotals(const LocalDocumentStore &store, const DocumentQuery &query,
                                                                  const QString &category)
{
    std::vector<MonthTotal> out;
    store.read([&](const LocalDocumentStore::Reading &r) {
        r.record(categoryRead(query, category, true));
        const Where where = linesWhere(query, category);
        // One category's lines: the planner, which keeps no statistics, would walk the day index
        // through every category's lines of the period instead. They are added up here, as they
        // come: grouping them in SQL sorts them all.
        SqliteStatement &statement = r.db.cached("SELECT l.day, l.kind, l.amount FROM document_lines l "
                                                 "INDEXED BY document_lines_by_category" + where.sql);
        const Use use{statement};
        bindAll(statement, where.values);
        // Each total's month and kind as the lines' own bytes, beside `out`.
        std::vector<std::pair<std::string, std::string>> keys;
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row) {
            const QByteArrayView day = statement.bytes(0), kind = statement.bytes(1);
            // "2024-03-15" gives "2024-03". Taking the smaller length keeps a missing or shorter
            // day from being read past its end.
            const std::string_view month(day.data(), std::size_t(std::min<qsizetype>(day.size(), 7)));
            const std::string_view kindText(kind.data(), std::size_t(kind.size()));
            // The lines come by day: their month and kind are nearly always one of the last few.
            std::size_t at = keys.size();
            // `at` is one more than the position of the matching total, and 0 means there is none.
            // The search runs from the newest total backwards.
            while (at > 0 && (keys[at - 1].first != month || keys[at - 1].second != kindText))
                --at;
            if (at == 0) {
                // Both vectors grow together, so `at - 1` points at the same total in each. The
                // key is stored as a copy, because the views belong to the current row.
                keys.emplace_back(month, kindText);
                out.push_back({QString::fromUtf8(month.data(), qsizetype(month.size())), QString::fromUtf8(kind), 0});
                at = keys.size();
            }
            out[at - 1].amount += statement.real(2);
        }
        // Sorting comes last: it moves `out` without moving `keys`, after which positions in the
        // two no longer match.
        std::stable_sort(out.begin(), out.end(), [](const MonthTotal &a, const MonthTotal &b) {
            return a.month != b.month ? a.month < b.month : a.kind < b.kind;
        });
        if (step == SqliteStatement::Step::Failed)
            r.fail("adding up a category's amounts");
    });
    return out;
}

// Builds the grouped sum for a set of flags. A column that is not grouped by is selected as NULL,
// so the result keeps its six positions whatever the flags. ByMonth with ByKind selects
// substr(day, 1, 7), kind, NULL, NULL and the two sums, and groups by the first two.
std::string CategoryLines::totalsSql(unsigned by, bool withOutside)
{
    const auto pick = [&](unsigned group, const char *column) { return std::string(by & group ? column : "NULL"); };
    // ByMonth wins if ByDay is set as well.
    const std::string period = by & ByMonth ? "substr(day, 1, 7)" : by & ByDay ? "day" : "NULL";
    const std::string columns[] = {period, pick(ByKind, "kind"), pick(ByCategory, "category"), pick(ByMerchant, "merchant")};
    std::string select;
    std::vector<std::string> groups;
    for (const auto &column : columns) {
        select += column + ", ";
        if (column != "NULL")
            groups.push_back(column);
    }
    // Whole cents summed as a double stay exact up to 2^53, and never overflow as an integer sum would.
    std::string sql = "SELECT " + select + "total(cents), total(first) FROM document_lines INDEXED BY document_lines_by_day "
                      "WHERE household = ?1 AND day >= ?2 AND day <= ?3";
    // A NULL account compared with a non-empty list gives NULL, not true, so without the IS NULL
    // test lines without an account would be lost. The same test stands in the other queries that
    // leave accounts out.
    if (withOutside)
        sql += " AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?4)))";
    // With no flags there is no GROUP BY, and the query gives one row of totals even for an empty
    // period.
    for (std::size_t i = 0; i < groups.size(); ++i)
        sql += (i == 0 ? " GROUP BY " : ", ") + groups[i];
    return sql;
}

std::vector<CategoryLines::LineTotal> CategoryLines::totals(const LocalDocumentStore &store, const DocumentQuery &query, unsigned by)
{
    std::vector<LineTotal> out;
    if (!query.household)
        return out;
    store.read([&](const LocalDocumentStore::Reading &r) {
        // An open end becomes 9999-99-99, which sorts after real dates written year first. Lines
        // whose day is NULL fail the comparison and are not summed.
        const QString from = query.dayFrom.value_or(QString()), to = query.dayTo.value_or(u"9999-99-99"_s);
        r.record(dayIndexRead(query, keyColumn(DocumentKey::Category) | keyColumn(DocumentKey::Day) | keyColumn(DocumentKey::Account)
                                         | kAmountColumn));
        const bool withOutside = !query.outside.empty();
        SqliteStatement &statement = r.db.cached(totalsSql(by, withOutside));
        const Use use{statement};
        statement.bind(1, *query.household).bind(2, from).bind(3, to);
        if (withOutside)
            statement.bind(4, jsonList(query.outside));
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row) {
            // The count adds up `first`, so a split transaction counts once, in the group of its
            // first line. Split into food and then home and grouped by category, it adds 1 to food
            // and 0 to home, though both get their cents. A cent sum beyond the exact range of a
            // double is given as 0.
            const double cents = statement.real(4), count = statement.real(5);
            out.push_back({statement.text(0), statement.text(1), statement.text(2), statement.text(3),
                           std::abs(cents) < kLargestExactInteger ? qint64(cents) : 0, qint64(count)});
        }
        if (step == SqliteStatement::Step::Failed)
            r.fail("adding up the category lines");
    });
    return out;
}

// Counts transactions of one kind that have at least one line outside the given categories.
// DISTINCT makes a transaction with two such lines count once, and a further line inside the
// categories does not exclude it.
qint64 CategoryLines::transactionsOutside(const LocalDocumentStore &store, const DocumentQuery &query, const QString &kind,
                                         const std::vector<QString> &categories)
{
    qint64 out = 0;
    if (!query.household)
        return out;
    store.read([&](const LocalDocumentStore::Reading &r) {
        const QString from = query.dayFrom.value_or(QString()), to = query.dayTo.value_or(u"9999-99-99"_s);
        r.record(dayIndexRead(query, keyColumn(DocumentKey::Category) | keyColumn(DocumentKey::Day) | keyColumn(DocumentKey::Account)
                                         | kAmountColumn));
        SqliteStatement &statement = r.db.cached(
            "SELECT count(DISTINCT id) FROM document_lines INDEXED BY document_lines_by_day WHERE household = ?1 AND day >= ?2 "
            "AND day <= ?3 AND kind = ?4 AND coalesce(category, '') NOT IN (SELECT value FROM json_each(?5)) "
            "AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?6)))");
        const Use use{statement};
        statement.bind(1, *query.household).bind(2, from).bind(3, to).bind(4, kind).bind(5, jsonList(categories));
        statement.bind(6, jsonList(query.outside));
        if (statement.step() != SqliteStatement::Step::Row)
            r.fail("counting transactions outside the categories");
        else
            out = statement.integer(0);
    });
    return out;
}

// The placeholders are numbered, so leaving out a part does not shift the others: ?5 is the
// visitor whether or not ?4 appears. No order is asked for, so visitors should not depend on one.
std::string CategoryLines::scanSql(bool withMarked, bool withOutside)
{
    std::string sql = std::string("SELECT line_visit(?5, day, kind, category, merchant, ")
        + (withMarked ? "account IN (SELECT value FROM json_each(?4))" : "0")
        + ", cents, first) FROM document_lines INDEXED BY document_lines_by_day WHERE household = ?1 AND day >= ?2 AND day <= ?3";
    if (withOutside)
        sql += " AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?6)))";
    return sql;
}

void CategoryLines::each(const LocalDocumentStore &store, const DocumentQuery &query, const std::vector<QString> &marked,
                         const std::function<void(const LineView &)> &visit)
{
    if (!query.household)
        return;
    store.read([&](const LocalDocumentStore::Reading &r) {
        const QString from = query.dayFrom.value_or(QString()), to = query.dayTo.value_or(u"9999-99-99"_s);
        r.record(dayIndexRead(query, keyColumn(DocumentKey::Category) | keyColumn(DocumentKey::Day) | keyColumn(DocumentKey::Account)
                                         | kAmountColumn));
        const bool withOutside = !query.outside.empty();
        SqliteStatement &statement = r.db.cached(scanSql(!marked.empty(), withOutside));
        const Use use{statement};
        statement.bind(1, *query.household).bind(2, from).bind(3, to);
        if (!marked.empty())
            statement.bind(4, jsonList(marked));
        // The statement gets the address of the caller's function, which lives through the step
        // below. The step function casts it back to const, so the const_cast changes nothing in
        // it.
        statement.bindPointer(5, const_cast<std::function<void(const LineView &)> *>(&visit), kVisitor);
        // Without accounts to leave out, the text ends at ?5, and binding a sixth value would be
        // out of range.
        if (withOutside)
            statement.bind(6, jsonList(query.outside));
        // One step runs the whole scan, because an aggregate has to see its rows before it gives
        // its single result. The visitor is called during this line, and the result row is
        // ignored.
        if (statement.step() == SqliteStatement::Step::Failed)
            r.fail("reading the category lines");
    });
}

// Finds the earliest and latest day of a household's lines, leaving out the query's `outside`
// accounts. Both stay empty when there is no such line.
std::pair<QString, QString> CategoryLines::daySpan(const LocalDocumentStore &store, const DocumentQuery &query)
{
    std::pair<QString, QString> out;
    if (!query.household)
        return out;
    store.read([&](const LocalDocumentStore::Reading &r) {
        DocumentRead read = dayIndexRead(query, keyColumn(DocumentKey::Day) | keyColumn(DocumentKey::Account));
        // The query's own days are ignored by the SQL, so they are taken off the recorded read
        // too. A line written before or after them can move either end of the span.
        read.low.reset();
        read.high.reset();
        r.record(std::move(read));
        // In the day index's order, each stops at its first line outside the accounts left out.
        for (const bool newest : {false, true}) {
            // Runs twice, ascending for the first day and descending for the last. NULL days are
            // excluded, since SQLite sorts them first and the ascending run would stop at one.
            SqliteStatement &statement = r.db.cached(
                std::string("SELECT day FROM document_lines INDEXED BY document_lines_by_day WHERE household = ?1 AND day IS NOT NULL "
                            "AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?2))) ORDER BY day ")
                + (newest ? "DESC" : "ASC") + " LIMIT 1");
            const Use use{statement};
            statement.bind(1, *query.household).bind(2, jsonList(query.outside));
            switch (statement.step()) {
            case SqliteStatement::Step::Row: (newest ? out.second : out.first) = statement.text(0); break;
            case SqliteStatement::Step::Done: break;
            case SqliteStatement::Step::Failed: r.fail("finding the days of the category lines"); break;
            }
        }
    });
    return out;
}

} // namespace fenlark::localbackend
