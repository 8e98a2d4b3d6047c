/*
 * Writes a parsed JSON value as compact text at the end of a caller's string, and returns false
 * for a value whose stored spelling is not certain. The writer calls itself for array elements and
 * object fields, so one refusal deep inside refuses the whole value. Text appended before a
 * refusal stays in the string, so the caller must drop it.
 */
#include "localbackend/store/StoredJson.h"

#include "localbackend/store/JsonText.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace fenlark::localbackend {

namespace {

// Past 2^53 a whole number may be kept as an integer or as a double, each written its own way.
constexpr std::int64_t kStoredWholeMost = 9007199254740992;

bool isAsciiKey(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

bool keysInOrder(simdjson::dom::object object)
{
    std::string_view previous;
    // An empty first key is not greater than the empty starting value, so the first key skips the
    // comparison.
    bool first = true;
    for (const auto field : object) {
        // Strictly ascending byte order: "B" then "a" passes, while "a" then "a" fails, so
        // duplicate keys are refused too.
        if (!isAsciiKey(field.key) || (!first && !(previous < field.key)))
            return false;
        previous = field.key;
        first = false;
    }
    return true;
}

bool appendStoredJson(std::string &out, simdjson::dom::element value)
{
    switch (value.type()) {
    case simdjson::dom::element_type::NULL_VALUE:
        out += "null";
        return true;
    case simdjson::dom::element_type::BOOL:
        out += bool(value.get_bool()) ? "true" : "false";
        return true;
    case simdjson::dom::element_type::INT64: {
        const std::int64_t n = value.get_int64();
        // 9007199254740992 itself still passes; 9007199254740993 is refused.
        if (n > kStoredWholeMost || n < -kStoredWholeMost)
            return false;
        // The longest accepted number takes 17 characters with its sign, so the conversion cannot
        // run out of room.
        char buffer[24];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
        return true;
    }
    // simdjson reports this type only for numbers above the signed 64-bit range, which are all
    // past 2^53.
    case simdjson::dom::element_type::UINT64:
        return false;
    case simdjson::dom::element_type::DOUBLE: {
        // A fraction reads back as the same double and is written by the same search; a whole
        // number written as a fraction ("5.0", "7e+05", -0.0) may decode either way.
        const double d = value.get_double();
        if (!std::isfinite(d) || std::trunc(d) == d)
            return false;
        appendJsonDouble(out, d);
        return true;
    }
    case simdjson::dom::element_type::STRING: {
        const std::string_view text = value.get_string();
        if (!simdjson::validate_utf8(text))
            return false;
        appendJsonUtf8(out, text);
        return true;
    }
    case simdjson::dom::element_type::ARRAY: {
        out += '[';
        bool first = true;
        for (const auto element : value.get_array()) {
            if (!first)
                out += ',';
            first = false;
            // For [1,2.0] this stops with "[1," already appended.
            if (!appendStoredJson(out, element))
                return false;
        }
        out += ']';
        return true;
    }
    case simdjson::dom::element_type::OBJECT: {
        const simdjson::dom::object object = value.get_object();
        if (!keysInOrder(object))
            return false;
        out += '{';
        bool first = true;
        for (const auto field : object) {
            if (!first)
                out += ',';
            first = false;
            // The order check has let only ASCII keys through, so they need no UTF-8 validation
            // here.
            appendJsonUtf8(out, field.key);
            out += ':';
            if (!appendStoredJson(out, field.value))
                return false;
        }
        out += '}';
        return true;
    }
    }
    return false;
}

} // namespace fenlark::localbackend
