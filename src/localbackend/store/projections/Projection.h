#pragma once

#include "localbackend/store/DocumentQuery.h"
#include "localbackend/store/SqliteConnection.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::localbackend {

// One document's write as a projection takes it in: its keys before (none: new) and after
// (none: removed), and the row it has in the documents table (0 when the store does not know it:
// looked up by whoever needs it). A removed document's row is gone by the time it is taken in.
struct DocumentChange {
    const QString &table;
    const QString &id;
    const DocumentKeys *before;
    const DocumentKeys *after;
    qint64 rowid = 0;
};

// A transaction as the rebuilds of an upgrade take it in: its row and its keys, decoded once for
// every rebuild that reads them all.
struct KeyedTransaction {
    qint64 rowid = 0;
    QString id;
    DocumentKeys keys;
};
using KeyedTransactions = std::vector<KeyedTransaction>;

// A sum or an index kept beside the documents (the sums per account, the children's counts, the
// category lines, the text index): what it follows and what it keeps, brought up to date in the
// transaction of every write that changes what it follows. A feature that needs a figure kept
// adds a projection, never a method on the store; what reads it goes through the store's `read`.
class Projection
{
public:
    virtual ~Projection() = default;

    // Whether it follows the documents of `table`.
    virtual bool follows(const QString &table) const = 0;
    // The keys whose change it follows (DocumentKeys::changedColumns): a write that changes none
    // of them leaves it as it was. A new or removed document changes every key.
    virtual KeyColumns columns() const = 0;
    // The statements that make what it keeps, in a new database.
    virtual std::vector<const char *> schema() const = 0;
    // The tables it keeps, emptied when every document is replaced.
    virtual std::vector<const char *> tables() const = 0;
    // Takes one write in. Inside a transaction it may hold the change back and write it with the
    // others at `flush`, which the store calls before the commit and before anything reads what
    // the projection keeps.
    virtual std::optional<SqliteError> update(SqliteConnection &db, const DocumentChange &change) = 0;
    // Takes many writes in at once (LocalDocumentStore::rewrite): one by one unless it can do
    // better.
    virtual std::optional<SqliteError> updateMany(SqliteConnection &db, const std::vector<DocumentChange> &changes)
    {
        for (const auto &change : changes)
            if (auto error = update(db, change))
                return error;
        return std::nullopt;
    }
    // Writes what it held back.
    virtual std::optional<SqliteError> flush(SqliteConnection &) { return std::nullopt; }
    // Forgets what it held back: the transaction is undone.
    virtual void discard() {}
    // Made anew from every document it follows (an upgrade of an earlier database).
    virtual std::optional<SqliteError> rebuild(SqliteConnection &db) = 0;
    // The same from every transaction, decoded already, for one that reads the transactions alone.
    virtual std::optional<SqliteError> rebuildFrom(SqliteConnection &db, const KeyedTransactions &) { return rebuild(db); }

    // Many documents whose `changed` columns move at once from the values of `from` to those of
    // `to` (LocalDocumentStore::setText): the condition, in SQL over a row of the documents
    // table, under which it takes such a move in one statement (`moveInBulk`, handed their ids);
    // none when it takes none, and each document is then written alone.
    virtual std::optional<std::string> bulkCondition(KeyColumns /*changed*/) const { return std::nullopt; }
    virtual std::optional<SqliteError> moveInBulk(SqliteConnection &, const QString & /*table*/, const std::vector<QString> & /*ids*/,
                                                  const DocumentKeys & /*from*/, const DocumentKeys & /*to*/)
    {
        return std::nullopt;
    }
};

} // namespace fenlark::localbackend
