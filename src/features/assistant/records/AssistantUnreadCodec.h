#pragma once

// The JSON coding of AssistantUnread, for the files that decode or encode it.
#include "features/assistant/records/AssistantUnread.h"
#include "backend/records/RecordCodec.h"

namespace fenlark::records::detail {

template<>
struct ValueCodec<assistant::AssistantUnread>
{
    static bool decode(simdjson::dom::element element, assistant::AssistantUnread &out, DecodeContext &context);
};

} // namespace fenlark::records::detail
