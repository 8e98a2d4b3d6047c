#pragma once

// Included only by the codec files that define record types: it brings the whole codec.
#include "backend/records/RecordCodec.h"
#include "backend/records/RecordType.h"

namespace fenlark::records {

template<class T>
const RecordType &recordType()
{
    static const RecordType type{
        &typeid(T),
        [](std::string_view json, bool padded, std::string &error) -> AnyValue {
            auto decoded = padded ? decode<T>(simdjson::padded_string_view(json.data(), json.size(), json.size() + simdjson::SIMDJSON_PADDING))
                                  : decode<T>(json);
            if (!decoded) {
                error = decoded.error().message();
                return nullptr;
            }
            return std::make_shared<T>(std::move(*decoded));
        },
        [](const void *value) -> std::optional<std::string> {
            // Records read from the backend alone have no JSON of their own.
            if constexpr (EncodableValue<T>)
                return encode(*static_cast<const T *>(value));
            else
                return std::nullopt;
        },
        [](const void *value) -> AnyValue { return std::make_shared<T>(*static_cast<const T *>(value)); },
    };
    return type;
}

} // namespace fenlark::records

// Defines recordType<T>() for one value type; one line per type in an area's codec file.
#define FENLARK_RECORD_TYPE(...) template const ::fenlark::records::RecordType &::fenlark::records::recordType<__VA_ARGS__>();
