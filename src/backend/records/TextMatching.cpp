/*
 * Trims and compares UTF-8 text by Unicode code points with ICU, and picks the locale id for
 * formatting. Both trim functions share one template and differ only in the predicate they pass;
 * they return a view into the caller's text, which must outlive it.
 */
#include "backend/records/TextMatching.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace fenlark::records {

namespace {

bool isSpace(UChar32 c)
{
    // Tab is a control character, not a space separator, so it is tested by itself. ICU's macros
    // give a negative value for malformed UTF-8, which never counts as space.
    return c == 0x09 || (c >= 0 && u_charType(c) == U_SPACE_SEPARATOR);
}

bool isNewline(UChar32 c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

template<class Predicate>
std::string_view trimmed(std::string_view text, Predicate isTrimmed)
{
    const auto *s = reinterpret_cast<const std::uint8_t *>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t start = 0;
    while (start < length) {
        int32_t next = start;
        UChar32 c = 0;
        // Moves `next` past one whole code point; `start` follows only if that one is trimmed, so
        // a multi-byte character is never cut.
        U8_NEXT(s, next, length, c);
        if (!isTrimmed(c))
            break;
        start = next;
    }
    int32_t end = length;
    // Stops at `start`, so all-blank text gives an empty view. For "\t Rent \n", start is 2 and
    // end goes from 8 to 6, leaving "Rent"; without line breaks in the predicate, end stays 8.
    while (end > start) {
        int32_t previous = end;
        UChar32 c = 0;
        U8_PREV(s, start, previous, c);
        if (!isTrimmed(c))
            break;
        end = previous;
    }
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

} // namespace

std::string_view trimmedWhitespaceAndNewlines(std::string_view text)
{
    return trimmed(text, [](UChar32 c) { return isSpace(c) || isNewline(c); });
}

std::string_view trimmedWhitespace(std::string_view text)
{
    return trimmed(text, [](UChar32 c) { return isSpace(c); });
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto left = icu::UnicodeString::fromUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())));
    const auto right = icu::UnicodeString::fromUTF8(icu::StringPiece(b.data(), static_cast<int32_t>(b.size())));
    // Full folding can change lengths, so "STRASSE" equals "straße". Nothing is normalized: a
    // precomposed é differs from e plus a combining accent.
    return left.caseCompare(right, U_FOLD_CASE_DEFAULT) == 0;
}

std::string defaultLocaleId()
{
    // A C or POSIX environment leaves ICU at en_US_POSIX, whose money pattern has no grouping
    // and a gap after the symbol; people running in it read plain US English.
    const std::string id = icu::Locale::getDefault().getName();
    return id == "en_US_POSIX" ? std::string("en_US") : id;
}

} // namespace fenlark::records
