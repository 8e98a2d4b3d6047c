#pragma once

// The JSON coding of the conversation's own shapes (lenient fields, the item and segment
// tags), for the files that decode a conversation.
#include "backend/records/RecordCodec.h"
#include "features/assistant/records/AssistantConversation.h"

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
struct ValueCodec<assistant::AssistantRole>
{
    static bool decode(simdjson::dom::element element, assistant::AssistantRole &out, DecodeContext &context);
};

template<>
struct ValueCodec<assistant::AssistantRating>
{
    static bool decode(simdjson::dom::element element, assistant::AssistantRating &out, DecodeContext &context);
};

template<>
struct ValueCodec<assistant::AssistantSegment>
{
    static bool decode(simdjson::dom::element element, assistant::AssistantSegment &out, DecodeContext &context);
};

template<>
struct ValueCodec<assistant::AssistantItem>
{
    static bool decode(simdjson::dom::element element, assistant::AssistantItem &out, DecodeContext &context);
};

// A transcript keeps the items that decode, in order, and drops the others.
template<>
struct ValueCodec<std::vector<assistant::AssistantItem>>
{
    static bool decode(simdjson::dom::element element, std::vector<assistant::AssistantItem> &out, DecodeContext &context);
};

} // namespace fenlark::records::detail
