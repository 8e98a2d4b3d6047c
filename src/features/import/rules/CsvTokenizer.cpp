#include "features/import/rules/CsvTokenizer.h"

#include <QCoreApplication>

#include <simdjson.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    bool standsAlone(std::size_t at) const
    {
        // ASCII on both sides, as nearly always: nothing can join it.
        if ((at + 1 >= m_length || m_bytes[at + 1] < 0x80) && (at == 0 || m_bytes[at - 1] < 0x80))
            return true;
        return !joinsNext(at + 1) && !prependedBefore(at);
    }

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

// Where the next quote, comma or line break stands, sixteen bytes at a time where the
// processor has SSE2, else eight.
std::size_t nextSpecial(std::string_view text, std::size_t at)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), comma = _mm_set1_epi8(','), feed = _mm_set1_epi8('\n'),
                  ret = _mm_set1_epi8('\r');
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.data() + at));
        const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, comma)),
                                           _mm_or_si128(_mm_cmpeq_epi8(bytes, feed), _mm_cmpeq_epi8(bytes, ret)));
        if (const int mask = _mm_movemask_epi8(found))
            return at + std::size_t(std::countr_zero(unsigned(mask)));
    }
#endif
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    // The lowest byte flagged is a match: a borrow only runs past a byte that matched.
    const auto zeroBytes = [](std::uint64_t word) { return (word - ones) & ~word & highs; };
    const char *data = text.data();
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + at, 8);
        const std::uint64_t found = zeroBytes(word ^ (ones * '"')) | zeroBytes(word ^ (ones * ','))
            | zeroBytes(word ^ (ones * '\n')) | zeroBytes(word ^ (ones * '\r'));
        if (found != 0)
            return at + std::size_t(std::countr_zero(found) >> 3);
    }
    while (at < text.size() && !kSpecial[static_cast<unsigned char>(data[at])])
        ++at;
    return at;
}

} // namespace

ImportRows tokenizeCSV(std::string_view text, std::int64_t *unclosedQuoteLine)
{
    ImportRows rows;
    // Fields stand where the text has them; only quoting rewrites one, shorter, in place.
    char *out = rows.adoptText(text);
    // A field per eight bytes is a fair first guess.
    rows.reserve(0, text.size() / 8 + 1);
    const Scanner scanner(text);
    const std::size_t length = text.size();
    bool inQuotes = false;
    bool quotedField = false; // the open field had quotes, so even empty it is a field
    std::int64_t line = 1, rowLine = 1, quoteLine = 0;
    std::size_t i = 0;          // read in the text
    std::size_t written = 0;    // the open field's end in the buffer, never past i
    std::size_t fieldBegin = 0;
    const auto put = [&](char c) { out[written++] = c; };
    const auto startField = [&] {
        written = fieldBegin = i;
        quotedField = false;
    };
    while (i < length) {
        const std::size_t run = nextSpecial(text, i);
        if (run > i) {
            if (written != i)
                std::memmove(out + written, text.data() + i, run - i);
            written += run - i;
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
                put('\n');
            } else {
                rows.addField(fieldBegin, written);
                rows.endRow(rowLine);
                rowLine = line;
                startField();
            }
        } else if (!scanner.standsAlone(i)) {
            put(c);
            ++i;
        } else if (c == ',') {
            ++i;
            if (inQuotes) {
                put(c);
            } else {
                rows.addField(fieldBegin, written);
                startField();
            }
        } else if (inQuotes && i + 1 < length && text[i + 1] == '"' && scanner.standsAlone(i + 1)) {
            // A doubled quote inside quotes is a literal one.
            put('"');
            i += 2;
        } else {
            inQuotes = !inQuotes;
            quoteLine = line;
            quotedField = true;
            ++i;
        }
    }
    // A final line feed leaves nothing open, so it adds no empty row.
    if (written > fieldBegin || !rows.openRowEmpty() || quotedField) {
        rows.addField(fieldBegin, written);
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
