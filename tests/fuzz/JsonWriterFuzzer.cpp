#include "platform/json/JsonWriter.h"

#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// Any bytes written as a JSON string must read back as a JSON string, unchanged when the
// bytes are valid UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::string quoted;
    fenlark::json::JsonWriter::appendQuoted(quoted, bytes);

    simdjson::dom::parser parser;
    std::string_view back;
    if (parser.parse(quoted).get_string().get(back) != simdjson::SUCCESS)
        std::abort();
    if (simdjson::validate_utf8(bytes.data(), bytes.size()) && back != bytes)
        std::abort();
    return 0;
}
