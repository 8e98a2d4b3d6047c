/*
 * Keeps a map from field key to source text and teaches the record codec to read and write it as a
 * JSON object. The keys are data and not known beforehand, so a ValueCodec specialisation walks
 * them in place of a jsonFields list.
 */
#pragma once

#include "backend/records/RecordCodec.h"

#include <map>
#include <string>

namespace fenlark::debt {

// A JSON object of texts: for a debt's field key, where its value came from. Kept as sent.
struct DebtFieldSources
{
    std::map<std::string, std::string> entries;

    bool operator==(const DebtFieldSources &) const = default;
};

} // namespace fenlark::debt

namespace fenlark::records::detail {

template<>
struct ValueCodec<debt::DebtFieldSources>
{
    static bool decode(simdjson::dom::element element, debt::DebtFieldSources &out, DecodeContext &context)
    {
        simdjson::dom::object object;
        if (element.get_object().get(object) != simdjson::SUCCESS)
            return context.kindMismatch("object", element);
        // Cleared only once the value is known to be an object; a value of another kind leaves
        // `out` untouched.
        out.entries.clear();
        for (const auto field : object) {
            std::string value;
            if (!ValueCodec<std::string>::decode(field.value, value, context)) {
                // The key is added after the failure, so the error can say which entry was
                // refused. Entries read before it stay in `out`.
                context.pushKey(field.key);
                return false;
            }
            out.entries.insert_or_assign(std::string(field.key), std::move(value));
        }
        return true;
    }
    static void encode(json::JsonWriter &writer, const debt::DebtFieldSources &value)
    {
        writer.beginObject();
        // The map is sorted, so keys go out in byte order, not in the order they came.
        for (const auto &[key, text] : value.entries)
            writer.key(key).string(text);
        writer.endObject();
    }
};

} // namespace fenlark::records::detail
