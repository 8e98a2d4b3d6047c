#pragma once

#include "features/import/records/ImportRows.h"
#include "features/import/rules/ImportText.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fenlark::imports {

// The one form of a header cell or a column name: Unicode lower case, letters and numbers only
// ("Trans. Date" → "transdate"); empty for an empty or all-punctuation cell.
std::string normalizeImportHeader(std::string_view text);

// The keys of a file's header row and where each stands. When two cells share a key, the
// first column is the one read.
class ImportHeader
{
public:
    ImportHeader() = default;
    ImportHeader(const ImportRows &rows, std::size_t row);
    explicit ImportHeader(std::vector<std::string> keys);

    const std::vector<std::string> &keys() const { return m_keys; }
    bool has(std::string_view key) const { return m_columns.contains(std::string(key)); }
    // The first column under the key, or -1.
    int column(std::string_view key) const;

private:
    std::vector<std::string> m_keys;
    std::unordered_map<std::string, int> m_columns;
};

// One data row read through its header: every cell under a header position, trimmed; cells
// beyond the header are not part of it, and missing ones are empty.
class ImportRowMap
{
public:
    ImportRowMap(const ImportRows &rows, std::size_t row, std::size_t width)
        : m_rows(&rows)
        , m_row(row)
        , m_width(width)
    {
    }

    std::string_view cell(int column) const
    {
        if (column < 0 || std::size_t(column) >= m_width || std::size_t(column) >= m_rows->fieldCount(m_row))
            return {};
        return trimImportText(m_rows->field(m_row, std::size_t(column)));
    }

private:
    const ImportRows *m_rows;
    std::size_t m_row;
    std::size_t m_width;
};

// An alias list resolved against one header once, so that reading a row costs a few lookups.
class ImportColumn
{
public:
    ImportColumn(const ImportHeader &header, std::span<const std::string_view> aliases);
    ImportColumn(const ImportHeader &header, std::initializer_list<std::string_view> aliases)
        : ImportColumn(header, std::span<const std::string_view>(aliases.begin(), aliases.size()))
    {
    }

    bool present() const { return !m_columns.empty(); }
    // The first non-empty cell among the aliases' columns, in alias order, else the empty text.
    std::string_view valueIn(const ImportRowMap &row) const;

private:
    std::vector<int> m_columns;
};

// The first filled cell of the row under the aliases, in alias order, or the empty text.
std::string_view importColumnValue(const ImportHeader &header, const ImportRowMap &row,
                                   std::initializer_list<std::string_view> aliases);

} // namespace fenlark::imports
