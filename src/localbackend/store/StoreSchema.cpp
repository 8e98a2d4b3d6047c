#include "localbackend/store/StoreSchema.h"

#include "localbackend/store/BulkWrites.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/RuleScan.h"
#include "localbackend/store/SqliteTransaction.h"
#include "localbackend/store/StoreSql.h"
#include "localbackend/store/projections/AccountSums.h"
#include "localbackend/store/projections/CategoryLines.h"
#include "localbackend/store/projections/ChildCounts.h"
#include "localbackend/store/projections/InvestmentValues.h"
#include "localbackend/store/projections/PeriodSums.h"
#include "localbackend/store/projections/TagIndex.h"
#include "localbackend/store/projections/TextIndex.h"

#include <QScopeGuard>

#include <functional>

#include <string>
#include <tuple>

namespace fenlark::localbackend::schema {

using namespace sql;

namespace {

// A document's parent reference and its index: how children are found (data version 3). Since
// data version 6 it holds the documents that have a parent alone, by day, with their account and
// amount: a parent's newest and oldest children and a page of them are read from it alone.
constexpr const char *kParentColumn = "ALTER TABLE documents ADD COLUMN ref TEXT";
constexpr const char *kParentIndex =
    "CREATE INDEX documents_by_parent ON documents (tbl, household, ref, day, id, account, amount) WHERE ref IS NOT NULL";
// The tables whose documents carry a parent reference (DocumentKeys::parent): those of data
// version 3, and the accounts and pending bank accounts that data version 4 added.
constexpr const char *kTablesWithParents =
    "SELECT id, tbl, body FROM documents WHERE tbl IN ('transactions', 'transactionQuestions', 'accounts', 'plaidPendingAccounts')";
constexpr const char *kTablesWithParentsSince4 =
    "SELECT id, tbl, body FROM documents WHERE tbl IN ('accounts', 'plaidPendingAccounts')";
// Data version 11 gave debt payments theirs, data version 13 savings contributions theirs, their
// goal.
constexpr const char *kTablesWithParentsSince11 = "SELECT id, tbl, body FROM documents WHERE tbl = 'debtPayments'";
constexpr const char *kTablesWithParentsSince13 = "SELECT id, tbl, body FROM documents WHERE tbl = 'savingsContributions'";

// Since data version 14 a position's key columns hold the day its quantity was reported and the
// quantity, a close's its close, and both their security.
// A bank sign-in session and its public token are found by their digest.
constexpr const char *kTablesWithKeysSince14 =
    "SELECT id, tbl, body FROM documents WHERE tbl IN ('investmentHoldings', 'securityCloses', 'plaidLinkTokens', 'plaidPublicTokens')";

// Since data version 17 an assistant conversation's day is its last message's time and its
// status whether it is archived; since data version 18 its status is also whether it is unread.
constexpr const char *kTablesWithKeysSince17 = "SELECT id, tbl, body FROM documents WHERE tbl = 'intelligenceThreads'";

// Since data version 7 the day index holds each row's account and amount: a window of days is
// paired by size and account from it alone, without a look at the table.
constexpr const char *kDayIndex = "CREATE INDEX documents_by_day ON documents (tbl, household, day, id, account, amount)";

// Since data version 10 the indexes by key hold only the documents that have the key: a tag or
// a member writes no entry in the indexes of accounts, categories and statuses. A query that
// holds a key equal to a value (or to a range) implies it is there, so it still reads them.
const char *const kKeyIndexes[] = {
    // Covers the sums per account (balances, net worth) as well as account pages.
    "CREATE INDEX documents_by_account ON documents (tbl, household, account, day, id, amount) WHERE account IS NOT NULL",
    "CREATE INDEX documents_by_category ON documents (tbl, household, category, day, id) WHERE category IS NOT NULL",
    "CREATE INDEX documents_by_status ON documents (tbl, household, status, day, id) WHERE status IS NOT NULL",
    "CREATE INDEX documents_by_person ON documents (tbl, person) WHERE person IS NOT NULL",
};
const char *const kKeyIndexNames[] = {"documents_by_account", "documents_by_category", "documents_by_status", "documents_by_person"};

const char *const kDocuments[] = {
    "CREATE TABLE documents (id TEXT NOT NULL UNIQUE, tbl TEXT NOT NULL, household TEXT, account TEXT, "
    "category TEXT, day TEXT, status TEXT, person TEXT, amount REAL, body TEXT NOT NULL, ref TEXT)",
    "CREATE INDEX documents_by_household ON documents (tbl, household, id)",
    kDayIndex,
    kParentIndex,
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
};

std::optional<SqliteError> makeKeyIndexes(SqliteConnection &db)
{
    for (const char *name : kKeyIndexNames)
        if (!db.exec(("DROP INDEX IF EXISTS " + std::string(name)).c_str()))
            return db.lastError();
    for (const char *statement : kKeyIndexes)
        if (!db.exec(statement))
            return db.lastError();
    return std::nullopt;
}

// The parent references of the documents `select` reads (id, tbl, body).
std::optional<SqliteError> fillParents(SqliteConnection &db, const char *select)
{
    // The rows are read into memory first: an update while the same table is being stepped
    // through could visit a row twice.
    std::vector<std::tuple<QString, QString, QString>> rows;
    if (auto error = eachDocument(db, select,
                                  [&](const QString &table, const QString &id, const DocumentKeys &keys) {
                                      if (!keys.parent.isEmpty())
                                          rows.emplace_back(table, id, keys.parent);
                                      return std::optional<SqliteError>();
                                  }))
        return error;
    for (const auto &[table, id, parent] : rows) {
        SqliteStatement &update = db.cached("UPDATE documents SET ref = ? WHERE id = ? AND tbl = ?");
        const Use use{update};
        update.bind(1, parent).bind(2, id).bind(3, table);
        if (!update.run())
            return db.lastError();
    }
    return std::nullopt;
}

// The day, status, person, amount and parent columns of the documents `select` reads (id, tbl, body).
std::optional<SqliteError> fillKeyColumns(SqliteConnection &db, const char *select)
{
    std::vector<std::tuple<QString, QString, DocumentKeys>> rows;
    if (auto error = eachDocument(db, select,
                                  [&](const QString &table, const QString &id, const DocumentKeys &keys) {
                                      rows.emplace_back(table, id, keys);
                                      return std::optional<SqliteError>();
                                  }))
        return error;
    for (const auto &[table, id, keys] : rows) {
        SqliteStatement &update = db.cached("UPDATE documents SET day = ?, person = ?, amount = ?, ref = ?, status = ? WHERE id = ? AND tbl = ?");
        const Use use{update};
        update.bind(1, orNull(keys.day)).bind(2, orNull(keys.person));
        if (keys.amount)
            update.bind(3, *keys.amount);
        else
            update.bindNull(3);
        update.bind(4, orNull(keys.parent)).bind(5, orNull(keys.status)).bind(6, id).bind(7, table);
        if (!update.run())
            return db.lastError();
    }
    return std::nullopt;
}

} // namespace

Projections::Projections()
{
    // The order the store has always kept them in: the lines, the sums, the children, the text;
    // then the sums by month, the tags and the sums by day.
    m_all.push_back(std::make_unique<CategoryLines>());
    m_all.push_back(std::make_unique<AccountSums>());
    m_all.push_back(std::make_unique<ChildCounts>());
    m_all.push_back(std::make_unique<TextIndex>());
    m_all.push_back(std::make_unique<MonthSums>());
    m_all.push_back(std::make_unique<InvestmentValues>());
    m_all.push_back(std::make_unique<TagIndex>());
    m_all.push_back(std::make_unique<DaySums>());
}

Projections::~Projections() = default;
Projections::Projections(Projections &&) noexcept = default;
Projections &Projections::operator=(Projections &&) noexcept = default;

Projection &Projections::lines() const { return *m_all[0]; }
Projection &Projections::sums() const { return *m_all[1]; }
Projection &Projections::children() const { return *m_all[2]; }
Projection &Projections::text() const { return *m_all[3]; }
Projection &Projections::months() const { return *m_all[4]; }
Projection &Projections::investments() const { return *m_all[5]; }
Projection &Projections::tags() const { return *m_all[6]; }
Projection &Projections::days() const { return *m_all[7]; }

void addFunctions(SqliteConnection &db)
{
    sums::addFunctions(db);
    CategoryLines::addFunctions(db);
    addRuleTextFunction(db);
    addBulkWriteFunctions(db);
}

bool create(SqliteConnection &db, const Projections &projections)
{
    for (const char *statement : kDocuments)
        if (!db.exec(statement))
            return false;
    if (makeKeyIndexes(db))
        return false;
    for (const auto &projection : projections.all())
        for (const char *statement : projection->schema())
            if (!db.exec(statement))
                return false;
    return db.exec(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str())
        && db.exec(("PRAGMA user_version = " + std::to_string(kVersion)).c_str());
}

// Data version 1 had no text index, version 2 no parent reference, version 3 none on accounts
// and pending bank accounts, version 4 no category lines, version 5 no counts of children,
// version 6 a day index without accounts and amounts, version 7 lines without kinds, merchants
// and cents, version 8 no sums per account, version 9 indexes by key over every document and
// no sums per account and month, version 10 no parent references on debt payments, version 11
// no line for a split's lines that name no category, version 12 no parent references on
// savings contributions and no sums of children, version 13 no quantities or closes in the
// key columns, no investment values and no index of the bank sign-in tokens, version 14 a
// text index under the documents' row ids that held the tags too, version 15 no sums per
// account and day, version 16 assistant conversations without their last message's time or
// archive mark in the key columns, version 17 without their unread mark there, and version 18 a
// category index without the lines' kinds: what is missing is built from the documents, in one
// transaction.
std::optional<SqliteError> upgrade(SqliteConnection &db, const Projections &projections, const UpgradeProgress &progress)
{
    // The rebuilds read every document several times and write the tables they make whole: a
    // cache that holds them all spares the reads and the spills, for the upgrade only.
    const auto cache = db.integer("PRAGMA cache_size");
    db.exec("PRAGMA cache_size = -524288");
    const auto restore = qScopeGuard([&] {
        if (cache)
            db.exec(("PRAGMA cache_size = " + std::to_string(*cache)).c_str());
    });
    SqliteTransaction transaction(db, SqliteTransaction::Kind::Write);
    const auto read = db.integer("PRAGMA user_version");
    if (!transaction.isOpen() || !read)
        return db.lastError();
    const qint64 version = *read;
    // The lines, the text and the tags read every transaction: decoded once, for the first of
    // them, and kept to the end. No step in between changes a transaction's body.
    std::optional<KeyedTransactions> transactions;
    const auto rebuildFromTransactions = [&](Projection &projection) -> std::optional<SqliteError> {
        if (!transactions) {
            transactions.emplace();
            if (auto error = readTransactions(db, *transactions))
                return error;
        }
        return projection.rebuildFrom(db, *transactions);
    };
    const auto statements = [&](std::initializer_list<const char *> list) -> std::optional<SqliteError> {
        for (const char *statement : list)
            if (!db.exec(statement))
                return db.lastError();
        return std::nullopt;
    };
    const auto both = [](std::optional<SqliteError> first, const std::function<std::optional<SqliteError>()> &then) {
        return first ? first : then();
    };
    // Each step with the share of the time it takes on a large household, for the progress
    // shown meanwhile; the commit writes everything once more.
    struct Step
    {
        bool needed;
        int weight;
        std::function<std::optional<SqliteError>()> run;
    };
    const Step steps[] = {
        {version < 3, 1, [&] { return statements({kParentColumn, kParentIndex}); }},
        {version < 4, 4, [&] { return fillParents(db, version < 3 ? kTablesWithParents : kTablesWithParentsSince4); }},
        {version < 5, 27, [&] { return rebuildFromTransactions(projections.lines()); }},
        {version < 6, 5,
         [&] {
             return both(statements({"DROP INDEX IF EXISTS documents_by_parent", kParentIndex}),
                         [&] { return projections.children().rebuild(db); });
         }},
        {version < 7, 3, [&] { return statements({"DROP INDEX IF EXISTS documents_by_day", kDayIndex}); }},
        // Lines made before version 5 above have the new columns already.
        {version < 8 && version >= 5, 27,
         [&] { return both(CategoryLines::addColumnsSince8(db), [&] { return rebuildFromTransactions(projections.lines()); }); }},
        {version < 9, 11, [&] { return projections.sums().rebuild(db); }},
        {version < 10, 18, [&] { return both(makeKeyIndexes(db), [&] { return projections.months().rebuild(db); }); }},
        {version < 11, 1, [&] { return fillParents(db, kTablesWithParentsSince11); }},
        // Lines made above are whole already.
        {version < 12 && version >= 8, 27, [&] { return rebuildFromTransactions(projections.lines()); }},
        // Contributions are found through their goal; the counts of children take in the new
        // references and keep their sums (made below, with their amounts).
        {version < 13, 1, [&] { return fillParents(db, kTablesWithParentsSince13); }},
        // The positions' quantities and the closes reach the key columns, and the bank sign-in
        // tokens their digests; the counts of children keep their amounts, and the values are
        // made from them. A position stored before knew no day: its quantity holds from the start.
        {version < 14, 10,
         [&] {
             return both(fillKeyColumns(db, kTablesWithKeysSince14), [&] {
                 return both(projections.children().rebuild(db), [&] { return projections.investments().rebuild(db); });
             });
         }},
        // The text is filed by day, and the tags have an index of their own.
        {version < 15, 25,
         [&] {
             return both(rebuildFromTransactions(projections.text()), [&] { return rebuildFromTransactions(projections.tags()); });
         }},
        {version < 16, 8, [&] { return projections.days().rebuild(db); }},
        // Conversations are paged newest first by their last message, the archived and the
        // unread ones apart.
        {version < 18, 1, [&] { return fillKeyColumns(db, kTablesWithKeysSince17); }},
        // A category's totals by month and kind read its index alone. Lines made above have it.
        {version < 19 && version >= 12, 5, [&] { return CategoryLines::widenCategoryIndexSince19(db); }},
    };
    constexpr int kCommitWeight = 6;
    int total = kCommitWeight, done = 0;
    for (const Step &step : steps)
        total += step.needed ? step.weight : 0;
    const auto report = [&] {
        if (progress)
            progress(done * 100 / total);
    };
    report();
    for (const Step &step : steps) {
        if (!step.needed)
            continue;
        if (auto error = step.run())
            return error;
        done += step.weight;
        report();
    }
    if (!db.exec(("PRAGMA user_version = " + std::to_string(kVersion)).c_str()))
        return db.lastError();
    if (auto error = transaction.commit())
        return error;
    done = total;
    report();
    return std::nullopt;
}

} // namespace fenlark::localbackend::schema
