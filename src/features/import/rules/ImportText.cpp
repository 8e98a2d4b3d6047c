/*
 * Lower-cases, trims and tests the UTF-8 cells of an import file. Lower-casing and the blank test
 * settle plain ASCII by its bytes and leave the rest to ICU. Trimming and the blank test share one
 * helper and differ in the characters they drop: line breaks go when trimming but keep a cell from
 * being blank. Trimmed results are views into the caller's text and must not outlive it.
 */
#include "features/import/rules/ImportText.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace fenlark::imports {
namespace {

// The Unicode space separators, so a no-break space (0xA0) counts as a space.
bool isSpaceSeparator(UChar32 c)
{
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F
        || c == 0x3000;
}

bool isBlankCharacter(UChar32 c)
{
    return c == '\t' || isSpaceSeparator(c);
}

bool isSpaceOrLineBreak(UChar32 c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029 || isSpaceSeparator(c);
}

// Steps by whole code points from both ends. ICU reports an ill-formed sequence as a negative
// value, which neither predicate accepts, so trimming stops there.
template<class Predicate>
std::string_view trimmed(std::string_view text, Predicate drop)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t begin = 0;
    while (begin < length) {
        std::int32_t next = begin;
        UChar32 c;
        U8_NEXT(bytes, next, length, c);
        if (!drop(c))
            break;
        begin = next;
    }
    std::int32_t end = length;
    while (end > begin) {
        std::int32_t previous = end;
        UChar32 c;
        U8_PREV(bytes, begin, previous, c);
        if (!drop(c))
            break;
        end = previous;
    }
    return text.substr(std::size_t(begin), std::size_t(end - begin));
}

} // namespace

std::string lowerImportText(std::string_view text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string lower(text);
        for (char &c : lower)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return lower;
    }
    // The root locale keeps the result independent of the user's language; Turkish rules would
    // turn "I" into a dotless i.
    std::string lower;
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), std::int32_t(text.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(lower);
    return lower;
}

std::string_view trimImportTextSlowly(std::string_view text)
{
    return trimmed(text, isSpaceOrLineBreak);
}

bool isBlankImportCell(std::string_view text)
{
    // An ASCII character other than a space or a tab settles it at once.
    for (const char c : text) {
        if (c == ' ' || c == '\t')
            continue;
        if (static_cast<unsigned char>(c) < 0x80)
            return false;
        // A byte outside ASCII may begin a wide space, so the text has to be decoded.
        break;
    }
    return trimmed(text, isBlankCharacter).empty();
}

} // namespace fenlark::imports
