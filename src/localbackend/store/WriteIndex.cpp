/*
 * Answers whether a commit's writes touch what a read has seen, trying as few writes as it can. A
 * small commit is scanned directly. A larger one is split by table, and a table's writes are
 * sorted by one key when a read first asks for that key. The sorted lists narrow the candidates,
 * and the free function `meets` then decides on each candidate, so both ways give the same answer.
 */
#include "localbackend/store/WriteIndex.h"

#include <algorithm>

namespace fenlark::localbackend {

namespace {

// The last of the kColumns slots in a table's arrays, after the document keys. A DocumentKey with
// this value would share the household's list.
constexpr std::size_t kHousehold = 7;
// Fewer writes than this are looked through one by one: sorting them costs more than it saves.
constexpr std::size_t kFewWrites = 32;

// Not `columnOf`: StoreSql.h names that, and a unity batch may hold both.
std::size_t slotOf(DocumentKey key) { return std::size_t(key); }

} // namespace

// Keeps a reference to `writes` and later refers to its elements by position, so the set must
// outlive the index and stay unchanged.
WriteIndex::WriteIndex(const WriteSet &writes) : m_writes(writes)
{
    if (writes.size() < kFewWrites) {
        for (const auto &write : writes)
            if (std::find(m_fewTables.begin(), m_fewTables.end(), write.table) == m_fewTables.end())
                m_fewTables.push_back(write.table);
        return;
    }
    for (std::uint32_t i = 0; i < std::uint32_t(writes.size()); ++i)
        m_tables[writes[i].table].writes.push_back(i);
}

const std::vector<WriteIndex::Entry> &WriteIndex::column(const Table &table, std::size_t column) const
{
    // The lists are mutable, so this const method can fill them on first use. The reference it
    // returns stays good because a finished list is not touched again.
    auto &entries = table.sorted[column];
    if (table.made[column])
        return entries;
    table.made[column] = true;
    entries.reserve(table.writes.size() * 2);
    // Skips a value equal to the one just added for the same write: an update that leaves the
    // household alone gives one entry, not two. Other repeats may stay and merely cause a second
    // try.
    const auto add = [&](const QString &value, std::uint32_t write) {
        if (entries.empty() || entries.back().second != write || entries.back().first != value)
            entries.emplace_back(value, write);
    };
    for (const std::uint32_t i : table.writes)
        for (const auto *image : {&m_writes[i].before, &m_writes[i].after}) {
            // A write may lack one of its images, and then the other alone supplies values.
            if (!*image)
                continue;
            const DocumentKeys &keys = **image;
            if (column == kHousehold) {
                add(keys.household, i);
                continue;
            }
            add(keys.value(DocumentKey(column)), i);
            // A transaction counts for the categories of its split lines as well.
            if (column == slotOf(DocumentKey::Category))
                for (const auto &line : keys.lines)
                    add(line.category, i);
        }
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool WriteIndex::anyIn(const std::vector<Entry> &entries, const QString *low, const QString *high, const DocumentRead &read) const
{
    // With entries for "2024-01-05", "2024-02-01" and "2024-02-09" and a range from "2024-02-01"
    // to "2024-02-28", the search lands on the second and tries two writes. Both ends are
    // inclusive, and a null pointer leaves that end open.
    auto it = low ? std::lower_bound(entries.begin(), entries.end(), *low, [](const Entry &e, const QString &v) { return e.first < v; })
                  : entries.begin();
    for (; it != entries.end() && (!high || it->first <= *high); ++it)
        if (localbackend::meets(read, m_writes[it->second]))
            return true;
    return false;
}

bool WriteIndex::meetsIn(const Table &table, const DocumentRead &read) const
{
    // Through the read's range where it has one, else through a key it holds equal, else its
    // household: every write that can meet the read has its value there.
    if (read.key)
        return anyIn(column(table, slotOf(*read.key)), read.low ? &*read.low : nullptr, read.high ? &*read.high : nullptr, read);
    // The first equality is enough to pick candidates, since `meets` checks the whole read
    // afterwards.
    if (!read.equal.empty()) {
        const auto &[key, value] = read.equal.front();
        return anyIn(column(table, slotOf(key)), &value, &value, read);
    }
    if (read.household)
        return anyIn(column(table, kHousehold), &*read.household, &*read.household, read);
    return std::any_of(table.writes.begin(), table.writes.end(), [&](std::uint32_t i) { return localbackend::meets(read, m_writes[i]); });
}

bool WriteIndex::meets(const DocumentRead &read) const
{
    if (m_writes.size() < kFewWrites) {
        // An empty table name in a read stands for every table, so it must not be turned away
        // here.
        if (!read.table.isEmpty() && std::find(m_fewTables.begin(), m_fewTables.end(), read.table) == m_fewTables.end())
            return false;
        return std::any_of(m_writes.begin(), m_writes.end(), [&](const DocumentWrite &write) { return localbackend::meets(read, write); });
    }
    if (!read.table.isEmpty()) {
        const auto it = m_tables.constFind(read.table);
        return it != m_tables.constEnd() && meetsIn(*it, read);
    }
    for (const Table &table : m_tables)
        if (meetsIn(table, read))
            return true;
    return false;
}

bool WriteIndex::meets(const ReadSet &reads) const
{
    return std::any_of(reads.begin(), reads.end(), [&](const DocumentRead &read) { return meets(read); });
}

} // namespace fenlark::localbackend
