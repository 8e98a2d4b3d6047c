#pragma once

#include "localbackend/store/SqliteStatement.h"
#include "platform/core/Expected.h"

#include <QString>

#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace fenlark::localbackend {

// What SQLite answered when something failed: its (extended) result code and message.
struct SqliteError {
    int code = 0;
    QString message;

    bool isDiskFull() const;
    bool isBusy() const;
    // The file is not a database, or its content is damaged.
    bool isNotDatabase() const;
};

// One SQLite connection, closed when destroyed. Statements used again and again are prepared
// once and kept (`cached`).
class SqliteConnection
{
public:
    enum class Mode { ReadWrite, ReadWriteCreate };

    // `path` ":memory:" opens a private in-memory database. `vfs` names a registered SQLite VFS
    // (empty: the default one).
    static Expected<std::unique_ptr<SqliteConnection>, SqliteError> open(const QString &path, Mode mode,
                                                                         const QString &vfs = {});
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    bool exec(const char *sql);
    SqliteStatement prepare(const std::string &sql);
    // The statement for `sql`, reset and with no bindings, prepared on first use.
    SqliteStatement &cached(const std::string &sql);

    // The first column of the first row of `sql`, or nothing when it failed or gave no row.
    std::optional<qint64> integer(const char *sql);
    std::optional<QString> text(const char *sql);

    SqliteError lastError() const;
    bool inTransaction() const;
    // Closing leaves the write-ahead log as it is, so a file that is refused stays untouched.
    void keepLogOnClose();
    // Commits only append to the write-ahead log; copying it into the database is left to
    // `checkpoint`, for the owner to run once it has answered. `logFrames` counts what it holds.
    void deferCheckpoints();
    int logFrames() const { return m_logFrames; }
    // Copies the write-ahead log into the database (a passive checkpoint).
    bool checkpoint();
    // Number of rows the last statement changed.
    int changes() const;
    // The row id of the row the last INSERT made.
    qint64 lastInsertRowid() const;

    // An aggregate SQL function of `arguments` arguments for this connection; `data` is what
    // sqlite3_user_data gives it.
    using AggregateStep = void (*)(sqlite3_context *, int, sqlite3_value **);
    using AggregateFinal = void (*)(sqlite3_context *);
    bool addAggregate(const char *name, int arguments, void *data, AggregateStep step, AggregateFinal final);
    // A deterministic scalar SQL function of `arguments` arguments for this connection.
    using ScalarFunction = void (*)(sqlite3_context *, int, sqlite3_value **);
    bool addScalar(const char *name, int arguments, ScalarFunction function);

private:
    explicit SqliteConnection(sqlite3 *db) : m_db(db) {}

    static int onLogCommit(void *connection, sqlite3 *db, const char *name, int frames);

    sqlite3 *m_db = nullptr;
    std::map<std::string, SqliteStatement> m_cache;
    int m_logFrames = 0;
};

} // namespace fenlark::localbackend
