/*
 * Stores answers to applied mutations in one SQLite table and looks them up again by identity,
 * session and request id. remember() writes a row and trims its session; find() reads that row
 * back and compares the function path and a digest of the arguments to tell a repeat from a reused
 * id. All access goes through the store's withConnection(), and m_ready tells the member functions
 * whether the table can be queried. forget() is static and has no such flag, so it asks the schema
 * instead.
 */
#include "localbackend/sync/MutationMemory.h"

#include "localbackend/LocalBackendLogging.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QCryptographicHash>

namespace fenlark::localbackend {

namespace {

// A table of its own beside the documents, made when first needed; it is not part of the
// documents' data version, as a database without it is still whole.
const char *const kTable[] = {
    "CREATE TABLE IF NOT EXISTS mutation_answers (identity TEXT NOT NULL, session TEXT NOT NULL, "
    "request_id INTEGER NOT NULL, udf_path TEXT NOT NULL, args_digest BLOB NOT NULL, result TEXT NOT NULL, "
    "ts INTEGER NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (identity, session, request_id)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS mutation_answers_by_age ON mutation_answers (at)",
};

// Arguments can be megabytes; a digest is enough to tell them apart.
QByteArray digest(const std::string &argsJson)
{
    return QCryptographicHash::hash(QByteArrayView(argsJson.data(), qsizetype(argsJson.size())),
                                    QCryptographicHash::Sha256);
}

// Borrows the string's bytes without copying, so the string must outlive every use of the view.
QByteArrayView utf8(const std::string &text) { return QByteArrayView(text.data(), qsizetype(text.size())); }

} // namespace

MutationMemory::MutationMemory(LocalDocumentStore &db) : MutationMemory(db, Limits{}) {}

MutationMemory::MutationMemory(LocalDocumentStore &db, Limits limits)
    : m_db(db)
    , m_limits(limits)
{
    // A new database gets its tables when it is filled; until then the answers' table waits.
    if (m_db.isInitialized())
        m_db.withConnection([&](SqliteConnection &c) { ensureTable(c); });
}

// Must be called with the connection already in hand, as the constructor and remember() do from
// inside withConnection().
bool MutationMemory::ensureTable(SqliteConnection &db)
{
    if (m_ready)
        return true;
    for (const char *sql : kTable)
        if (!db.exec(sql))
            return false;
    // Set only after both statements succeeded: a failure leaves it false, and the next call runs
    // them again, which IF NOT EXISTS allows.
    m_ready = true;
    return true;
}

// Unknown is the result for a missing row, for a table not yet made and for a failed read; only
// the last is logged. Unlike remember(), a lookup never creates the table.
MutationMemory::Found MutationMemory::find(const Caller &caller, const Call &call, realtime::sync::RequestId requestId)
{
    Found found;
    m_db.withConnection([&](SqliteConnection &db) {
        if (!m_ready)
            return;
        SqliteStatement &statement = db.cached("SELECT udf_path, args_digest, result, ts FROM mutation_answers "
                                               "WHERE identity = ? AND session = ? AND request_id = ?");
        statement.bind(1, utf8(caller.identity)).bind(2, utf8(caller.session)).bind(3, qint64(requestId));
        const auto step = statement.step();
        if (step == SqliteStatement::Step::Failed)
            qCWarning(lcLocalBackend) << "reading a remembered answer failed:" << db.lastError().message;
        if (step != SqliteStatement::Step::Row) {
            // The cached statement is reset on every path once stepped, so it is ready for its
            // next use.
            statement.reset();
            return;
        }
        const QByteArrayView udfPath = statement.bytes(0);
        // The key matched, so the id was used before; a differing path or digest means it stood
        // for another call, and the stored path is handed back to name it.
        if (udfPath != utf8(call.udfPath) || statement.bytes(1) != digest(call.argsJson)) {
            found = {Match::Different, std::nullopt, udfPath.toByteArray().toStdString()};
        } else {
            realtime::sync::MutationResponse response;
            response.requestId = requestId;
            // The table has no column for success: whatever remember() was given reads back as
            // successful, so only successful responses belong there.
            response.success = true;
            response.resultJson = statement.bytes(2).toByteArray().toStdString();
            response.ts = realtime::sync::Timestamp(statement.integer(3));
            found = {Match::Same, std::move(response), {}};
        }
        statement.reset();
    });
    return found;
}

// Returns nothing on success. A failure in creating the table, inserting or trimming is returned
// as the error.
std::optional<SqliteError> MutationMemory::remember(const Caller &caller, const Call &call,
                                                    const realtime::sync::MutationResponse &response, qint64 nowSeconds)
{
    std::optional<SqliteError> error;
    m_db.withConnection([&](SqliteConnection &db) {
        if (!ensureTable(db)) {
            error = db.lastError();
            return;
        }
        // REPLACE makes a second answer under the same identity, session and request id overwrite
        // the first rather than fail on the primary key.
        SqliteStatement &insert = db.cached("INSERT OR REPLACE INTO mutation_answers "
                                            "(identity, session, request_id, udf_path, args_digest, result, ts, at) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        insert.bind(1, utf8(caller.identity)).bind(2, utf8(caller.session)).bind(3, qint64(response.requestId));
        insert.bind(4, utf8(call.udfPath)).bind(5, QByteArrayView(digest(call.argsJson)));
        insert.bind(6, utf8(response.resultJson)).bind(7, qint64(response.ts)).bind(8, nowSeconds);
        const bool inserted = insert.run();
        insert.reset();
        if (!inserted) {
            error = db.lastError();
            return;
        }
        // Request ids grow within a session: the smallest are the oldest.
        SqliteStatement &trim = db.cached(
            "DELETE FROM mutation_answers WHERE identity = ?1 AND session = ?2 AND request_id < "
            "(SELECT request_id FROM mutation_answers WHERE identity = ?1 AND session = ?2 "
            "ORDER BY request_id DESC LIMIT 1 OFFSET ?3)");
        trim.bind(1, utf8(caller.identity)).bind(2, utf8(caller.session));
        // With a limit of 3 and ids 4, 7, 8 and 9, offset 2 from the largest picks 7, so only 4 is
        // deleted. With fewer rows than the limit the subquery yields NULL, the comparison is
        // never true and nothing goes.
        trim.bind(3, qint64(m_limits.answersPerSession) - 1);
        if (!trim.run())
            error = db.lastError();
        trim.reset();
    });
    return error;
}

bool MutationMemory::forget(LocalDocumentStore &store, const QString &identity)
{
    bool forgotten = true;
    store.withConnection([&](SqliteConnection &db) {
        const auto tables = db.integer("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'mutation_answers'");
        if (!tables || *tables == 0) {
            // No table means nothing to forget, which counts as success; a count that could not be
            // read counts as failure.
            forgotten = tables.has_value();
            return;
        }
        SqliteStatement &statement = db.cached("DELETE FROM mutation_answers WHERE identity = ?");
        forgotten = statement.bind(1, identity).run();
        statement.reset();
        if (!forgotten)
            qCWarning(lcLocalBackend) << "forgetting the answers of a deleted account failed:" << db.lastError().message;
    });
    return forgotten;
}

void MutationMemory::prune(qint64 nowSeconds)
{
    m_db.withConnection([&](SqliteConnection &db) {
        if (!m_ready)
            return;
        SqliteStatement &old = db.cached("DELETE FROM mutation_answers WHERE at < ?");
        // With idleSeconds 86400 and now 1000000, rows with a time below 913600 go; one at exactly
        // 913600 stays.
        bool pruned = old.bind(1, nowSeconds - m_limits.idleSeconds).run();
        old.reset();
        // Sessions rank by their newest stored answer. find() does not touch that time, so lookups
        // alone do not keep a session.
        SqliteStatement &beyond = db.cached(
            "DELETE FROM mutation_answers WHERE (identity, session) NOT IN (SELECT identity, session "
            "FROM mutation_answers GROUP BY identity, session ORDER BY max(at) DESC LIMIT ?)");
        // run() stands before `&& pruned` so that this deletion is tried even when the first one
        // failed.
        pruned = beyond.bind(1, qint64(m_limits.sessions)).run() && pruned;
        beyond.reset();
        if (!pruned)
            qCWarning(lcLocalBackend) << "forgetting old answers failed:" << db.lastError().message;
    });
}

// Counts pairs, so one session id under two identities counts twice. Zero also stands for a table
// not ready or a failed query.
std::size_t MutationMemory::sessionCount() const
{
    std::size_t n = 0;
    m_db.withConnection([&](SqliteConnection &db) {
        if (m_ready)
            n = std::size_t(db.integer("SELECT count(*) FROM (SELECT DISTINCT identity, session FROM mutation_answers)").value_or(0));
    });
    return n;
}

std::size_t MutationMemory::answerCount() const
{
    std::size_t n = 0;
    m_db.withConnection([&](SqliteConnection &db) {
        if (m_ready)
            n = std::size_t(db.integer("SELECT count(*) FROM mutation_answers").value_or(0));
    });
    return n;
}

} // namespace fenlark::localbackend
