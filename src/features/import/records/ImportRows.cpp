#include "features/import/records/ImportRows.h"

namespace fenlark::imports {

std::string_view ImportRows::field(std::size_t row, std::size_t column) const
{
    const std::size_t index = firstField(row) + column;
    const std::size_t begin = index == 0 ? 0 : m_fieldEnds[index - 1];
    return std::string_view(m_text).substr(begin, m_fieldEnds[index] - begin);
}

std::vector<std::string> ImportRows::row(std::size_t row) const
{
    std::vector<std::string> fields;
    fields.reserve(fieldCount(row));
    for (std::size_t column = 0; column < fieldCount(row); ++column)
        fields.emplace_back(field(row, column));
    return fields;
}

void ImportRows::reserve(std::size_t bytes, std::size_t fields)
{
    m_text.reserve(bytes);
    m_fieldEnds.reserve(fields);
}

void ImportRows::appendRow(std::initializer_list<std::string_view> fields)
{
    for (std::string_view text : fields) {
        appendToField(text);
        endField();
    }
    endRow();
}

} // namespace fenlark::imports
