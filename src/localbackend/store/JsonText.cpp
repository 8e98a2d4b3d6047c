#include "localbackend/store/JsonText.h"

#include "platform/json/JsonWriter.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <charconv>
#include <cmath>
#include <limits>

namespace fenlark::localbackend {

namespace {

constexpr char kHex[] = "0123456789abcdef";
// Past 2^53 a whole double may stand for several integers, and QJsonValue keeps it a double.
constexpr double kWholeMost = 9007199254740992.0;

char *escapeUnit(char *w, char16_t u)
{
    *w++ = '\\';
    *w++ = 'u';
    *w++ = kHex[(u >> 12) & 0xF];
    *w++ = kHex[(u >> 8) & 0xF];
    *w++ = kHex[(u >> 4) & 0xF];
    *w++ = kHex[u & 0xF];
    return w;
}

void appendQuoted(std::string &out, const QString &text)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *const end = p + text.size();
    // Room for the worst case, six bytes per unit (an escape); cut back once written.
    const std::size_t start = out.size();
    out.resize(start + 6 * std::size_t(text.size()) + 2);
    char *w = out.data() + start;
    *w++ = '"';
    while (p != end) {
        const char16_t u = *p++;
        if (u < 0x80) {
            if (u >= 0x20 && u != u'"' && u != u'\\') {
                *w++ = char(u);
                continue;
            }
            *w++ = '\\';
            switch (u) {
            case u'"': *w++ = '"'; break;
            case u'\\': *w++ = '\\'; break;
            case u'\b': *w++ = 'b'; break;
            case u'\f': *w++ = 'f'; break;
            case u'\n': *w++ = 'n'; break;
            case u'\r': *w++ = 'r'; break;
            case u'\t': *w++ = 't'; break;
            default:
                *w++ = 'u';
                *w++ = '0';
                *w++ = '0';
                *w++ = kHex[u >> 4];
                *w++ = kHex[u & 0xF];
            }
        } else if (u < 0x800) {
            *w++ = char(0xC0 | (u >> 6));
            *w++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && p != end && QChar::isLowSurrogate(*p)) {
            const char32_t c = QChar::surrogateToUcs4(u, *p++);
            *w++ = char(0xF0 | (c >> 18));
            *w++ = char(0x80 | ((c >> 12) & 0x3F));
            *w++ = char(0x80 | ((c >> 6) & 0x3F));
            *w++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isSurrogate(u)) {
            // Half a pair is no character: escaped, as QJsonDocument does.
            w = escapeUnit(w, u);
        } else {
            *w++ = char(0xE0 | (u >> 12));
            *w++ = char(0x80 | ((u >> 6) & 0x3F));
            *w++ = char(0x80 | (u & 0x3F));
        }
    }
    *w++ = '"';
    out.resize(std::size_t(w - out.data()));
}

void appendInteger(std::string &out, qint64 n)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    out.append(buffer, end);
}

// `count` significant digits, the first of them at 10^exponent, laid out as
// QByteArray::number(d, 'g', QLocale::FloatingPointShortest) does: plain unless the exponent
// form is shorter.
void appendDigits(std::string &out, const char *digits, int count, int exponent)
{
    const int point = exponent + 1; // digits before the decimal point
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const int plainLength = point <= 0 ? 2 - point + count : point < count ? count + 1 : point;
    const int exponentLength = count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
    const bool plain = plainLength <= exponentLength;
    if (plain) {
        if (point <= 0) {
            out += "0.";
            out.append(std::size_t(-point), '0');
            out.append(digits, std::size_t(count));
        } else if (point < count) {
            out.append(digits, std::size_t(point));
            out += '.';
            out.append(digits + point, std::size_t(count - point));
        } else {
            out.append(digits, std::size_t(count));
            out.append(std::size_t(point - count), '0');
        }
        return;
    }
    out += digits[0];
    if (count > 1) {
        out += '.';
        out.append(digits + 1, std::size_t(count - 1));
    }
    out += 'e';
    out += exponent < 0 ? '-' : '+';
    if (magnitude < 10)
        out += '0';
    appendInteger(out, magnitude);
}

// A whole number of cents, k > 0, as its amount.
void appendPositiveCents(std::string &out, qint64 k)
{
    // With cents the plain form is always the shorter: the units, a point and the cents.
    if (const qint64 cents = k % 100; cents != 0) {
        char buffer[32];
        char *w = std::to_chars(buffer, buffer + 24, k / 100).ptr;
        *w++ = '.';
        *w++ = char('0' + cents / 10);
        if (cents % 10 != 0)
            *w++ = char('0' + cents % 10);
        out.append(buffer, w);
        return;
    }
    int zeros = 0;
    while (k % 10 == 0) {
        k /= 10;
        ++zeros;
    }
    char digits[24];
    const int count = int(std::to_chars(digits, digits + sizeof digits, k).ptr - digits);
    appendDigits(out, digits, count, count - 1 + zeros - 2);
}

// The shortest digits that read back exactly, laid out as appendDigits does.
void appendDouble(std::string &out, double d)
{
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // Amounts are mostly whole cents. Below a trillion doubles lie far closer together than a
    // cent, so the one nearest to k / 100 has the digits of k as its shortest form, which a
    // division finds faster than the general search.
    if (std::abs(d) < 1e12 && double(std::llround(d * 100.0)) / 100.0 == d) {
        if (std::signbit(d))
            out += '-';
        const qint64 k = std::llround(std::abs(d) * 100.0);
        if (k == 0)
            out += '0';
        else
            appendPositiveCents(out, k);
        return;
    }
    char digits[24];
    int count = 0;
    int exponent = 0;
    char buffer[40];
    const char *const end = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::scientific).ptr;
    const char *p = buffer;
    if (*p == '-') {
        out += '-';
        ++p;
    }
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.')
            digits[count++] = *p;
    const char *e = p + 1;
    if (e != end && *e == '+')
        ++e;
    std::from_chars(e, end, exponent);
    appendDigits(out, digits, count, exponent);
}

void appendValue(std::string &out, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += "null";
        return;
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        return;
    case QJsonValue::Double: {
        // A whole number may be kept as an integer or as a double, and each is written its own
        // way; only the CBOR form tells which.
        const QCborValue number = QCborValue::fromJsonValue(value);
        if (number.isInteger())
            appendInteger(out, number.toInteger());
        else
            appendDouble(out, number.toDouble());
        return;
    }
    case QJsonValue::String:
        appendQuoted(out, value.toString());
        return;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        out += '[';
        bool first = true;
        for (const QJsonValue &element : array) {
            if (!first)
                out += ',';
            first = false;
            appendValue(out, element);
        }
        out += ']';
        return;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        out += '{';
        bool first = true;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (!first)
                out += ',';
            first = false;
            appendQuoted(out, it.key());
            out += ':';
            appendValue(out, it.value());
        }
        out += '}';
        return;
    }
    }
}

} // namespace

void appendJsonText(std::string &out, const QJsonValue &value) { appendValue(out, value); }
void appendJsonString(std::string &out, const QString &text) { appendQuoted(out, text); }
void appendJsonUtf8(std::string &out, std::string_view text) { json::JsonWriter::appendQuoted(out, text); }
// A whole number that a double holds exactly is kept by QJsonValue as an integer, and written as
// one: clients read "700000" as a whole number, where "7e+05" reads as a fraction's kind.
void appendJsonDouble(std::string &out, double number)
{
    if (std::abs(number) <= kWholeMost && std::trunc(number) == number)
        appendInteger(out, qint64(number));
    else
        appendDouble(out, number);
}

char *writeJsonCents(char *out, qint64 cents)
{
    if (cents == 0) {
        *out++ = '0';
        return out;
    }
    if (cents < 0) {
        *out++ = '-';
        // The most negative count has no positive twin; no amount comes near it.
        cents = cents == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max() : -cents;
    }
    if (const qint64 part = cents % 100; part != 0) {
        out = std::to_chars(out, out + 20, cents / 100).ptr;
        *out++ = '.';
        *out++ = char('0' + part / 10);
        if (part % 10 != 0)
            *out++ = char('0' + part % 10);
        return out;
    }
    if (cents / 100 <= qint64(kWholeMost))
        return std::to_chars(out, out + 20, cents / 100).ptr;
    std::string whole;
    appendPositiveCents(whole, cents);
    return std::copy(whole.begin(), whole.end(), out);
}

void appendJsonCents(std::string &out, qint64 cents)
{
    char buffer[kJsonCentsMost];
    out.append(buffer, writeJsonCents(buffer, cents));
}

std::string jsonText(const QJsonValue &value)
{
    std::string out;
    appendValue(out, value);
    return out;
}

} // namespace fenlark::localbackend
