#pragma once

#include "localbackend/store/projections/Projection.h"

#include <string>
#include <vector>

namespace fenlark::localbackend {

// Each tag a document carries (DocumentKeys::tags), one entry per tag and document in
// document_tags, by tag and then day and id with the document's account and row: the newest
// rows of a tag are read from it in page order, and the accounts left out of a read are left out
// before any document is looked at. Follows the tags, the day and the account.
class TagIndex final : public Projection
{
public:
    // The rows (their row ids) that carry one of the tags in the JSON list bound next; `limit`:
    // only the first rows of a newest-first page of `query` (its household, accounts left out and
    // position), as many as its limit, which is bound after the list.
    static std::string finds(std::vector<QString> &values, const DocumentQuery &query, const std::vector<QString> &tags, bool limit);

    bool follows(const QString &table) const override;
    KeyColumns columns() const override;
    std::vector<const char *> schema() const override;
    std::vector<const char *> tables() const override;
    std::optional<SqliteError> update(SqliteConnection &db, const DocumentChange &change) override;
    std::optional<SqliteError> rebuild(SqliteConnection &db) override;
    std::optional<SqliteError> rebuildFrom(SqliteConnection &db, const KeyedTransactions &transactions) override;
};

} // namespace fenlark::localbackend
