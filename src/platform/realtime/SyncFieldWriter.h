#pragma once

#include "platform/json/JsonWriter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Field writers shared by the client's and the server's messages.
namespace fenlark::realtime::sync {

// `key` and an array of objects, each filled by `writeItem(JsonWriter &, const Item &)`.
template<class Item, class WriteItem>
void writeObjectList(json::JsonWriter &w, std::string_view key, const std::vector<Item> &items, WriteItem writeItem)
{
    w.key(key).beginArray();
    for (const Item &item : items) {
        w.beginObject();
        writeItem(w, item);
        w.endObject();
    }
    w.endArray();
}

// `key` and the text, or null when there is none.
void writeOptionalString(json::JsonWriter &w, std::string_view key, const std::optional<std::string> &value);

} // namespace fenlark::realtime::sync
