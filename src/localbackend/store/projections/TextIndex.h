#pragma once

#include "localbackend/store/projections/Projection.h"

#include <string>
#include <vector>

namespace fenlark::localbackend {

// The text and the tags of the documents that have them (DocumentKeys::text, tags) in a
// full-text index of trigrams (document_text), under their row's rowid, which stays as long as
// the row (nothing here vacuums): a search finds any piece of text of three characters or more,
// in any case. Follows the text and the tags alone.
class TextIndex final : public Projection
{
public:
    // What a query's text match adds to its WHERE clause (`sql`, with the `values` it binds):
    // the rows each way to match finds through its own index, which the query then keeps.
    static void addMatch(std::string &sql, std::vector<QString> &values, const DocumentQuery &query, const TextMatch &match);
    // How many rows the ways to match find together, counted up to `atMost`; none when the count
    // failed.
    static std::optional<qint64> countMatches(SqliteConnection &db, const DocumentQuery &query, const TextMatch &match, qint64 atMost);

    bool follows(const QString &table) const override;
    KeyColumns columns() const override;
    std::vector<const char *> schema() const override;
    std::vector<const char *> tables() const override;
    std::optional<SqliteError> update(SqliteConnection &db, const DocumentChange &change) override;
    std::optional<SqliteError> rebuild(SqliteConnection &db) override;
};

} // namespace fenlark::localbackend
