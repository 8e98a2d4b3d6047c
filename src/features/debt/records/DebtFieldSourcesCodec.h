/*
 * Reads and writes DebtFieldSources as a JSON object with free keys, each value a text. The
 * specialisation has to be visible before code that would instantiate ValueCodec for this type, so
 * include it ahead of such use.
 */
#pragma once

// The JSON coding of DebtFieldSources, for the files that decode or encode it.
#include "features/debt/exports/DebtFieldSources.h"
#include "backend/records/RecordCodec.h"

namespace fenlark::records::detail {

template<>
struct ValueCodec<debt::DebtFieldSources>
{
    static bool decode(simdjson::dom::element element, debt::DebtFieldSources &out, DecodeContext &context)
    {
        simdjson::dom::object object;
        if (element.get_object().get(object) != simdjson::SUCCESS)
            return context.kindMismatch("object", element);
        // Reusing a filled `out` must not mix old entries with new ones.
        out.entries.clear();
        for (const auto field : object) {
            std::string value;
            if (!ValueCodec<std::string>::decode(field.value, value, context)) {
                context.pushKey(field.key);
                return false;
            }
            // A repeated key keeps its last value: {"a":"x","a":"y"} leaves "y". The key is copied
            // because the parser owns the viewed text.
            out.entries.insert_or_assign(std::string(field.key), std::move(value));
        }
        return true;
    }
    static void encode(json::JsonWriter &writer, const debt::DebtFieldSources &value)
    {
        // An empty map still writes an object with no keys.
        writer.beginObject();
        for (const auto &[key, text] : value.entries)
            writer.key(key).string(text);
        writer.endObject();
    }
};

} // namespace fenlark::records::detail
