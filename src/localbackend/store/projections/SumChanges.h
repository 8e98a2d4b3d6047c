#pragma once

#include "localbackend/store/SqliteConnection.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>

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
    // Hands each sum's change to `write`, then forgets them all; the first error ends it.
    std::optional<SqliteError> writeAll(const std::function<std::optional<SqliteError>(const Key &, const Change &)> &write)
    {
        std::optional<SqliteError> error;
        for (const auto &[key, change] : m_changes)
            if (change.rows || change.cents || change.odd)
                if ((error = write(key, change)))
                    break;
        m_changes.clear();
        return error;
    }
    void clear() { m_changes.clear(); }

private:
    std::map<Key, Change> m_changes;
};

} // namespace fenlark::localbackend
