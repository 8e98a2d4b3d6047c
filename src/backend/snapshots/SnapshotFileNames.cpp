/*
 * Turns snapshot keys into file names and takes dated file names apart again. Plain ASCII keys go
 * through a byte loop, and other keys through ICU, which walks them by grapheme cluster. Both
 * paths put one underscore for each replaced character. The reverse step works on the finished
 * name and strips date suffixes from its end, so it relies on dots, dashes and digits having been
 * kept.
 */
#include "backend/snapshots/SnapshotFileNames.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <memory>

namespace fenlark::snapshots {

namespace {

constexpr std::string_view jsonExtension = ".json";

// The underscore is not listed, but its replacement is an underscore too, so it comes out
// unchanged.
bool isAsciiKept(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool isLetterOrNumber(UChar32 c)
{
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

// Keys are ASCII in practice; only "\r\n" forms a multi-byte cluster there.
bool isSimpleAscii(std::string_view key)
{
    for (const char c : key) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\r')
            return false;
    }
    return true;
}

// Judges a cluster by its first code point and keeps or replaces it whole: a letter with a
// combining accent stays together, and an emoji built from several code points gives one
// underscore.
std::string unicodeFileStem(std::string_view key)
{
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(key.data(), static_cast<int32_t>(key.size())));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> clusters(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    std::string stem;
    if (U_FAILURE(status) || !clusters) {
        // Without cluster boundaries, judge each code point on its own.
        for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
            const UChar32 c = text.char32At(i);
            if (isLetterOrNumber(c) || c == '.' || c == '-')
                icu::UnicodeString(c).toUTF8String(stem);
            else
                stem += '_';
        }
        return stem;
    }
    clusters->setText(text);
    int32_t start = clusters->first();
    for (int32_t end = clusters->next(); end != icu::BreakIterator::DONE; start = end, end = clusters->next()) {
        const icu::UnicodeString cluster = text.tempSubStringBetween(start, end);
        const UChar32 first = cluster.char32At(0);
        // A dot or dash counts only when it stands alone; with a combining mark attached, the
        // cluster is replaced.
        const bool isDotOrDash = cluster.length() == 1 && (first == '.' || first == '-');
        if (isDotOrDash || isLetterOrNumber(first))
            cluster.toUTF8String(stem);
        else
            stem += '_';
    }
    return stem;
}

bool isDigits(std::string_view text)
{
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Length of a trailing ".yyyy-MM" or ".yyyy-MM-dd" of `stem`, or 0.
std::size_t trailingDateLength(std::string_view stem)
{
    for (const std::size_t length : {std::size_t{11}, std::size_t{8}}) {
        // The stem must be longer than the suffix, so at least one character is left for the
        // family.
        if (stem.size() <= length)
            continue;
        const std::string_view tail = stem.substr(stem.size() - length);
        // Only the shape is tested, not the calendar: ".2025-99" passes as a month.
        const bool shaped = tail[0] == '.' && isDigits(tail.substr(1, 4)) && tail[5] == '-' && isDigits(tail.substr(6, 2))
            && (length == 8 || (tail[8] == '-' && isDigits(tail.substr(9, 2))));
        if (shaped)
            return length;
    }
    return 0;
}

} // namespace

// For example, "list:a/b" gives "list_a_b.json". A slash is replaced as well, so the result is a
// single path component.
std::string snapshotFileName(std::string_view key)
{
    std::string name;
    if (isSimpleAscii(key)) {
        name.reserve(key.size() + jsonExtension.size());
        for (const char c : key)
            name += isAsciiKept(c) ? c : '_';
    } else {
        name = unicodeFileStem(key);
    }
    name += jsonExtension;
    return name;
}

std::optional<SnapshotFamilyName> snapshotFamilyName(std::string_view fileName)
{
    if (!fileName.ends_with(jsonExtension))
        return std::nullopt;
    const std::string_view stem = fileName.substr(0, fileName.size() - jsonExtension.size());
    std::size_t familyLength = stem.size();
    // Strips one suffix per turn: "cashflow.month.2025-03.2025-03-31" shrinks from 33 characters
    // to 22 and then to 14, which leaves "cashflow.month" and "2025-03.2025-03-31".
    while (const std::size_t dateLength = trailingDateLength(stem.substr(0, familyLength)))
        familyLength -= dateLength;
    if (familyLength == stem.size() || familyLength == 0)
        return std::nullopt;
    // Both views point into `fileName`, whose characters must outlive the result. The 1 skips the
    // dot between family and suffix.
    return SnapshotFamilyName{stem.substr(0, familyLength), stem.substr(familyLength + 1)};
}

} // namespace fenlark::snapshots
