/*
 * Prepares UTF-8 text for case-insensitive search: lower-casing it, trimming it and splitting it
 * into words. Plain ASCII is handled byte by byte, and anything else goes through Qt's Unicode
 * lower-casing. Trimming and splitting step through the text with a small decoder that always
 * advances by at least one byte, so malformed input cannot stall their loops.
 */
#include "features/transactions/rules/SearchText.h"

#include "backend/records/QtText.h"

#include <QChar>
#include <QString>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fenlark::transactions {

namespace {

bool isAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The code point starting at `i` and its length in bytes; a malformed byte reads as itself.
char32_t decode(std::string_view text, std::size_t i, std::size_t &length)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The lead byte tells how many continuation bytes follow. Anything below 0xC0, whether ASCII
    // or a stray continuation byte, stands alone.
    const std::size_t need = lead < 0xC0 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (need == 0) {
        length = 1;
        return lead;
    }
    // Keeps the lead byte's payload bits, to which each continuation byte adds six. For C3 A9,
    // 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9, "é".
    char32_t value = lead & (0x3F >> need);
    for (std::size_t k = 1; k <= need; ++k) {
        // A sequence cut short or broken consumes only its lead byte, so decoding resumes at the
        // very next one.
        if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) {
            length = 1;
            return lead;
        }
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    length = need + 1;
    return value;
}

bool isWordCharacter(char32_t c)
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return QChar::isLetterOrNumber(c);
}

bool isBlank(char32_t c)
{
    return c < 0x80 ? (c == ' ' || (c >= '\t' && c <= '\r')) : QChar::isSpace(c);
}

} // namespace

void appendLowerText(std::string &out, std::string_view text)
{
    // One pass lower-cases plain ASCII and notes whether any other byte came; lists lower many
    // texts at once, nearly all of them plain.
    const std::size_t from = out.size();
    // The copy is lowered in place, but text is read again if the fallback runs, so it must not
    // view out's own buffer, which this append may move.
    out.append(text);
    unsigned char seen = 0;
    std::size_t i = from;
#if defined(__SSE2__)
    // Sixteen bytes at a time: 'A' to 'Z' moved to the bottom of the signed range are the only
    // bytes below 0x80 + 26 there.
    const __m128i shift = _mm_set1_epi8(char(0x80 - 'A'));
    // SSE2 compares bytes as signed. The shift takes 'A' to 0x80 (-128) and 'Z' to 0x99 (-103),
    // both under the limit 0x9A (-102), while '[' lands on the limit and stays out.
    const __m128i limit = _mm_set1_epi8(char(0x80 + 26));
    const __m128i lower = _mm_set1_epi8(0x20);
    int high = 0;
    for (; i + 16 <= out.size(); i += 16) {
        auto *at = reinterpret_cast<__m128i *>(out.data() + i);
        const __m128i bytes = _mm_loadu_si128(at);
        // Collects the top bit of each byte as loaded; any set bit means the text is not plain
        // ASCII.
        high |= _mm_movemask_epi8(bytes);
        const __m128i upper = _mm_cmplt_epi8(_mm_add_epi8(bytes, shift), limit);
        _mm_storeu_si128(at, _mm_or_si128(bytes, _mm_and_si128(upper, lower)));
    }
    if (high != 0)
        seen = 0x80;
#endif
    // Handles the last bytes short of a full block, or the whole text where SSE2 is not available.
    for (; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        seen |= c;
        // A byte below 'A' gives a negative difference that turns into a huge unsigned value, so
        // one comparison checks both ends of the range.
        out[i] = char(c | (unsigned(c - 'A') < 26 ? 0x20 : 0));
    }
    if (seen >= 0x80) {
        // Letters such as "É" span several bytes, so the lowered copy is dropped and the whole
        // text redone by Qt. What out held before the call stays.
        out.resize(from);
        out += records::qstr(text).toLower().toStdString();
    }
}

std::string lowerText(std::string_view text)
{
    if (isAscii(text)) {
        std::string out(text);
        for (char &c : out)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return out;
    }
    return records::qstr(text).toLower().toStdString();
}

std::string preparedSearchText(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    std::size_t length = 0;
    while (begin < end && isBlank(decode(text, begin, length)))
        begin += length;
    // Trailing blanks: walk forward, remembering the end of the last non-blank character.
    std::size_t lastEnd = begin;
    for (std::size_t i = begin; i < end; i += length)
        if (!isBlank(decode(text, i, length)))
            lastEnd = i + length;
    // For text of blanks alone lastEnd still equals begin, and the result is empty.
    return lowerText(text.substr(begin, lastEnd - begin));
}

std::vector<std::string> searchTokens(std::string_view text)
{
    // Lowered before splitting, because the offsets below index the lowered bytes, whose length
    // can differ from the input's. "Café-Bar 24" gives "café", "bar" and "24".
    const std::string lowered = lowerText(text);
    const std::string_view view(lowered);
    std::vector<std::string> tokens;
    std::size_t start = std::string::npos;
    std::size_t length = 0;
    for (std::size_t i = 0; i < view.size(); i += length) {
        const bool word = isWordCharacter(decode(view, i, length));
        if (word && start == std::string::npos)
            start = i;
        if (!word && start != std::string::npos) {
            tokens.emplace_back(view.substr(start, i - start));
            start = std::string::npos;
        }
    }
    // A word that runs to the end of the text meets no separator to close it, so it is added here.
    if (start != std::string::npos)
        tokens.emplace_back(view.substr(start));
    return tokens;
}

} // namespace fenlark::transactions
