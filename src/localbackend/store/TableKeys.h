#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace fenlark::localbackend {

struct DocumentKeys;

// Which fields of a table's documents its indexed keys are taken from, as the functions that
// own the table declare them. A table nobody declares is keyed by the common fields: its
// "householdId", "accountId", "categoryId", "date" (else "month"), "status", "userId" and
// "amount", with no parent, text, tags or category lines.
struct TableKeys {
    QString table;
    QString day = {};                  // empty: "date", else "month"
    QString status = QStringLiteral("status");
    QString person = QStringLiteral("userId");
    QString parent = {};               // empty: the table's documents have no parent
    QString amount = QStringLiteral("amount");
    // The keys no single field gives (a conversation's day, a transaction's lines), set once
    // the fields above are read.
    void (*derive)(const QJsonObject &document, DocumentKeys &keys) = nullptr;
};

// The declared tables, each once.
class TableKeyRegistry
{
public:
    // False, and the first declaration kept, for a table declared already: two owners of one
    // table would key its documents two ways.
    bool declare(TableKeys keys);
    // Nothing for a table nobody declared.
    const TableKeys *find(const QString &table) const;
    std::vector<QString> tables() const;

private:
    QHash<QString, TableKeys> m_tables;
};

// Every table's keys as the backend's functions declare them (functions/DeclaredTables.cpp):
// what DocumentKeys::of reads.
const TableKeyRegistry &declaredTableKeys();

} // namespace fenlark::localbackend
