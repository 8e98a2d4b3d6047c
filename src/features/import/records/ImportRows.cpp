/*
 * Copies rows out of the shared buffer and fills it, either field by field or by adopting a whole
 * text.
 */
#include "features/import/records/ImportRows.h"

namespace fenlark::imports {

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
    m_fields.reserve(fields);
}

char *ImportRows::adoptText(std::string_view text)
{
    m_text.assign(text);
    m_openBegin = m_text.size();
    // The pointer lasts only until the buffer reallocates: appending text or reserving more bytes
    // may move it.
    return m_text.data();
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
