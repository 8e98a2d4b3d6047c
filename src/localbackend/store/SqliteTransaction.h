#pragma once

#include "localbackend/store/SqliteConnection.h"

namespace fenlark::localbackend {

// One SQLite transaction: begun when made, rolled back when destroyed without a commit.
class SqliteTransaction
{
public:
    enum class Kind { Read, Write };

    SqliteTransaction(SqliteConnection &db, Kind kind);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction &) = delete;
    SqliteTransaction &operator=(const SqliteTransaction &) = delete;

    // False when it could not begin (the database is busy or cannot be read).
    bool isOpen() const { return m_open; }
    // On failure (a full disk, an I/O error) everything is rolled back and the error returned.
    std::optional<SqliteError> commit();
    void rollback();

private:
    SqliteConnection &m_db;
    bool m_open = false;
};

} // namespace fenlark::localbackend
