#include "features/import/rules/CsvTokenizer.h"

#include <QCoreApplication>

#include <simdjson.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace fenlark::imports {
namespace {

// Bytes that may end a run of ordinary text.
constexpr std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> special{};
    special['"'] = special[','] = special['\n'] = special['\r'] = true;
    return special;
}();

// Reads the code points around a quote or comma; only a few bytes on either side matter.
class Scanner
{
public:
    explicit Scanner(std::string_view text)
        : m_bytes(reinterpret_cast<const std::uint8_t *>(text.data()))
        , m_length(text.size())
    {
    }

    // The quote or comma at `at` is a grapheme cluster of its own (UAX #29: GB9, GB9a, GB9b).
    bool standsAlone(std::size_t at) const { return !joinsNext(at + 1) && !prependedBefore(at); }

private:
    static constexpr std::int32_t kWindow = 4; // the longest UTF-8 sequence

    bool joinsNext(std::size_t at) const
    {
        if (at >= m_length || m_bytes[at] < 0x80)
            return false;
        const auto length = static_cast<std::int32_t>(std::min<std::size_t>(kWindow, m_length - at));
        std::int32_t offset = 0;
        UChar32 c;
        U8_NEXT(m_bytes + at, offset, length, c);
        if (c < 0)
            return false;
        const auto kind = u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK);
        return kind == U_GCB_EXTEND || kind == U_GCB_ZWJ || kind == U_GCB_SPACING_MARK;
    }

    bool prependedBefore(std::size_t at) const
    {
        if (at == 0 || m_bytes[at - 1] < 0x80)
            return false;
        const std::size_t start = at - std::min<std::size_t>(kWindow, at);
        auto offset = static_cast<std::int32_t>(at - start);
        UChar32 c;
        U8_PREV(m_bytes + start, 0, offset, c);
        return c >= 0 && u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK) == U_GCB_PREPEND;
    }

    const std::uint8_t *m_bytes;
    std::size_t m_length;
};

} // namespace

ImportRows tokenizeCSV(std::string_view text, std::int64_t *unclosedQuoteLine)
{
    ImportRows rows;
    // Fields never hold more than the text; a field per eight bytes is a fair first guess.
    rows.reserve(text.size(), text.size() / 8 + 1);
    const Scanner scanner(text);
    const std::size_t length = text.size();
    bool inQuotes = false;
    bool quotedField = false; // the open field had quotes, so even empty it is a field
    std::int64_t line = 1, rowLine = 1, quoteLine = 0;
    std::size_t i = 0;
    while (i < length) {
        std::size_t run = i;
        while (run < length && !kSpecial[static_cast<unsigned char>(text[run])])
            ++run;
        if (run > i) {
            rows.appendToField(text.substr(i, run - i));
            i = run;
            if (i == length)
                break;
        }
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF and a lone CR are line feeds; a line feed is a cluster of its own.
            i += (c == '\r' && i + 1 < length && text[i + 1] == '\n') ? 2 : 1;
            ++line;
            if (inQuotes) {
                rows.appendToField('\n');
            } else {
                rows.endField();
                rows.endRow(rowLine);
                rowLine = line;
                quotedField = false;
            }
        } else if (!scanner.standsAlone(i)) {
            rows.appendToField(c);
            ++i;
        } else if (c == ',') {
            if (inQuotes) {
                rows.appendToField(c);
            } else {
                rows.endField();
                quotedField = false;
            }
            ++i;
        } else if (inQuotes && i + 1 < length && text[i + 1] == '"' && scanner.standsAlone(i + 1)) {
            // A doubled quote inside quotes is a literal one.
            rows.appendToField('"');
            i += 2;
        } else {
            inQuotes = !inQuotes;
            quoteLine = line;
            quotedField = true;
            ++i;
        }
    }
    // A final line feed leaves nothing open, so it adds no empty row.
    if (!rows.openFieldEmpty() || !rows.openRowEmpty() || quotedField) {
        rows.endField();
        rows.endRow(rowLine);
    }
    if (unclosedQuoteLine)
        *unclosedQuoteLine = inQuotes ? quoteLine : 0;
    return rows;
}

Expected<ImportRows, ImportParseError> readCSVRows(std::string_view bytes)
{
    if (!simdjson::validate_utf8(bytes.data(), bytes.size()))
        return Unexpected(ImportParseError{QCoreApplication::translate("ImportFile", "The file is not valid UTF-8 text.")});
    std::int64_t unclosedQuoteLine = 0;
    ImportRows rows = tokenizeCSV(bytes, &unclosedQuoteLine);
    // Everything after it would be one value: rows would vanish without a word.
    if (unclosedQuoteLine > 0)
        return Unexpected(ImportParseError{
            QCoreApplication::translate("ImportFile",
                                        "The quote that opens on line %1 is never closed, so the rest of the file would be read as "
                                        "one value. Close the quote and choose the file again.")
                .arg(unclosedQuoteLine)});
    return rows;
}

} // namespace fenlark::imports
