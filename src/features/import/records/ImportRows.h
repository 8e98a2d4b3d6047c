#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::imports {

// The cells of a file as the reader found them: rows of field texts (UTF-8), the header row
// among them. A large file makes millions of cells, so they share one buffer instead of being a
// string each; rows may have different numbers of fields.
class ImportRows
{
public:
    std::size_t rowCount() const { return m_rowEnds.size(); }
    bool empty() const { return m_rowEnds.empty(); }
    std::size_t fieldCount(std::size_t row) const { return m_rowEnds[row] - firstField(row); }
    std::string_view field(std::size_t row, std::size_t column) const;
    std::vector<std::string> row(std::size_t row) const;

    // Building, field by field: text goes to the open field, which ends with endField.
    void reserve(std::size_t bytes, std::size_t fields);
    void appendToField(std::string_view text) { m_text.append(text); }
    void appendToField(char c) { m_text.push_back(c); }
    void endField() { m_fieldEnds.push_back(m_text.size()); }
    void endRow() { m_rowEnds.push_back(m_fieldEnds.size()); }
    bool openFieldEmpty() const { return m_text.size() == (m_fieldEnds.empty() ? 0 : m_fieldEnds.back()); }
    bool openRowEmpty() const { return m_fieldEnds.size() == (m_rowEnds.empty() ? 0 : m_rowEnds.back()); }
    void appendRow(std::initializer_list<std::string_view> fields);

    bool operator==(const ImportRows &) const = default;

private:
    std::size_t firstField(std::size_t row) const { return row == 0 ? 0 : m_rowEnds[row - 1]; }

    std::string m_text;
    std::vector<std::size_t> m_fieldEnds; // end of each field in m_text
    std::vector<std::size_t> m_rowEnds;   // end of each row in m_fieldEnds
};

} // namespace fenlark::imports
