#pragma once

#include <simdjson.h>

#include <cstddef>
#include <string_view>
#include <utility>

// What the quick reading of a document (QuickCodec.h) keeps while it reads.

namespace fenlark::records::detail {

namespace od = simdjson::ondemand;

// Whether the value starts as a null does (read it with quickNull()).
inline bool quickIsNull(od::value &value)
{
    od::json_type type;
    return value.type().get(type) == simdjson::SUCCESS && type == od::json_type::null;
}

// Reads a null; false for anything else ("nul", "nullx").
inline bool quickNull(od::value &value)
{
    bool isNull = false;
    return value.is_null().get(isNull) == simdjson::SUCCESS && isNull;
}

inline bool quickText(od::value &value, std::string_view &text)
{
    return value.get_string().get(text) == simdjson::SUCCESS;
}

// Reads a number as the DOM reading does. This simdjson reads longer mantissas on demand wrongly
// (0.1234567890123456789012 as 0.0017), so numbers of more than 18 digits are left to the DOM.
inline bool quickNumber(od::value &value, od::number &number)
{
    std::size_t digits = 0;
    for (const char c : value.raw_json_token()) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c != '-' && c != '.')
            break;
    }
    return digits <= 18 && value.get_number().get(number) == simdjson::SUCCESS;
}

// Deeper than any record: past it the DOM reading decides, well inside its own limit.
inline constexpr int quickDepthLimit = 128;

class QuickReader
{
public:
    explicit QuickReader(int depth = 0)
        : m_depth(depth)
    {
    }
    int depth() const { return m_depth; }
    bool enter() { return ++m_depth <= quickDepthLimit; }
    void leave() { --m_depth; }

    // Checks a value no field reads as the DOM reading would: every text, number and literal
    // in it.
    bool skip(od::value &value)
    {
        od::json_type type;
        if (value.type().get(type) != simdjson::SUCCESS)
            return false;
        switch (type) {
        case od::json_type::object: {
            od::object object;
            if (value.get_object().get(object) != simdjson::SUCCESS || !enter())
                return false;
            for (auto entry : object) {
                std::string_view key;
                if (entry.error() != simdjson::SUCCESS || !fieldKey(entry.value_unsafe(), key) || !skip(entry.value_unsafe().value()))
                    return false;
            }
            leave();
            return true;
        }
        case od::json_type::array: {
            od::array array;
            if (value.get_array().get(array) != simdjson::SUCCESS || !enter())
                return false;
            for (auto entry : array) {
                if (entry.error() != simdjson::SUCCESS || !skip(entry.value_unsafe()))
                    return false;
            }
            leave();
            return true;
        }
        case od::json_type::string: {
            std::string_view text;
            return value.get_string().get(text) == simdjson::SUCCESS;
        }
        case od::json_type::number: {
            od::number number;
            return quickNumber(value, number);
        }
        case od::json_type::boolean: {
            bool flag = false;
            return value.get_bool().get(flag) == simdjson::SUCCESS;
        }
        case od::json_type::null: return quickNull(value);
        }
        return false;
    }

    // A field's key, unescaped. Keys without escapes (nearly all) are read where they stand.
    [[gnu::always_inline]] static bool fieldKey(od::field &field, std::string_view &key)
    {
        const char *start = reinterpret_cast<const char *>(field.key().raw());
        const char *end = start;
        while (*end != '"' && *end != '\\')
            ++end;
        if (*end == '"') {
            key = std::string_view(start, std::size_t(end - start));
            return true;
        }
        return field.unescaped_key().get(key) == simdjson::SUCCESS;
    }

private:
    int m_depth = 0;
};

} // namespace fenlark::records::detail
