#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fenlark::json {

// Writes compact JSON into one growing buffer. Commas are placed automatically; the caller
// is responsible for a well-formed sequence of calls (a key before each value in an object).
//
// Strings are escaped (quote, backslash, control characters); valid UTF-8 passes through
// unchanged and invalid byte sequences become U+FFFD, so the output is always valid JSON.
// A number that is not finite cannot be written: the writer then counts as failed and
// finish() gives no value.
class JsonWriter
{
public:
    JsonWriter() = default;
    explicit JsonWriter(std::size_t reserveBytes);

    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();

    JsonWriter &key(std::string_view name);

    JsonWriter &string(std::string_view value);
    JsonWriter &number(double value);
    JsonWriter &integer(std::int64_t value);
    JsonWriter &boolean(bool value);
    JsonWriter &null();
    // Inserts an already encoded JSON value as is.
    JsonWriter &raw(std::string_view json);

    bool failed() const { return m_failed; }
    const std::string &text() const { return m_out; }

    // The finished text, or no value when a non-finite number was written; leaves the
    // writer empty and ready for reuse.
    std::optional<std::string> finish();
    void clear();

    // Appends `text` as a quoted, escaped JSON string.
    static void appendQuoted(std::string &out, std::string_view text);

private:
    void beforeValue();

    std::string m_out;
    bool m_needsComma = false;
    bool m_failed = false;
};

} // namespace fenlark::json
