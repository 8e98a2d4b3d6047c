#pragma once

// The JSON coding of IntelligenceUnread, for the files that decode or encode it.
#include "features/assistant/records/IntelligenceUnread.h"
#include "backend/records/RecordCodec.h"

namespace fenlark::records::detail {

template<>
struct ValueCodec<assistant::IntelligenceUnread>
{
    static bool decode(simdjson::dom::element element, assistant::IntelligenceUnread &out, DecodeContext &context);
};

} // namespace fenlark::records::detail
