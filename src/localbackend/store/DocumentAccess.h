#pragma once

#include "localbackend/store/DocumentQuery.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace fenlark::localbackend {

// What one query run read: a table (empty: any table, for a look-up by id alone), one
// household or all, when the read was limited by a key the inclusive range of that key, and the
// values other keys had to equal (an account's days: the days and the account). A count or a sum
// sees only the keys and amounts of documents, not the rest of them, and of those only `columns`:
// what it selects, groups and adds up by.
struct DocumentRead {
    QString table;
    std::optional<QString> household;
    std::optional<DocumentKey> key;
    std::optional<QString> low, high; // nothing: open on that side
    bool keysOnly = false;
    KeyColumns columns = kAllKeyColumns;
    std::vector<std::pair<DocumentKey, QString>> equal;

    bool operator==(const DocumentRead &) const = default;
};

// One document a commit wrote: its keys before (none: inserted) and after (none: removed).
struct DocumentWrite {
    QString table;
    std::optional<DocumentKeys> before, after;
};

using ReadSet = std::vector<DocumentRead>;
using WriteSet = std::vector<DocumentWrite>;

// Whether the write can change what the read saw.
bool meets(const DocumentRead &read, const DocumentWrite &write);
bool meets(const ReadSet &reads, const WriteSet &writes);
// Adds `read` unless the set has it already.
void addRead(ReadSet &reads, DocumentRead read);

} // namespace fenlark::localbackend
