/*
 * Keeps computed values beside the reads they came from, so that a set of writes drops just the
 * entries whose reads it meets.
 */
#include "localbackend/store/KeptResults.h"

#include "localbackend/store/WriteIndex.h"

namespace fenlark::localbackend {

namespace {
// More than a few households' worth means something keys its values too finely: start over.
constexpr qsizetype kMostKept = 64;
} // namespace

std::shared_ptr<const void> KeptResults::find(const QString &key, const std::function<void(const DocumentRead &)> &record) const
{
    const auto it = m_kept.constFind(key);
    if (it == m_kept.constEnd())
        return nullptr;
    // A hit replays the stored reads, so the caller records the same dependencies as if it had
    // computed the value.
    for (const auto &read : it->reads)
        record(read);
    return it->value;
}

void KeptResults::keep(const QString &key, ReadSet reads, std::shared_ptr<const void> value)
{
    // Checked before inserting: at 64 entries even keeping an existing key again empties the map
    // first.
    if (m_kept.size() >= kMostKept)
        m_kept.clear();
    m_kept.insert(key, {std::move(reads), std::move(value)});
}

void KeptResults::forget(const WriteSet &writes)
{
    const WriteIndex index(writes);
    m_kept.removeIf([&](const auto &entry) { return index.meets(entry.value().reads); });
}

} // namespace fenlark::localbackend
