#pragma once

#include "localbackend/store/projections/Projection.h"

#include <QByteArray>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::localbackend {

// The text of the documents that have one (DocumentKeys::text) in a full-text index of trigrams
// (document_text), each under its day and its row's rowid, which stays as long as the row
// (nothing here vacuums): a search finds any piece of text of three characters or more, in any
// case, newest first. Follows the text and the day.
class TextIndex final : public Projection
{
public:
    // What a query's text match adds to its WHERE clause (`sql`, with the `values` it binds):
    // the rows each way to match finds through its own index (the text here, the tags in the
    // TagIndex), which the query then keeps.
    static void addMatch(std::string &sql, std::vector<QString> &values, const DocumentQuery &query, const TextMatch &match);
    // A row a way to match found, with its stored text.
    struct Match {
        QByteArray day, id, body;
        qint64 rowid = 0;
    };
    // The rows of a newest-first page of `query` (its limit of them, from its position on) that
    // the ways to match find, in the page's order: each way's index read once, newest first, as
    // far as the page reaches, bodies and all. None when a read failed.
    static std::optional<std::vector<Match>> newestMatches(SqliteConnection &db, const DocumentQuery &query, const TextMatch &match);

    bool follows(const QString &table) const override;
    KeyColumns columns() const override;
    std::vector<const char *> schema() const override;
    std::vector<const char *> tables() const override;
    // A transaction's entries are written at `flush`, in their order.
    std::optional<SqliteError> update(SqliteConnection &db, const DocumentChange &change) override;
    std::optional<SqliteError> flush(SqliteConnection &db) override;
    void discard() override;
    std::optional<SqliteError> rebuild(SqliteConnection &db) override;
    std::optional<SqliteError> rebuildFrom(SqliteConnection &db, const KeyedTransactions &transactions) override;

private:
    struct Pending {
        bool drop = false;               // the index has the entry: it goes first
        std::optional<QString> text;     // what the entry holds from here on
    };
    std::map<qint64, Pending> m_pending; // by entry
};

} // namespace fenlark::localbackend
