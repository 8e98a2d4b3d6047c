/*
 * Writes the gathered differences of a transaction to a table of sums, one upsert per changed key,
 * followed by a delete where rows left. The table is known here just through the two statements
 * passed in.
 */
#include "localbackend/store/projections/SumChanges.h"

#include "localbackend/store/StoreSql.h"

#include <algorithm>
#include <vector>

namespace fenlark::localbackend {

using namespace sql;

namespace {

std::optional<SqliteError> writeOne(SqliteConnection &db, const std::string &add, const std::string &drop,
                                    const SumChanges::Key &key, const SumChanges::Change &change)
{
    SqliteStatement &statement = db.cached(add);
    const Use use{statement};
    statement.bind(1, key[0]).bind(2, key[1]).bind(3, key[2]).bind(4, change.rows).bind(5, change.cents).bind(6, change.odd);
    if (!statement.run())
        return db.lastError();
    if (!change.left)
        return std::nullopt;
    // This must follow the upsert, because the delete looks at the stored count: a sum of 1 row
    // has to reach 0 through the -1 before it can go.
    SqliteStatement &dropStatement = db.cached(drop);
    const Use dropUse{dropStatement};
    dropStatement.bind(1, key[0]).bind(2, key[1]).bind(3, key[2]);
    if (!dropStatement.run())
        return db.lastError();
    return std::nullopt;
}

} // namespace

std::optional<SqliteError> SumChanges::writeAll(SqliteConnection &db, const std::string &add, const std::string &drop)
{
    // In the table's key order: each write lands beside the one before it.
    std::vector<const std::pair<const Key, Change> *> sorted;
    sorted.reserve(m_changes.size());
    // Changes that cancel out, such as a row moved away and back, leave the stored sum right as it
    // is, so they are skipped even with `left` set.
    for (const auto &entry : m_changes)
        if (entry.second.rows || entry.second.cents || entry.second.odd)
            sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(), [](const auto *a, const auto *b) { return a->first < b->first; });
    std::optional<SqliteError> error;
    for (const auto *entry : sorted)
        if ((error = writeOne(db, add, drop, entry->first, entry->second)))
            break;
    m_changes.clear();
    return error;
}

} // namespace fenlark::localbackend
