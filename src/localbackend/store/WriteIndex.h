#pragma once

#include "localbackend/store/DocumentAccess.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace fenlark::localbackend {

// One commit's writes sorted by the key a read asks for, so that a commit of thousands of rows
// is held against every live query's reads without a look at each write for each read: only the
// writes whose key falls in the read's range are tried. Gives what `meets` gives. The sorted
// lists are made the first time a read needs them. Holds `writes` by reference; one thread.
class WriteIndex
{
public:
    explicit WriteIndex(const WriteSet &writes);
    bool meets(const ReadSet &reads) const;
    bool meets(const DocumentRead &read) const;

private:
    // A value of one key in either image of a write, and which write.
    using Entry = std::pair<QString, std::uint32_t>;
    static constexpr std::size_t kColumns = 8; // the document keys, then the household
    struct Table {
        std::vector<std::uint32_t> writes;
        mutable std::array<std::vector<Entry>, kColumns> sorted;
        mutable std::array<bool, kColumns> made{};
    };
    const std::vector<Entry> &column(const Table &table, std::size_t column) const;
    bool meetsIn(const Table &table, const DocumentRead &read) const;
    bool anyIn(const std::vector<Entry> &entries, const QString *low, const QString *high, const DocumentRead &read) const;

    const WriteSet &m_writes;
    QHash<QString, Table> m_tables;
    // The tables a few writes wrote, each once: most reads are of another one.
    std::vector<QString> m_fewTables;
};

} // namespace fenlark::localbackend
