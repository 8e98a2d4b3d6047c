/*
 * Writes an optional text field so that its key is present even when there is no value.
 */
#include "platform/realtime/SyncFieldWriter.h"

namespace fenlark::realtime::sync {

void writeOptionalString(json::JsonWriter &w, std::string_view key, const std::optional<std::string> &value)
{
    w.key(key);
    if (value)
        w.string(*value);
    else
        w.null();
}

} // namespace fenlark::realtime::sync
