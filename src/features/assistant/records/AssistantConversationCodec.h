#pragma once

// The JSON coding of the conversation's own shapes (lenient fields, the item and segment
// tags), for the files that decode a conversation.
#include "backend/records/RecordCodec.h"
#include "features/assistant/records/IntelligenceConversation.h"

namespace fenlark::records::detail {

template<class T>
struct ValueCodec<assistant::Lenient<T>>
{
    static bool decode(simdjson::dom::element element, assistant::Lenient<T> &out, DecodeContext &)
    {
        // The failure stays here: the record around it goes on.
        DecodeContext scratch;
        T value{};
        out.value = ValueCodec<T>::decode(element, value, scratch) ? std::move(value) : T{};
        return true;
    }
};

template<>
struct ValueCodec<assistant::IntelligenceRole>
{
    static bool decode(simdjson::dom::element element, assistant::IntelligenceRole &out, DecodeContext &context);
};

template<>
struct ValueCodec<assistant::IntelligenceRating>
{
    static bool decode(simdjson::dom::element element, assistant::IntelligenceRating &out, DecodeContext &context);
};

template<>
struct ValueCodec<assistant::IntelligenceSegment>
{
    static bool decode(simdjson::dom::element element, assistant::IntelligenceSegment &out, DecodeContext &context);
};

template<>
struct ValueCodec<assistant::IntelligenceItem>
{
    static bool decode(simdjson::dom::element element, assistant::IntelligenceItem &out, DecodeContext &context);
};

// A transcript keeps the items that decode, in order, and drops the others.
template<>
struct ValueCodec<std::vector<assistant::IntelligenceItem>>
{
    static bool decode(simdjson::dom::element element, std::vector<assistant::IntelligenceItem> &out, DecodeContext &context);
};

} // namespace fenlark::records::detail
