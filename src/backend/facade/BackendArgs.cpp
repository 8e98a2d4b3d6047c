/*
 * Keeps each argument as finished JSON text and joins them into one object only in toJson().
 */
#include "backend/facade/BackendArgs.h"

#include "platform/json/JsonWriter.h"

namespace fenlark::backend {

BackendArgs &BackendArgs::setEncoded(std::string key, std::string json)
{
    for (auto &entry : m_entries) {
        if (entry.first == key) {
            // The key keeps its first position: setting a, b, then a again still writes a before
            // b.
            entry.second = std::move(json);
            return *this;
        }
    }
    // Order counts in operator== too, so equal arguments set in another order compare unequal.
    m_entries.emplace_back(std::move(key), std::move(json));
    return *this;
}

BackendArgs BackendArgs::pagination(double numItems, const std::optional<std::string> &cursor)
{
    return BackendArgs().set("numItems", numItems).set("cursor", cursor);
}

std::string BackendArgs::toJson() const
{
    json::JsonWriter writer;
    writer.beginObject();
    for (const auto &[key, value] : m_entries)
        writer.key(key).raw(value);
    writer.endObject();
    return writer.finish().value_or("{}");
}

} // namespace fenlark::backend
