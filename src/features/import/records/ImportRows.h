#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::imports {

// The cells of a file as the reader found them: rows of field texts (UTF-8), the header row
// among them, each with the line of the file it starts on. A large file makes millions of
// cells, so they share one buffer instead of being a string each; rows may have different
// numbers of fields. Offsets are 32-bit: a file is capped far below 4 GiB.
class ImportRows
{
public:
    std::size_t rowCount() const { return m_rowEnds.size(); }
    bool empty() const { return m_rowEnds.empty(); }
    std::size_t fieldCount(std::size_t row) const { return m_rowEnds[row] - firstField(row); }
    std::string_view field(std::size_t row, std::size_t column) const
    {
        const std::size_t index = firstField(row) + column;
        const Span span = m_fields[index];
        return std::string_view(m_text.data() + span.begin, span.end - span.begin);
    }
    std::vector<std::string> row(std::size_t row) const;
    // 1-based: the CSV line where the row begins (a quoted line break makes a row span several),
    // or the worksheet's row number.
    std::int64_t line(std::size_t row) const { return m_rowLines[row]; }

    // Building, field by field: text goes to the open field, which ends with endField.
    void reserve(std::size_t bytes, std::size_t fields);
    void appendToField(std::string_view text) { m_text.append(text); }
    void appendToField(char c) { m_text.push_back(c); }
    void endField() { addField(m_openBegin, m_text.size()); }
    void endRow(std::int64_t line)
    {
        m_rowEnds.push_back(m_fields.size());
        m_rowLines.push_back(std::uint32_t(line));
    }
    // On the line after the row before.
    void endRow() { endRow(m_rowLines.empty() ? 1 : std::int64_t(m_rowLines.back()) + 1); }
    bool openFieldEmpty() const { return m_text.size() == m_openBegin; }
    bool openRowEmpty() const { return m_fields.size() == (m_rowEnds.empty() ? 0 : m_rowEnds.back()); }
    void appendRow(std::initializer_list<std::string_view> fields);

    // Building over a whole text at once: the buffer becomes a copy of the text, in which fields
    // are marked where they stand (a field may be rewritten in place, shorter, as unquoting does).
    char *adoptText(std::string_view text);
    void addField(std::size_t begin, std::size_t end)
    {
        m_fields.push_back({std::uint32_t(begin), std::uint32_t(end)});
        m_openBegin = end;
    }

private:
    struct Span
    {
        std::uint32_t begin, end;
    };

    std::size_t firstField(std::size_t row) const { return row == 0 ? 0 : m_rowEnds[row - 1]; }

    std::string m_text;
    std::size_t m_openBegin = 0;
    std::vector<Span> m_fields; // where each field stands in m_text
    std::vector<std::size_t> m_rowEnds;    // end of each row in the field lists
    std::vector<std::uint32_t> m_rowLines; // a 50 MiB file has fewer lines than this counts
};

} // namespace fenlark::imports
