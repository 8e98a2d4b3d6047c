#include "localbackend/store/DocumentAccess.h"

#include <algorithm>

namespace fenlark::localbackend {

namespace {

bool meetsImage(const DocumentRead &read, const DocumentKeys &image)
{
    if (read.household && image.household != *read.household)
        return false;
    // A transaction counts for the categories of its split lines as well.
    const auto holds = [&](DocumentKey key, const auto &within) {
        return within(image.value(key))
            || (key == DocumentKey::Category
                && std::any_of(image.lines.begin(), image.lines.end(), [&](const DocumentKeys::Line &l) { return within(l.category); }));
    };
    for (const auto &condition : read.equal)
        if (!holds(condition.first, [&](const QString &v) { return v == condition.second; }))
            return false;
    if (!read.key)
        return true;
    return holds(*read.key, [&](const QString &v) { return (!read.low || v >= *read.low) && (!read.high || v <= *read.high); });
}

} // namespace

bool meets(const DocumentRead &read, const DocumentWrite &write)
{
    if (!read.table.isEmpty() && read.table != write.table)
        return false;
    // A change of other fields (a note, a category line), or of keys a count or a sum does not
    // look at (the category, for balances by account), leaves it as it was.
    if (read.keysOnly && write.before && write.after && write.before->sameColumns(*write.after, read.columns))
        return false;
    return (write.before && meetsImage(read, *write.before)) || (write.after && meetsImage(read, *write.after));
}

bool meets(const ReadSet &reads, const WriteSet &writes)
{
    return std::any_of(reads.begin(), reads.end(), [&](const DocumentRead &read) {
        return std::any_of(writes.begin(), writes.end(), [&](const DocumentWrite &write) { return meets(read, write); });
    });
}

void addRead(ReadSet &reads, DocumentRead read)
{
    if (std::find(reads.begin(), reads.end(), read) == reads.end())
        reads.push_back(std::move(read));
}

} // namespace fenlark::localbackend
