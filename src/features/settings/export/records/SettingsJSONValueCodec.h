#pragma once

// The JSON coding of SettingsJSONValue, for the files that decode or encode it.
#include "features/settings/export/records/SettingsJSONValue.h"
#include "backend/records/RecordCodec.h"

namespace fenlark::records::detail {

template<>
struct ValueCodec<settings::SettingsJSONValue>
{
    static bool decode(simdjson::dom::element element, settings::SettingsJSONValue &out, DecodeContext &context);
    static void encode(json::JsonWriter &writer, const settings::SettingsJSONValue &value);
};

} // namespace fenlark::records::detail
