#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

struct sqlite3_stmt;

namespace fenlark::localbackend {

// One prepared SQLite statement: bind by 1-based index, step, read columns by 0-based index.
// Finalized when destroyed.
class SqliteStatement
{
public:
    enum class Step { Row, Done, Failed };

    explicit SqliteStatement(sqlite3_stmt *statement = nullptr) : m_statement(statement) {}
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;
    ~SqliteStatement();

    bool isValid() const { return m_statement != nullptr; }

    SqliteStatement &bind(int index, const QString &text);
    SqliteStatement &bind(int index, const std::optional<QString> &text); // nullopt and "" bind NULL
    SqliteStatement &bind(int index, QByteArrayView utf8);
    SqliteStatement &bind(int index, double value);
    SqliteStatement &bind(int index, qint64 value);
    SqliteStatement &bindNull(int index);
    // A pointer for an SQL function of the statement to take (sqlite3_value_pointer), of `type`.
    SqliteStatement &bindPointer(int index, void *pointer, const char *type);

    Step step();
    // Steps until the statement is done; true when it ran without an error.
    bool run();
    // Ready to run again with new bindings.
    void reset();
    // The result code of the last step (SQLITE_ROW, SQLITE_DONE or an error code).
    int resultCode() const { return m_result; }

    bool isNull(int column) const;
    QString text(int column) const;
    QByteArrayView bytes(int column) const;
    double real(int column) const;
    qint64 integer(int column) const;

private:
    sqlite3_stmt *m_statement = nullptr;
    int m_result = 0;
};

} // namespace fenlark::localbackend
