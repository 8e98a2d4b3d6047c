#include "localbackend/store/SqliteTransaction.h"

namespace fenlark::localbackend {

SqliteTransaction::SqliteTransaction(SqliteConnection &db, Kind kind)
    : m_db(db)
{
    // A writer takes the write lock at once, so it never fails half-way for want of it.
    m_open = m_db.exec(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
}

SqliteTransaction::~SqliteTransaction() { rollback(); }

std::optional<SqliteError> SqliteTransaction::commit()
{
    if (!m_open)
        return SqliteError{m_db.lastError()};
    if (m_db.exec("COMMIT")) {
        m_open = false;
        return std::nullopt;
    }
    const SqliteError error = m_db.lastError();
    rollback();
    return error;
}

void SqliteTransaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    // After a full disk or an I/O error SQLite may have rolled back already; then this fails
    // harmlessly.
    if (m_db.inTransaction())
        m_db.exec("ROLLBACK");
}

} // namespace fenlark::localbackend
