/*
 * Opens a database and wraps the calls made on its handle: running and preparing SQL, adding
 * functions, reading errors and copying the write-ahead log. Recurring SQL goes through a cache
 * keyed by its exact text, while a one-off read prepares a statement and finalizes it on return. A
 * failed call gives false, an empty optional or an invalid statement; its details stay on the
 * handle for lastError until a later call replaces them.
 */
#include "localbackend/store/SqliteConnection.h"

#include <sqlite3.h>

namespace fenlark::localbackend {

bool SqliteError::isDiskFull() const { return (code & 0xff) == SQLITE_FULL; }

// The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY.
bool SqliteError::isBusy() const { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

bool SqliteError::isNotDatabase() const { return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT; }

Expected<std::unique_ptr<SqliteConnection>, SqliteError> SqliteConnection::open(const QString &path, Mode mode,
                                                                                const QString &vfs)
{
    // Without SQLite's own mutex, the connection and its statements must not be used by two
    // threads at once.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    if (mode == Mode::ReadWriteCreate)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3 *db = nullptr;
    const QByteArray vfsName = vfs.toUtf8();
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, vfs.isEmpty() ? nullptr : vfsName.constData());
    if (rc != SQLITE_OK) {
        // A failed open usually still gives a handle, which holds the message and must be closed;
        // the text is copied out first. Without a handle only the code's general text is left.
        SqliteError error{rc, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc))};
        sqlite3_close(db);
        return Unexpected(error);
    }
    sqlite3_extended_result_codes(db, 1);
    return std::unique_ptr<SqliteConnection>(new SqliteConnection(db));
}

SqliteConnection::~SqliteConnection()
{
    m_cache.clear(); // statements first: a connection with live statements does not close
    sqlite3_close(m_db);
}

bool SqliteConnection::addAggregate(const char *name, int arguments, void *data, AggregateStep step, AggregateFinal final)
{
    return sqlite3_create_function_v2(m_db, name, arguments, SQLITE_UTF8 | SQLITE_DIRECTONLY, data, nullptr, step, final, nullptr)
        == SQLITE_OK;
}

bool SqliteConnection::addScalar(const char *name, int arguments, ScalarFunction function)
{
    // SQLite may reuse a deterministic function's result, so it must depend on the arguments
    // alone. Direct-only keeps it out of views, triggers and other schema expressions.
    return sqlite3_create_function_v2(m_db, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, nullptr,
                                      function, nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

bool SqliteConnection::exec(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

SqliteStatement SqliteConnection::prepare(const std::string &sql)
{
    sqlite3_stmt *statement = nullptr;
    // A failed prepare leaves the pointer null, which the caller sees through isValid.
    sqlite3_prepare_v3(m_db, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return SqliteStatement(statement);
}

SqliteStatement &SqliteConnection::cached(const std::string &sql)
{
    auto it = m_cache.find(sql);
    if (it == m_cache.end())
        it = m_cache.emplace(sql, prepare(sql)).first;
    // A second lookup of the same SQL rewinds the statement its first user may still be stepping.
    // The reference itself stays good as the map grows, since map entries do not move.
    it->second.reset();
    return it->second;
}

std::optional<qint64> SqliteConnection::integer(const char *sql)
{
    SqliteStatement statement = prepare(sql);
    if (!statement.isValid() || statement.step() != SqliteStatement::Step::Row)
        return std::nullopt;
    // A NULL in the first column reads as 0, not as nothing.
    return statement.integer(0);
}

std::optional<QString> SqliteConnection::text(const char *sql)
{
    SqliteStatement statement = prepare(sql);
    if (!statement.isValid() || statement.step() != SqliteStatement::Step::Row)
        return std::nullopt;
    return statement.text(0);
}

SqliteError SqliteConnection::lastError() const
{
    return {sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db))};
}

bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(m_db) == 0; }

void SqliteConnection::keepLogOnClose() { sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

int SqliteConnection::onLogCommit(void *connection, sqlite3 *, const char *, int frames)
{
    // SQLite passes the total frames in the log after the commit, so the count is replaced, not
    // added to.
    static_cast<SqliteConnection *>(connection)->m_logFrames = frames;
    return SQLITE_OK;
}

// Our own hook replaces the one behind automatic checkpoints.
void SqliteConnection::deferCheckpoints() { sqlite3_wal_hook(m_db, &SqliteConnection::onLogCommit, this); }

bool SqliteConnection::checkpoint()
{
    // A passive checkpoint does not wait for readers or writers, so it can succeed with only part
    // copied: with 40 frames and 25 copied, the count is kept.
    int frames = 0, copied = 0;
    if (sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied) != SQLITE_OK)
        return false;
    // All copied: the next commit starts the log over.
    if (copied == frames)
        m_logFrames = 0;
    return true;
}

int SqliteConnection::changes() const { return sqlite3_changes(m_db); }

qint64 SqliteConnection::lastInsertRowid() const { return sqlite3_last_insert_rowid(m_db); }

} // namespace fenlark::localbackend
