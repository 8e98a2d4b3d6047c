/*
 * Builds JSON by appending to one string, with a single flag telling whether the next key or value
 * needs a comma before it. No stack of open containers is needed: opening one clears the flag and
 * closing one sets it, since the closed container is itself a value of its parent. Failure sticks:
 * after a number that cannot be written, later calls still append, but `finish` withholds the
 * text. Strings are scanned by byte class, so runs that need no change are copied in one piece.
 */
#include "platform/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace fenlark::json {

namespace {

enum ByteClass : unsigned char { Plain, Escape, NonAscii };

// Evaluated at compile time, so `appendQuoted` classifies a byte with one table lookup.
constexpr std::array<unsigned char, 256> makeByteClasses()
{
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        // JSON requires escapes for these alone; 0x7F and the slash may stand as they are.
        if (c < 0x20 || c == '"' || c == '\\')
            classes[c] = Escape;
        else if (c >= 0x80)
            classes[c] = NonAscii;
        else
            classes[c] = Plain;
    }
    return classes;
}

constexpr auto byteClasses = makeByteClasses();

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence starting at `p`, or 0 when it is not one
// (overlong forms, surrogates and code points above U+10FFFF are not well-formed).
std::size_t utf8SequenceLength(const unsigned char *p, std::size_t available)
{
    const unsigned char lead = p[0];
    std::size_t length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would pass U+10FFFF, so they
    // end in the last branch together with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Four lead bytes narrow the range of the second byte. After 0xE0 or 0xF0 a lower one
        // would be overlong; after 0xED a higher one gives a surrogate (0xED 0xA0 0x80 would be
        // U+D800); after 0xF4 a higher one passes U+10FFFF.
        if (lead == 0xE0)
            secondMin = 0xA0;
        else if (lead == 0xED)
            secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            secondMin = 0x90;
        else if (lead == 0xF4)
            secondMax = 0x8F;
    } else {
        return 0;
    }
    // The length is tested first, so no byte past the end of the text is read.
    if (available < length || p[1] < secondMin || p[1] > secondMax)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(p[i]))
            return 0;
    }
    return length;
}

void appendEscape(std::string &out, unsigned char c)
{
    switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    static constexpr char hex[] = "0123456789abcdef";
    const char escaped[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
    out.append(escaped, sizeof escaped);
}

} // namespace

JsonWriter::JsonWriter(std::size_t reserveBytes)
{
    m_out.reserve(reserveBytes);
}

// In [1,2] the bracket clears the flag, 1 goes in without a comma and sets it, and 2 then gets
// one.
void JsonWriter::beforeValue()
{
    if (m_needsComma)
        m_out += ',';
    m_needsComma = true;
}

JsonWriter &JsonWriter::beginObject()
{
    beforeValue();
    m_out += '{';
    m_needsComma = false;
    return *this;
}

JsonWriter &JsonWriter::endObject()
{
    m_out += '}';
    m_needsComma = true;
    return *this;
}

JsonWriter &JsonWriter::beginArray()
{
    beforeValue();
    m_out += '[';
    m_needsComma = false;
    return *this;
}

JsonWriter &JsonWriter::endArray()
{
    m_out += ']';
    m_needsComma = true;
    return *this;
}

JsonWriter &JsonWriter::key(std::string_view name)
{
    if (m_needsComma)
        m_out += ',';
    appendQuoted(m_out, name);
    m_out += ':';
    // The value that follows belongs to this key and takes no comma.
    m_needsComma = false;
    return *this;
}

JsonWriter &JsonWriter::string(std::string_view value)
{
    beforeValue();
    appendQuoted(m_out, value);
    return *this;
}

JsonWriter &JsonWriter::number(double value)
{
    beforeValue();
    // A comma may already have been written, so `text` is not usable JSON from here until the
    // writer is cleared.
    if (!std::isfinite(value)) {
        m_failed = true;
        return *this;
    }
    // Shortest text that reads back exactly, in plain notation where JavaScript would use
    // it too. From 1e18 on the exponent form is used: JSON readers (simdjson among them)
    // refuse integers beyond 64 bits.
    const double magnitude = std::fabs(value);
    // Zero is named apart because its magnitude is below 1e-6 and would otherwise take the
    // exponent form. 0.5 stays 0.5, while 1e-7 gives 1e-07 and 1e18 gives 1e+18.
    const auto notation = value == 0 || (magnitude >= 1e-6 && magnitude < 1e18) ? std::chars_format::fixed
                                                                                  : std::chars_format::scientific;
    if (value == 0 && std::signbit(value)) {
        // "-0" would read back as the integer 0 and lose the sign.
        m_out += "-0.0";
        return *this;
    }
    char buffer[64]; // the longest plain form, near 1e-6, takes 25 characters
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, notation);
    if (result.ec != std::errc()) {
        m_failed = true;
        return *this;
    }
    m_out.append(buffer, result.ptr);
    return *this;
}

JsonWriter &JsonWriter::integer(std::int64_t value)
{
    beforeValue();
    // An int64_t needs at most 20 characters with its sign, so the conversion cannot run out of
    // room and its error code is not looked at.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, result.ptr);
    return *this;
}

JsonWriter &JsonWriter::boolean(bool value)
{
    beforeValue();
    m_out += value ? "true" : "false";
    return *this;
}

JsonWriter &JsonWriter::null()
{
    beforeValue();
    m_out += "null";
    return *this;
}

JsonWriter &JsonWriter::raw(std::string_view json)
{
    // Counts as exactly one value and is not checked; an empty view would leave a key or comma
    // with nothing after it.
    beforeValue();
    m_out += json;
    return *this;
}

std::optional<std::string> JsonWriter::finish()
{
    std::optional<std::string> result;
    if (!m_failed)
        result = std::move(m_out);
    // Needed after the move too: a moved-from string has unspecified content, and both flags must
    // start afresh.
    clear();
    return result;
}

void JsonWriter::clear()
{
    m_out.clear();
    m_needsComma = false;
    m_failed = false;
}

void JsonWriter::appendQuoted(std::string &out, std::string_view text)
{
    out += '"';
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size();
    // `runStart` is the first byte not yet copied. Plain bytes and valid sequences only advance
    // `i`; the run is appended when a byte must be replaced, and the rest after the loop.
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = bytes[i];
        const unsigned char cls = byteClasses[c];
        if (cls == Plain) {
            ++i;
            continue;
        }
        if (cls == NonAscii) {
            if (const std::size_t length = utf8SequenceLength(bytes + i, size - i)) {
                i += length;
                continue;
            }
            // Replaces one byte and resumes at the next, so the cut-off sequence 0xE2 0x82 gives
            // two U+FFFD.
            out.append(text.data() + runStart, i - runStart);
            out += "\xEF\xBF\xBD";
            ++i;
            runStart = i;
            continue;
        }
        out.append(text.data() + runStart, i - runStart);
        appendEscape(out, c);
        ++i;
        runStart = i;
    }
    out.append(text.data() + runStart, size - runStart);
    out += '"';
}

} // namespace fenlark::json
