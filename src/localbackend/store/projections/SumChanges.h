#pragma once

#include "localbackend/store/SqliteConnection.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

namespace fenlark::localbackend {

// What a transaction's writes change in a table of kept sums, added up by the sum's key, so that
// each sum is written once however many rows of it the writes touched.
class SumChanges
{
public:
    using Key = std::array<QString, 3>;
    struct Change {
        qint64 rows = 0, cents = 0, odd = 0;
        bool left = false; // a row left it: a sum with no rows goes once it is written
    };

    void add(Key key, qint64 rows, qint64 cents, qint64 odd, bool left)
    {
        Change &change = m_changes[std::move(key)];
        change.rows += rows;
        change.cents += cents;
        change.odd += odd;
        change.left = change.left || left;
    }
    // Writes each sum's change through `add` (bound: the key's three parts, then rows, cents and
    // odd) and, where a row left it, `drop` (bound: the key) for a sum left with no rows; then
    // forgets them all. The first error ends it.
    std::optional<SqliteError> writeAll(SqliteConnection &db, const std::string &add, const std::string &drop);
    void clear() { m_changes.clear(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key &key) const noexcept { return qHashMulti(0, key[0], key[1], key[2]); }
    };
    // Hashed as they come (a batch of thousands of rows adds to each sum many times), sorted once
    // when written.
    std::unordered_map<Key, Change, KeyHash> m_changes;
};

} // namespace fenlark::localbackend
