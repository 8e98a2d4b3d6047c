/*
 * Owns one prepared statement and passes bindings, steps and column reads on to SQLite. Parameters
 * are bound first, then each step that gives a row makes its columns readable, and reset prepares
 * the next run. The bind methods return the statement so that calls can be chained.
 */
#include "localbackend/store/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace fenlark::localbackend {

// The source is left with null, which its destructor can finalize without effect.
SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr))
    , m_result(other.m_result)
{
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    // Without this check, assigning a statement to itself would finalize the handle it goes on to
    // keep.
    if (this != &other) {
        sqlite3_finalize(m_statement);
        m_statement = std::exchange(other.m_statement, nullptr);
        m_result = other.m_result;
    }
    return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

SqliteStatement &SqliteStatement::bind(int index, const QString &text)
{
    return bind(index, QByteArrayView(text.toUtf8()));
}

SqliteStatement &SqliteStatement::bind(int index, const std::optional<QString> &text)
{
    // Here an empty text becomes NULL, while the plain QString overload binds it as an empty
    // string.
    if (!text || text->isEmpty())
        return bindNull(index);
    return bind(index, *text);
}

SqliteStatement &SqliteStatement::bind(int index, QByteArrayView utf8)
{
    // Transient: SQLite copies the bytes, so the caller's buffer may go away.
    sqlite3_bind_text(m_statement, index, utf8.data() ? utf8.data() : "", int(utf8.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, double value)
{
    sqlite3_bind_double(m_statement, index, value);
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_statement, index, value);
    return *this;
}

SqliteStatement &SqliteStatement::bindNull(int index)
{
    sqlite3_bind_null(m_statement, index);
    return *this;
}

SqliteStatement &SqliteStatement::bindPointer(int index, void *pointer, const char *type)
{
    // No destructor is given, so the caller keeps ownership and the object must outlive its use by
    // the statement. SQL itself sees the value as NULL.
    sqlite3_bind_pointer(m_statement, index, pointer, type, nullptr);
    return *this;
}

SqliteStatement::Step SqliteStatement::step()
{
    m_result = sqlite3_step(m_statement);
    if (m_result == SQLITE_ROW)
        return Step::Row;
    if (m_result == SQLITE_DONE)
        return Step::Done;
    return Step::Failed;
}

bool SqliteStatement::run()
{
    Step s;
    // Rows are stepped over unread, so a statement that returns some still runs to its end.
    while ((s = step()) == Step::Row) {
    }
    return s == Step::Done;
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
    // A reset alone keeps the old bindings, and a parameter not bound again would carry its last
    // value into the next run.
    sqlite3_clear_bindings(m_statement);
    m_result = 0;
}

// To be asked before the column is read as text, since a conversion leaves the reported type
// undefined.
bool SqliteStatement::isNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }

QString SqliteStatement::text(int column) const
{
    const QByteArrayView b = bytes(column);
    return QString::fromUtf8(b.data(), b.size());
}

QByteArrayView SqliteStatement::bytes(int column) const
{
    // The text is fetched before its size, so that the size counts the UTF-8 form. The view points
    // into SQLite's memory and ends with the next step, reset or finalize; text() gives a copy
    // that lasts.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QByteArrayView(data, sqlite3_column_bytes(m_statement, column));
}

double SqliteStatement::real(int column) const { return sqlite3_column_double(m_statement, column); }

qint64 SqliteStatement::integer(int column) const { return sqlite3_column_int64(m_statement, column); }

} // namespace fenlark::localbackend
