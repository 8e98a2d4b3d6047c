#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace fenlark::records {

// A decoded value whose type only its RecordType knows. The facade's generic calls and the
// snapshot cache move values in this form, so their stream chains are compiled once rather
// than once for every record type in every file that asks for one.
using AnyValue = std::shared_ptr<void>;

// What the generic calls need to know of a value type: its JSON coding in both directions and
// how to copy it. Made by recordType<T>().
struct RecordType
{
    const std::type_info *type;
    // Decodes a whole JSON document; null with `error` set when it does not decode. `padded`
    // says that simdjson's padding follows the text, so it is read in place.
    AnyValue (*decode)(std::string_view json, bool padded, std::string &error);
    // The compact JSON text; none when a number in it is not finite, or for a type that is
    // only ever read.
    std::optional<std::string> (*encode)(const void *value);
    AnyValue (*copy)(const void *value);
};

// Defined once for each value type in a codec file of its area (RecordTypeCodec.h); a type
// that no codec file lists fails at link time.
template<class T>
const RecordType &recordType();

// The T that `value` holds: moved out when no one else holds it, copied otherwise.
template<class T>
T takeValue(const AnyValue &value)
{
    T &held = *static_cast<T *>(value.get());
    if (value.use_count() == 1)
        return std::move(held);
    return held;
}

// The same, copying through `type`, so that only the codec file compiles T's copy.
template<class T>
T takeValue(const AnyValue &value, const RecordType &type)
{
    if (value.use_count() == 1)
        return std::move(*static_cast<T *>(value.get()));
    AnyValue copy = type.copy(value.get());
    return std::move(*static_cast<T *>(copy.get()));
}

} // namespace fenlark::records
