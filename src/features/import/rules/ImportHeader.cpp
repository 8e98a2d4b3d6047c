/*
 * Matches header cells to the column names the import knows by reducing both to the same key. A
 * header row becomes a list of keys with their positions, a column's aliases are resolved against
 * it to positions, and data rows are then read by position alone. An alias the header lacks drops
 * out when it is resolved, so a column with no match reads as empty text.
 */
#include "features/import/rules/ImportHeader.h"

#include "features/import/rules/ImportText.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace fenlark::imports {
namespace {

bool keepsCharacter(UChar32 first)
{
    return u_hasBinaryProperty(first, UCHAR_ALPHABETIC) || u_getIntPropertyValue(first, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

std::string normalizeImportHeader(std::string_view text)
{
    std::string key;
    // The shortcut gives the same key as the ICU path below: "Acct #2" becomes "acct2" either way.
    if (isAscii(text)) {
        for (char c : text) {
            if (c >= 'A' && c <= 'Z')
                key.push_back(char(c - 'A' + 'a'));
            else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                key.push_back(c);
        }
        return key;
    }
    // Whole characters are kept or dropped, judged by their first code point, so a letter keeps
    // its combining marks.
    icu::UnicodeString lower = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), std::int32_t(text.size())));
    lower.toLower(icu::Locale::getRoot());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Without a break iterator the key stays empty, as for a cell with no letters or numbers.
    if (U_FAILURE(status))
        return key;
    characters->setText(lower);
    icu::UnicodeString kept;
    for (std::int32_t start = characters->first(), end = characters->next(); end != icu::BreakIterator::DONE;
         start = end, end = characters->next()) {
        if (keepsCharacter(lower.char32At(start)))
            kept.append(lower, start, end - start);
    }
    kept.toUTF8String(key);
    return key;
}

ImportHeader::ImportHeader(const ImportRows &rows, std::size_t row)
{
    std::vector<std::string> keys;
    keys.reserve(rows.fieldCount(row));
    for (std::size_t column = 0; column < rows.fieldCount(row); ++column)
        keys.push_back(normalizeImportHeader(rows.field(row, column)));
    *this = ImportHeader(std::move(keys));
}

ImportHeader::ImportHeader(std::vector<std::string> keys)
    : m_keys(std::move(keys))
{
    // try_emplace leaves an existing entry alone, so the first of two equal keys wins: for date,
    // amount, date the map holds date at 0 and amount at 1, while m_keys keeps all three.
    for (std::size_t column = 0; column < m_keys.size(); ++column)
        m_columns.try_emplace(m_keys[column], int(column));
}

int ImportHeader::column(std::string_view key) const
{
    const auto found = m_columns.find(std::string(key));
    return found == m_columns.end() ? -1 : found->second;
}

ImportColumn::ImportColumn(const ImportHeader &header, std::span<const std::string_view> aliases)
{
    // Positions are stored in alias order, not column order, because valueIn takes the first
    // filled one. With aliases found at columns 5 and 2, a row blank in 5 is read from 2.
    for (std::string_view alias : aliases) {
        const int column = header.column(normalizeImportHeader(alias));
        if (column >= 0)
            m_columns.push_back(column);
    }
}

std::string_view ImportColumn::valueIn(const ImportRowMap &row) const
{
    for (int column : m_columns) {
        const std::string_view value = row.cell(column);
        if (!value.empty())
            return value;
    }
    return {};
}

// Resolves the aliases anew on each call; to read many rows, build one ImportColumn and reuse it.
std::string_view importColumnValue(const ImportHeader &header, const ImportRowMap &row,
                                   std::initializer_list<std::string_view> aliases)
{
    return ImportColumn(header, aliases).valueIn(row);
}

} // namespace fenlark::imports
