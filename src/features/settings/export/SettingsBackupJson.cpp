/*
 * Writes a JSON value as indented text by walking it recursively and appending to one shared
 * string. Each nested list or object raises the depth by one, and the depth alone sets the indent,
 * two spaces a level. Object fields come out in the order their container iterates them.
 */
#include "features/settings/export/SettingsBackupJson.h"

#include <charconv>
#include <cmath>

namespace fenlark::settings {

namespace {

// 2^53: below it a double holds each whole number exactly, so the cast to an integer loses
// nothing.
constexpr double kTwoPow53 = 9007199254740992.0;

void appendString(std::string &out, const std::string &text)
{
    static const char *hex = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '/': out += "\\/"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            // The remaining control characters need the four-digit escape in JSON: 0x1F ends in
            // 001f. The unsigned cast keeps UTF-8 bytes from 0x80 up out of this branch where char
            // is signed, so they are copied as they are.
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendNumber(std::string &out, double number)
{
    char buffer[64];
    std::to_chars_result result;
    // The integer form prints 100000 in full, where the double form would pick the shorter 1e+05.
    // A fraction such as 0.1 takes the double form.
    if (std::trunc(number) == number && std::fabs(number) < kTwoPow53)
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(number));
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, result.ptr);
}

void append(std::string &out, const SettingsJSONValue &value, int depth)
{
    const auto indent = [&out](int level) { out.append(std::size_t(level) * 2, ' '); };
    if (value.isNull()) {
        out += "null";
    } else if (const auto *flag = std::get_if<bool>(&value.value)) {
        out += *flag ? "true" : "false";
    } else if (const auto *number = std::get_if<double>(&value.value)) {
        appendNumber(out, *number);
    } else if (const auto *text = std::get_if<std::string>(&value.value)) {
        appendString(out, *text);
    } else if (const auto *list = value.array()) {
        if (list->empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        for (std::size_t i = 0; i < list->size(); ++i) {
            indent(depth + 1);
            append(out, (*list)[i], depth + 1);
            out += i + 1 < list->size() ? ",\n" : "\n";
        }
        indent(depth);
        out += ']';
    } else if (const auto *fields = value.object()) {
        if (fields->empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        std::size_t i = 0;
        for (const auto &[key, item] : *fields) {
            indent(depth + 1);
            appendString(out, key);
            out += " : ";
            append(out, item, depth + 1);
            // The counter rises before the test, so the last field gets no comma, which JSON
            // forbids there.
            out += ++i < fields->size() ? ",\n" : "\n";
        }
        indent(depth);
        out += '}';
    }
}

} // namespace

std::string settingsBackupJSON(const SettingsJSONValue &payload)
{
    std::string out;
    append(out, payload, 0);
    return out;
}

} // namespace fenlark::settings
